#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Kinds.h"
#include "game/home/bag/Gear.h"

namespace kivra {

/// A bubble beside a cell of the bag. At most one is shown.
class BagFrame : public Component {
public:
    static void Describe(Schema<BagFrame>& schema);

    void Hide() { Object().SetActive(false); }

protected:
    /// Shows it at a point of the world and returns true; asked again for the same cell, it hides instead.
    bool ToggleAt(FrameBagType frameType, bool sameCell, Vec3 position, bool mirrored);

    Ref<Label> m_title;
    Ref<Label> description;

private:
    void OnCreate() override;

    /// Mirrored along with the frame, so that it reads the right way.
    Ref<SceneObject> content;
};

/// The frame of a skin or a weapon, whose button equips it or unlocks it for shards.
class GearFrame : public BagFrame {
public:
    static void Describe(Schema<GearFrame>& schema);

protected:
    bool ToggleBeside(FrameBagType frameType, bool sameCell, Vec3 cell, int index);
    void ShowGear(const std::string& equippedId);

    virtual Gear Shown() const = 0;
    virtual Gear Worn() const = 0;
    virtual int Shards() const = 0;
    virtual void Equip() = 0;
    virtual void Unlock(int price) = 0;

private:
    void OnClick();

    Ref<Image> button;
    PictureRef buttonLockSprite, buttonUnlockSprite;
};

/// The frame of a skin.
class SkinFrameUI final : public GearFrame {
public:
    static void Describe(Schema<SkinFrameUI>& schema);

    void DisplayFrame(SkinShardType type, const std::string& skin, Vec3 position, int index);

private:
    Gear Shown() const override { return Gear::OfSkin(skinType); }
    Gear Worn() const override;
    int Shards() const override;
    void Equip() override;
    void Unlock(int price) override;

    SkinShardType shardType = {};
    std::string skinType;
};

/// The frame of a weapon.
class WeaponFrameUI final : public GearFrame {
public:
    static void Describe(Schema<WeaponFrameUI>& schema);

    void DisplayFrame(WeaponShardType type, WeaponName weapon, Vec3 position, int index);

private:
    Gear Shown() const override;
    Gear Worn() const override;
    int Shards() const override;
    void Equip() override;
    void Unlock(int price) override;

    WeaponShardType shardType = {};
    WeaponName weaponType = {};
};

/// The frame of a collected item: its name and its use.
class UserItemFrameUI final : public BagFrame {
public:
    static void Describe(Schema<UserItemFrameUI>& schema);

    void DisplayFrame(UserItemType type, Vec3 position, int index);

private:
    UserItemType shardType = {};
};

} // namespace kivra
