/*
 * Runs the cells of the bag: skins, weapons and user items. Skin and weapon cells share GearCell,
 * which draws a piece of gear as absent, owned or locked when the cell starts; after that, events
 * from GameController keep it current. Item cells are filled from outside through Fill and then
 * follow quantity updates. A tap hands the cell's content and position to a frame that shows the
 * details.
 */
#include "game/home/bag/BagCells.h"

#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

REGISTER_COMPONENT(SkinSingleUI);
REGISTER_COMPONENT(WeaponSingleUI);
REGISTER_COMPONENT(UserItemSingleUI);

namespace {

/// The third row of items only peeps into the window until the grid is scrolled this far.
constexpr float kThirdRowScroll = 200;
constexpr int kItemColumns = 2;

} // namespace

void GearCell::Describe(Schema<GearCell>& schema)
{
    REQUIRED(quantityText);
    REQUIRED(lockImage);
    REQUIRED(shardImage);
    REQUIRED(circle);
}

// An empty id hides the whole cell. Owned gear loses its lock and is circled if worn; locked gear
// shows its progress, such as 3/10 for 3 shards out of 10.
void GearCell::Show(const Gear& gear, int shards, const std::string& wornId)
{
    if (gear.id.empty()) {
        Object().SetActive(false);
    } else if (gear.owned) {
        DropLock();
        circle->SetActive(gear.id == wornId);
    } else {
        quantityText->SetText(fmt::format("{}/{}", shards, gear.shardsToUnlock));
    }
}

// Serves both gear owned at the start and gear unlocked while the cell exists.
void GearCell::DropLock()
{
    quantityText->Object().SetActive(false);
    shardImage->SetActive(false);
    lockImage->SetActive(false);
}

void SkinSingleUI::Describe(Schema<SkinSingleUI>& schema)
{
    schema.Base<GearCell>();
    FIELD(skinShardType);
    REQUIRED(skinName);
    REQUIRED(frameUI);
    MESSAGE(OnClick);
}

void SkinSingleUI::OnCreate()
{
    Listen(GameController::changeSkinInBagEvent, &SkinSingleUI::OnChangeSkin);
    Listen(GameController::unlockSkinEvent, &SkinSingleUI::OnUnlockSkin);
}

void SkinSingleUI::OnStart()
{
    Show(Gear::OfSkin(skinName), MainModel::GetSkinShard(skinShardType), MainModel::CurrentSkin());
}

void SkinSingleUI::OnUnlockSkin(const std::string& skin)
{
    // The event reaches every listening skin cell, so each one reacts to its own name alone.
    if (skin == skinName)
        DropLock();
}

void SkinSingleUI::OnClick()
{
    SoundManager::PlaySound("click");
    // The last argument is the shard type's number plus one, so type 0 passes 1.
    frameUI->DisplayFrame(skinShardType, skinName, Position(), static_cast<int>(skinShardType) + 1);
}

void WeaponSingleUI::Describe(Schema<WeaponSingleUI>& schema)
{
    schema.Base<GearCell>();
    FIELD(weaponShardType);
    FIELD(weaponType);
    REQUIRED(frameUI);
    MESSAGE(OnClick);
}

void WeaponSingleUI::OnCreate()
{
    Listen(GameController::changeWeaponInBagEvent, &WeaponSingleUI::OnChangeWeapon);
    Listen(GameController::unlockWeaponEvent, &WeaponSingleUI::OnUnlockWeapon);
}

void WeaponSingleUI::OnStart()
{
    Show(Gear::OfWeapon(weaponType), MainModel::GetWeaponShard(weaponShardType), MainModel::CurrentWeapon());
}

void WeaponSingleUI::OnUnlockWeapon(WeaponName weapon)
{
    if (weapon == weaponType)
        DropLock();
}

void WeaponSingleUI::OnClick()
{
    SoundManager::PlaySound("click");
    frameUI->DisplayFrame(weaponShardType, weaponType, Position(), static_cast<int>(weaponShardType) + 1);
}

void UserItemSingleUI::Describe(Schema<UserItemSingleUI>& schema)
{
    REQUIRED(image);
    REQUIRED(quantityText);
    REQUIRED(userItemFrameUI);
    REQUIRED(content);
    MESSAGE(OnClick);
}

void UserItemSingleUI::OnCreate()
{
    Listen(GameController::updateUserItemEvent, &UserItemSingleUI::OnUpdate);
}

void UserItemSingleUI::Fill(UserItemType kind, int quantity, int place)
{
    // OnUpdate and OnClick depend on these two values; until they are set, the cell counts as
    // empty.
    type = kind;
    index = place;
    image->picture = ConfigLoader::userItemConfig->GetIcon(kind);
    quantityText->SetText(quantity);
}

void UserItemSingleUI::OnUpdate(UserItemType kind, int quantity)
{
    // An empty cell has no type, so it matches no kind and ignores the update.
    if (kind == type)
        quantityText->SetText(quantity);
}

void UserItemSingleUI::OnClick()
{
    // Emptiness is checked first, because the last branch reads the type's value.
    if (!type) {
        GameController::OpenFrameInBag(FrameBagType::None);
    } else if (index / kItemColumns == 2 && content->AnchoredPosition().y < kThirdRowScroll) {
        GameController::OpenFrameInBag(FrameBagType::UserItem);
    } else {
        SoundManager::PlaySound("click");
        userItemFrameUI->DisplayFrame(*type, Position(), index);
    }
}

} // namespace kivra
