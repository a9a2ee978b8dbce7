/*
 * Runs the two side panels of the bag and the taps that close its frames. The left panel switches
 * between skins and weapons and keeps the popup's try button in step with the open tab. The right
 * panel builds its grid once at start, from the counts in MainModel. Frames are closed either
 * through direct references or, from the backdrop, through the event that they listen to.
 */
#include "game/home/bag/BagPanels.h"

#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/home/bag/BagSlide.h"

namespace kivra {

REGISTER_COMPONENT(SkinAndWeaponUI);
REGISTER_COMPONENT(UserItemUI);
REGISTER_COMPONENT(SkinUI);
REGISTER_COMPONENT(TouchInBag);

namespace {

constexpr int kLeastItemCells = 6;

// Shards are counted in the weapon and skin stores of the model, so each shard item is mapped to
// its gear type here. A type without a case counts as 0 and therefore gets no cell.
int CountOf(UserItemType type)
{
    switch (type) {
    case UserItemType::Dumplings:
        return MainModel::totalDumpling;
    case UserItemType::Noodles:
        return MainModel::totalNoodle;
    case UserItemType::BambooShard:
        return MainModel::GetWeaponShard(WeaponShardType::Bamboo);
    case UserItemType::BambooStaffShard:
        return MainModel::GetWeaponShard(WeaponShardType::BambooStaff);
    case UserItemType::MaceShard:
        return MainModel::GetWeaponShard(WeaponShardType::Mace);
    case UserItemType::ScrollZankoShard:
        return MainModel::GetSkinShard(SkinShardType::ScrollZanko);
    case UserItemType::MonkZankoShard:
        return MainModel::GetSkinShard(SkinShardType::MonkZanko);
    default:
        return 0;
    }
}

} // namespace

void SkinAndWeaponUI::Describe(Schema<SkinAndWeaponUI>& schema)
{
    REQUIRED(skin);
    REQUIRED(weapon);
    REQUIRED(skinButton);
    REQUIRED(weaponButton);
    REQUIRED(buttonUnlockSprite);
    REQUIRED(buttonLockSprite);
    REQUIRED(weaponFrameUI);
    REQUIRED(skinFrameUI);
    REQUIRED(m_itemFrameUI);
    REQUIRED(popupBag);
    MESSAGE(SkinOnClick);
    MESSAGE(WeaponOnClick);
    MESSAGE(HideFrameOnClick);
}

void SkinAndWeaponUI::OnStart()
{
    BagSlide::In(Get<UiRect>(), {-BagSlide::kFar, 0});
    // Opens the skin tab as a tap would, click sound included. The popup must have set its current
    // skin by now, since the try button depends on it.
    SkinOnClick();
}

void SkinAndWeaponUI::SkinOnClick()
{
    OpenTab(true);
    popupBag->DisplayTrySkinButton();
}

void SkinAndWeaponUI::WeaponOnClick()
{
    OpenTab(false);
    popupBag->DisplayTryWeaponButton();
}

// Closes both gear frames, because an open one would belong to a cell of the tab being left. The
// item frame is left alone.
void SkinAndWeaponUI::OpenTab(bool skins)
{
    skin->SetActive(skins);
    weapon->SetActive(!skins);
    skinButton->picture = skins ? buttonUnlockSprite : buttonLockSprite;
    weaponButton->picture = skins ? buttonLockSprite : buttonUnlockSprite;
    skinFrameUI->Hide();
    weaponFrameUI->Hide();
    SoundManager::PlaySound("click");
}

void SkinAndWeaponUI::HideFrameOnClick()
{
    for (const Ref<BagFrame>& frame : {skinFrameUI, weaponFrameUI, m_itemFrameUI})
        frame->Hide();
}

void UserItemUI::Describe(Schema<UserItemUI>& schema)
{
    REQUIRED(userItemList);
    schema.Required("template", &UserItemUI::m_template);
    REQUIRED(content);
}

void UserItemUI::OnStart()
{
    BagSlide::In(Get<UiRect>(), {BagSlide::kFar, 0});
    InitItemUI();
}

// Places are numbered without gaps, as cells grows only for an item that is owned. Counts of 3, 0
// and 5 fill places 0 and 1, and four empty cells bring the grid to six; with six or more filled,
// none is added.
void UserItemUI::InitItemUI()
{
    int cells = 0;
    for (const UserItemType type : userItemList)
        if (const int count = CountOf(type); count > 0)
            AddCell().Fill(type, count, cells++);
    for (; cells < kLeastItemCells; ++cells)
        AddCell();
}

UserItemSingleUI& UserItemUI::AddCell()
{
    UserItemSingleUI& cell = *Instantiate(m_template, content);
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    cell.Object().SetActive(true);
    return cell;
}

void SkinUI::Describe(Schema<SkinUI>& schema)
{
    REQUIRED(m_itemFrameUI);
    REQUIRED(m_weaponFrameUI);
    REQUIRED(m_skinFrameUI);
    MESSAGE(HideItemOnClick);
}

void SkinUI::HideItemOnClick()
{
    for (const Ref<BagFrame>& frame : {m_itemFrameUI, m_weaponFrameUI, m_skinFrameUI})
        frame->Hide();
}

void TouchInBag::Describe(Schema<TouchInBag>& schema)
{
    MESSAGE(OnClick);
}

void TouchInBag::OnClick()
{
    // Opening None shows nothing, but it hides the open frame, so the backdrop needs no references
    // to the frames.
    GameController::OpenFrameInBag(FrameBagType::None);
}

} // namespace kivra
