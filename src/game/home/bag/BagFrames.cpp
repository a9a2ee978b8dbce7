/*
 * Fills and places the bubbles beside the bag's cells, and lets the gear ones equip or unlock what
 * they show. DisplayFrame first asks ToggleAt whether the bubble opens or closes; only when it
 * opens are the new type and texts stored and, for gear, a preview sent through GameController.
 * The button handler in GearFrame then works on that stored state through its virtual methods, so
 * skins and weapons share one flow.
 */
#include "game/home/bag/BagFrames.h"

#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(SkinFrameUI);
REGISTER_COMPONENT(WeaponFrameUI);
REGISTER_COMPONENT(UserItemFrameUI);

namespace {

// From a cell of the left column to its frame, in world units; the right column mirrors them.
constexpr Vec2 kGearOffset{0.5f, 0.5f};
constexpr Vec2 kItemOffset{1, 0.5f};

struct ItemText {
    UserItemType type;
    const char* name;
    const char* use;
};
constexpr const char* kForWeapon = "Can be exchanged for powerful weapon";
constexpr const char* kForSkin = "Can be exchanged for skin";
// A type needs a row here for its frame to set a title and a use; the lookup goes by type, so the
// order of the rows is free.
constexpr ItemText kItemTexts[] = {
    {UserItemType::Dumplings, "Screws", "Can be exchange for items"},
    {UserItemType::Noodles, "NOODLES", ""},
    {UserItemType::BambooStaffShard, "Bloodpiercer Shard", kForWeapon},
    {UserItemType::MaceShard, "Hellfang Shard", kForWeapon},
    {UserItemType::ScrollZankoShard, "Scarlet King", kForSkin},
    {UserItemType::BambooShard, "Obsidian Cane Shard", kForWeapon},
    {UserItemType::MonkZankoShard, "MONK ZANKO", kForSkin},
};

// These lines are fixed text, not taken from Gear's atk and hp, so a change to the configured
// stats has to be repeated here.
const char* Blurb(SkinShardType type)
{
    switch (type) {
    case SkinShardType::MonkZanko:
        return "     Health        +100\r\n     Armor         +15";
    case SkinShardType::ScrollZanko:
        return "     Health        +50\r\n     Armor         +10";
    default:
        return "";
    }
}

const char* Blurb(WeaponShardType type)
{
    switch (type) {
    case WeaponShardType::BambooStaff:
        return "    Damage          25\r\n    Critical rate  +10%";
    case WeaponShardType::Mace:
        return "    Damage         20\r\n     Health        +100";
    default:
        return "    Damage          20";
    }
}

// An even index shifts the frame to the right, an odd one to the left. With kGearOffset, a cell at
// (2, 1) puts it at (2.5, 1.5) for index 0 and at (1.5, 1.5) for index 1.
Vec3 Beside(Vec3 cell, Vec2 offset, int index)
{
    return cell + Vec3(index % 2 == 0 ? offset.x : -offset.x, offset.y, 0);
}

} // namespace

void BagFrame::Describe(Schema<BagFrame>& schema)
{
    REQUIRED(description);
    REQUIRED(content);
}

void BagFrame::OnCreate()
{
    Listen(GameController::openFrameInBagEvent, &BagFrame::Hide);
}

bool BagFrame::ToggleAt(FrameBagType frameType, bool sameCell, Vec3 position, bool mirrored)
{
    // The stored type outlives hiding, so the same cell alone does not prove that the frame is
    // open.
    if (sameCell && Object().ActiveSelf()) {
        Hide();
        return false;
    }
    // Has to come before SetActive(true): this frame listens for openings too and would otherwise
    // hide itself again.
    GameController::OpenFrameInBag(frameType);
    Object().SetActive(true);
    TrackingManager::ImpressionsItemsBag();
    // The content gets the same factor as its frame, and -1 times -1 is 1, so its text stays
    // readable.
    const Vec2 scale{mirrored ? -1.0f : 1.0f, 1};
    Object().SetLocalScale(scale);
    content->SetLocalScale(scale);
    Object().SetPosition(position);
    return true;
}

void GearFrame::Describe(Schema<GearFrame>& schema)
{
    schema.Base<BagFrame>();
    REQUIRED(button);
    REQUIRED(buttonLockSprite);
    REQUIRED(buttonUnlockSprite);
    MESSAGE(OnClick);
}

bool GearFrame::ToggleBeside(FrameBagType frameType, bool sameCell, Vec3 cell, int index)
{
    return ToggleAt(frameType, sameCell, Beside(cell, kGearOffset, index), index % 2 != 0);
}

// Reads the gear through Shown and Shards, so the caller must store the new selection first. Gear
// that is equipped already or has no id gets no button. At a price of 30, 29 shards give the lock
// sprite and 30 the unlock one.
void GearFrame::ShowGear(const std::string& equippedId)
{
    const Gear gear = Shown();
    m_title->SetText(gear.name);
    button->Object().SetActive(!gear.id.empty() && gear.id != equippedId);
    button->Object().GetInChildren<Label>()->SetText(gear.owned ? "Equip" : "Unlock");
    button->picture = gear.owned || Shards() >= gear.shardsToUnlock ? buttonUnlockSprite : buttonLockSprite;
}

void GearFrame::OnClick()
{
    // Both are copies taken before Equip or Unlock changes what is worn, because the stat
    // difference at the end needs the earlier state.
    const Gear old = Worn();
    const Gear gear = Shown();
    if (gear.owned) {
        Equip();
    } else if (Shards() >= gear.shardsToUnlock) {
        Unlock(gear.shardsToUnlock);
    } else {
        // The frame stays open on this path; 0 is the id that PopupBag answers with its notice.
        GameController::DisplayNotiTextInBag(0);
        TrackingManager::ImpressionsUnlockItem();
        return;
    }
    Hide();
    gear.AnnounceChangeFrom(old);
}

void SkinFrameUI::Describe(Schema<SkinFrameUI>& schema)
{
    schema.Base<GearFrame>();
    // The title is bound in the final classes because its key differs between them: skinName,
    // weaponName or itemName.
    schema.Required("skinName", &SkinFrameUI::m_title);
}

void SkinFrameUI::DisplayFrame(SkinShardType type, const std::string& skin, Vec3 position, int index)
{
    // Compares with the type of the previous opening, so shardType may be overwritten only
    // afterwards.
    if (!ToggleBeside(FrameBagType::SKin, type == shardType, position, index))
        return;
    shardType = type;
    skinType = skin;
    description->SetText(Blurb(type));
    GameController::ChangeSkinInBag(skin);
    ShowGear(MainModel::currentSkin);
}

Gear SkinFrameUI::Worn() const
{
    return Gear::OfSkin(MainModel::CurrentSkin());
}

int SkinFrameUI::Shards() const
{
    return MainModel::GetSkinShard(shardType);
}

void SkinFrameUI::Equip()
{
    MainModel::SetCurrentSkin(skinType);
    GameController::ChangeSkinInBag(skinType);
}

// Does not check the price itself; OnClick has done so.
void SkinFrameUI::Unlock(int price)
{
    MainModel::BuySkin(skinType);
    Equip();
    GameController::UnlockSkin(skinType);
    // The grid is told only after this deduction, because Shards() reads the model: 35 shards at a
    // price of 30 leave 5 to show.
    MainModel::UpdateSkinShard(shardType, -price);
    if (shardType == SkinShardType::ScrollZanko)
        GameController::UpdateUserItem(UserItemType::ScrollZankoShard, Shards());
    else if (shardType == SkinShardType::MonkZanko)
        GameController::UpdateUserItem(UserItemType::MonkZankoShard, Shards());
}

void WeaponFrameUI::Describe(Schema<WeaponFrameUI>& schema)
{
    schema.Base<GearFrame>();
    schema.Required("weaponName", &WeaponFrameUI::m_title);
}

void WeaponFrameUI::DisplayFrame(WeaponShardType type, WeaponName weapon, Vec3 position, int index)
{
    if (!ToggleBeside(FrameBagType::Weapon, type == shardType, position, index))
        return;
    shardType = type;
    weaponType = weapon;
    description->SetText(Blurb(type));
    GameController::ChangeWeaponInBag(Shown().id);
    ShowGear(MainModel::currentWeapon);
}

Gear WeaponFrameUI::Shown() const
{
    return Gear::OfWeapon(weaponType);
}

Gear WeaponFrameUI::Worn() const
{
    return Gear::OfWeapon(MainModel::CurrentWeapon());
}

int WeaponFrameUI::Shards() const
{
    return MainModel::GetWeaponShard(shardType);
}

void WeaponFrameUI::Equip()
{
    MainModel::SetCurrentWeapon(Shown().id);
    GameController::ChangeWeaponInBag(Shown().id);
}

void WeaponFrameUI::Unlock(int price)
{
    // Follows the same order as a skin: buy, equip, announce, pay, and then pass on the reduced
    // count.
    MainModel::BuyWeapon(Shown().id);
    Equip();
    GameController::UnlockWeapon(weaponType);
    MainModel::UpdateWeaponShard(shardType, -price);
    if (shardType == WeaponShardType::BambooStaff)
        GameController::UpdateUserItem(UserItemType::BambooStaffShard, Shards());
    else if (shardType == WeaponShardType::Mace)
        GameController::UpdateUserItem(UserItemType::MaceShard, Shards());
    else if (shardType == WeaponShardType::Bamboo)
        GameController::UpdateUserItem(UserItemType::BambooShard, Shards());
}

void UserItemFrameUI::Describe(Schema<UserItemFrameUI>& schema)
{
    schema.Base<BagFrame>();
    schema.Required("itemName", &UserItemFrameUI::m_title);
}

void UserItemFrameUI::DisplayFrame(UserItemType type, Vec3 position, int index)
{
    // Items are mirrored on even indexes, the opposite of gear frames, although Beside shifts both
    // the same way.
    if (!ToggleAt(FrameBagType::UserItem, type == shardType, Beside(position, kItemOffset, index), index % 2 == 0))
        return;
    shardType = type;
    if (const auto text = std::ranges::find(kItemTexts, type, &ItemText::type); text != std::end(kItemTexts)) {
        m_title->SetText(text->name);
        description->SetText(text->use);
    }
}

} // namespace kivra
