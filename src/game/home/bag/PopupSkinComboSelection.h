#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"

namespace kivra {

/// An owned skin or weapon in a list: ticked when equipped, outlined when previewed.
class SelectionItem : public Component {
public:
    static void Describe(Schema<SelectionItem>& schema);

    virtual void Init(const std::string& id) = 0;

protected:
    /// `equipped` is the model's field, which outlasts the item.
    void Bind(const std::string& id, PictureRef avatar, Event<std::string>& chosen, const std::string& equipped);

    Ref<Image> m_avatar;

private:
    Ref<SceneObject> m_tick, m_outline;
};

/// An owned skin.
class SkinSelectionItem final : public SelectionItem {
public:
    static void Describe(Schema<SkinSelectionItem>& schema);
    void Init(const std::string& skin) override;
};

/// An owned weapon.
class WeaponSelectionItem final : public SelectionItem {
public:
    static void Describe(Schema<WeaponSelectionItem>& schema);
    void Init(const std::string& weaponSkinName) override;
};

/// A list of what the player owns.
class SelectionPanel : public Component {
public:
    static void Describe(Schema<SelectionPanel>& schema);

protected:
    void AddItem(const std::string& id);

private:
    Ref<SelectionItem> m_skinItem;
    Ref<SceneObject> m_itemContainer;
};

/// The owned skins.
class PanelSkinSelection final : public SelectionPanel {
public:
    void Init();
};

/// The owned weapons.
class PanelWeaponSelection final : public SelectionPanel {
public:
    void Init();
};

/// Previews and equips one of the owned skins and one of the owned weapons.
class PopupSkinComboSelection final : public Component {
public:
    static void Describe(Schema<PopupSkinComboSelection>& schema);

    inline static Event<std::string> skinOnClickEvent{"skinOnClickEvent"};
    inline static Event<std::string> weaponOnClickEvent{"weaponOnClickEvent"};

private:
    void OnStart() override;
    void OnSkinClicked(const std::string& skin);
    void OnWeaponClicked(const std::string& weapon);
    void SelectSkin();
    void SelectWeapon();
    void BackOnClick();

    Ref<Skeleton> m_character;
    Ref<PanelSkinSelection> m_panelSkinSelection;
    Ref<PanelWeaponSelection> m_panelWeaponSelection;

    std::string m_skin;
    std::string m_weapon;
};

} // namespace kivra
