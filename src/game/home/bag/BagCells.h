#pragma once

#include "game/home/bag/BagFrames.h"

namespace kivra {

/// A skin or a weapon in the bag: locked, with its shard count, until it is owned.
class GearCell : public Component {
public:
    static void Describe(Schema<GearCell>& schema);

protected:
    void Show(const Gear& gear, int shards, const std::string& wornId);
    void DropLock();

    /// Marks the one that the hero shows.
    Ref<SceneObject> circle;

private:
    Ref<Label> quantityText;
    Ref<SceneObject> lockImage, shardImage;
};

/// The cell of a skin.
class SkinSingleUI final : public GearCell {
public:
    static void Describe(Schema<SkinSingleUI>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnChangeSkin(const std::string& skin) { circle->SetActive(skin == skinName); }
    void OnUnlockSkin(const std::string& skin);
    void OnClick();

    SkinShardType skinShardType = {};
    std::string skinName;
    Ref<SkinFrameUI> frameUI;
};

/// The cell of a weapon.
class WeaponSingleUI final : public GearCell {
public:
    static void Describe(Schema<WeaponSingleUI>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnChangeWeapon(const std::string& weapon) { circle->SetActive(weapon == Gear::OfWeapon(weaponType).id); }
    void OnUnlockWeapon(WeaponName weapon);
    void OnClick();

    WeaponShardType weaponShardType = {};
    WeaponName weaponType = {};
    Ref<WeaponFrameUI> frameUI;
};

/// A cell of the item grid, empty until it is filled.
class UserItemSingleUI final : public Component {
public:
    static void Describe(Schema<UserItemSingleUI>& schema);

    void Fill(UserItemType kind, int quantity, int place);

private:
    void OnCreate() override;
    void OnUpdate(UserItemType kind, int quantity);
    void OnClick();

    Ref<Image> image;
    Ref<Label> quantityText;
    Ref<UserItemFrameUI> userItemFrameUI;
    /// The grid that scrolls.
    Ref<UiRect> content;

    std::optional<UserItemType> type;
    int index = 0;
};

} // namespace kivra
