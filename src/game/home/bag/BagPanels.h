#pragma once

#include "game/home/bag/BagCells.h"
#include "game/home/bag/PopupBag.h"

namespace kivra {

/// The bag's left panel, with a tab for skins and one for weapons.
class SkinAndWeaponUI final : public Component {
public:
    static void Describe(Schema<SkinAndWeaponUI>& schema);

private:
    void OnStart() override;
    void SkinOnClick();
    void WeaponOnClick();
    void HideFrameOnClick();
    void OpenTab(bool skins);

    Ref<SceneObject> skin, weapon;
    Ref<Image> skinButton, weaponButton;
    /// Of the open tab and of the other one.
    PictureRef buttonUnlockSprite, buttonLockSprite;
    Ref<BagFrame> weaponFrameUI, skinFrameUI, m_itemFrameUI;
    Ref<PopupBag> popupBag;
};

/// The bag's right panel: the items that the player has any of.
class UserItemUI final : public Component {
public:
    static void Describe(Schema<UserItemUI>& schema);

private:
    void OnStart() override;
    void InitItemUI();
    UserItemSingleUI& AddCell();

    std::vector<UserItemType> userItemList;
    Ref<UserItemSingleUI> m_template;
    Ref<SceneObject> content;
};

/// The hero in the bag: a tap on it closes the frames.
class SkinUI final : public Component {
public:
    static void Describe(Schema<SkinUI>& schema);

private:
    void HideItemOnClick();

    Ref<BagFrame> m_itemFrameUI, m_weaponFrameUI, m_skinFrameUI;
};

/// The bag's backdrop: a tap on it closes the frames.
class TouchInBag final : public Component {
public:
    static void Describe(Schema<TouchInBag>& schema);

private:
    void OnClick();
};

} // namespace kivra
