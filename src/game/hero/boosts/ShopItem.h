#pragma once

#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

class FadeGroup;
class Image;
class Label;
class Picture;
class SoundClip;
class UiRect;

/// The base of the boost cards: a dealt card flies in, takes one tap, and is picked or asks for another slot.
class ShopItem : public Component {
public:
    /// The cards that can be held before each further one needs a bought slot.
    static constexpr int kFreeSlots = 3;

    static void Describe(Schema<ShopItem>& schema);

    /// A copy with the same class and designer values that lies in no scene: only `ActivateItem` and the card's
    /// values are of use on it.
    virtual std::shared_ptr<ShopItem> GetClone() const;
    /// What a tap gives; by default the card is held.
    virtual void GetItem();
    virtual void SetItem(float /*value*/) {}
    /// Applies a held card, at the pick and at the start of each level.
    virtual void ActivateItem() {}
    /// False for a card that acts once, on the running level.
    virtual bool IsHeld() const { return true; }
    virtual void OnClick();

    static bool HasFreeSlot();
    /// The deal is over: the card takes no more taps.
    void OnCantClick();
    void PlayAnimationHide();

    void SetType(ItemType value) { type = value; }
    void SetId(int value) { id = value; }
    void SetStoreTransfrom(Ref<SceneObject> popup) { storeTransfrom = popup; }
    void SetCanClick(bool value) { canClick = value; }
    void SetShowEffect(bool value) { showEffect = value; }
    void DisplayIconAnimation(bool value) { iconAnimation = value; }
    void DisPlayAdsIcon(bool value);

    bool IsWatchAds() const { return watchAds; }
    bool IsSpecial() const { return isSpecial; }
    bool IsSkill() const { return type == ItemType::PropelSkill || type == ItemType::RollSkill; }
    ItemType GetItemType() const { return type; }
    std::shared_ptr<Picture> GetIcon() const;
    std::shared_ptr<Picture> GetIconWithoutFrame() const { return iconWithoutFrame; }
    std::string GetInfoString() const;

    bool buyToUnlock = false; // a tap opens the slot popup instead of picking

protected:
    ItemType type = {};
    Ref<Image> adsIcon;
    bool watchAds = false;
    Ref<SceneObject> appearEffect;
    Ref<SceneObject> selectEffect;
    std::shared_ptr<SoundClip> selectSound;
    Ref<Image> icon;
    bool isSpecial = false;
    std::shared_ptr<Picture> iconWithoutFrame;
    Ref<Label> infoText;

    Ref<UiRect> rectTransform;
    Ref<FadeGroup> canvasGroup;
    Ref<SceneObject> storeTransfrom; // the popup that dealt it
    bool canClick = false;
    bool showEffect = true;
    int id = 0; // position in the dealt row
    bool iconAnimation = true;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine INewAppearEffect();
    void PlaySelectEffect();
    void ISelectEffect();
    void Tracking() const;

    bool m_dealOver = false;
    const ComponentType* m_detachedType = nullptr; // a copy's class, which no object tells it
};

/// A card with a time limit. No card has one at present.
struct Buff {
    Buff GetClone() const { return *this; }

    std::shared_ptr<ShopItem> item;
    float times = 180; // seconds
    float timer = 0;
};

} // namespace kivra
