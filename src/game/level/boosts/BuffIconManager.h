#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

class Image;
class ItemInfoFrame;
class Label;
class singleBuffIcoin;
class UiRect;

/// The bar of held cards, with its locked slots and the re-roll button. Its children are the icons. The one that is
/// not `inPopup` also follows the card popups, and finishes a re-roll.
class buffIconManager final : public Component {
public:
    static void Describe(Schema<buffIconManager>& schema);

    /// Adds an icon for each held card.
    void DisPlayIconOnly();
    /// Also activates the cards, which stack if the hero has done so already.
    void DisplayIcon();
    void DeleteAllIcon();
    void UpdateHightlightPos();
    /// After the delay, has the hero receive a skill or health card.
    void AnimationItem(ItemType type, float delayTime);
    /// Shakes open the lock of the next slot, then closes the popup given to SetPopupType.
    void Unlock();
    void PlayAniUnlock(int index);
    void SetPopupType(PopupType type) { popupType = type; }
    void SetCanDisplayPopupGetMoreItem() { canDisplayPopupGetMoreItem = true; }
    void ResetBuffOnClick();
    void DisplayPopupGetMoreItem();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowLocks();
    void RefreshDot();
    Ref<singleBuffIcoin> CreateIcon(ItemType type, Ref<SceneObject> parent) const;
    Ref<singleBuffIcoin> FindIcon(ItemType type) const;
    void OnCardArrives(ItemType type, Vec3 position, bool delay, bool animation);
    Routine IFlyIn(ItemType type, Vec3 position, bool delay);
    void OnCardLeaves(ItemType type);
    void Grant(ItemType type);
    Routine IUnlock(int index);
    void OnDisableLock(int index);
    void OnOpenPopup(PopupType type, bool playAnim);
    void OnClosePopup(PopupType type);
    void FinishReroll();

    Ref<singleBuffIcoin> iconTemplate;
    std::vector<Ref<Image>> lockImages; // the first covers the fourth slot
    PictureRef unlockSprite;
    Ref<UiRect> hightlight;
    bool inPopup = false;
    Ref<SceneObject> lockTutorial;
    Ref<SceneObject> dot;
    Ref<Label> dotText;
    Ref<SceneObject> resetButton;
    Ref<ItemInfoFrame> itemInfoFrame;
    bool frameAbove = false;
    bool m_canLockShake = false;
    std::vector<float> highlightPos{41, 115, 191, 265, 340, 415.5f, 490.2f}; // x, by the number of cards held

    std::vector<Ref<singleBuffIcoin>> listIcon;
    PopupType popupType = {};
    PopupType popupOpen = PopupType::None; // the card popup that opened last
    bool canDisplayPopupGetMoreItem = false;
    int lockBuffIconQuantity = 0;
};

} // namespace kivra
