/*
 * Keeps a bar of card icons in step with the cards held in BuffManager, along with its locks,
 * highlight and reset dot. Cards come and go through GameController events: OnCardArrives adds an
 * icon, flown in or placed at once, and OnCardLeaves drops it from listIcon. A reroll runs from
 * the opening of the ResetItem popup, which clears the bar, to its closing, where FinishReroll
 * restores the icons or, in a level, restarts the game. Icons can be destroyed while still listed,
 * so code that walks listIcon tests each Ref.
 */
#include "game/level/boosts/BuffIconManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/boosts/ShopItem.h"
#include "game/level/boosts/BuffIcon.h"

namespace kivra {
namespace {

constexpr int kSlots = BuffManager::kMaxCards;
constexpr float kGrantDelay = 3;
constexpr float kLockStep = 0.5f; // the length of each move of a lock

int HeldCount()
{
    return static_cast<int>(BuffManager::currentBuff.size());
}

bool InLevel()
{
    return MainModel::currentSceneType == SceneType::Game;
}

void Pulse(SceneObject& lock)
{
    // One cycle lasts a second: half of it growing and shaking, half returning. The closing scale
    // is read here, before anything moves, so the lock comes back to its own size.
    Tween::Sequence(lock)
        .Append(Tween::Scale(lock, Vec3(1.25f, 1.25f, 0), kLockStep))
        .Join(Tween::ShakeRotation(lock, kLockStep, 20, 20))
        .Append(Tween::Scale(lock, lock.LocalScale(), kLockStep).Ease(Ease::Linear))
        .Loops(Tween::kForever);
}

} // namespace

REGISTER_COMPONENT(buffIconManager);

void buffIconManager::Describe(Schema<buffIconManager>& schema)
{
    REQUIRED(iconTemplate);
    FIELD(lockImages);
    FIELD(unlockSprite);
    REQUIRED(hightlight);
    FIELD(inPopup);
    REQUIRED(lockTutorial);
    REQUIRED(dot);
    REQUIRED(dotText);
    REQUIRED(resetButton);
    REQUIRED(itemInfoFrame);
    FIELD(frameAbove);
    FIELD(m_canLockShake);
    REQUIRED(highlightPos);
    MESSAGE(ResetBuffOnClick);
    MESSAGE(DisplayPopupGetMoreItem);
}

void buffIconManager::OnCreate()
{
    Listen(GameController::displayIconInGameSceneEvent, &buffIconManager::OnCardArrives);
    Listen(GameController::deleteIconInGameSceneEvent, &buffIconManager::OnCardLeaves);
    Listen(GameController::disableLockIconEvent, &buffIconManager::OnDisableLock);
    // Only a bar outside the popup follows popups opening and closing; one inside takes no part in
    // finishing a reroll.
    if (!inPopup) {
        Listen(MainController::openPopupEvent, &buffIconManager::OnOpenPopup);
        Listen(MainController::closePopupEvent, &buffIconManager::OnClosePopup);
    }
    ShowLocks();
}

void buffIconManager::ShowLocks()
{
    // If there were 8 slots with 5 of them free, holding no cards would leave 3 locks and holding
    // 6 would leave 2. A watched ad takes off one more.
    const int locked =
        std::min(kSlots - HeldCount(), kSlots - ShopItem::kFreeSlots) - (BuffManager::justWatchAds ? 1 : 0);
    // With all slots held and an ad watched the sum is -1, and last() must not get a negative or
    // oversized count.
    lockBuffIconQuantity = std::clamp(locked, 0, static_cast<int>(lockImages.size()));
    // Locks open from the front of the list, so those still shut are at its end.
    const auto shown = std::span(lockImages).last(lockBuffIconQuantity);
    for (const Ref<Image>& lock : shown)
        lock->Object().SetActive(true);
    if (m_canLockShake && !ShopItem::HasFreeSlot() && !shown.empty())
        Pulse(shown.front()->Object());
}

void buffIconManager::OnStart()
{
    if (InLevel() && MainModel::gameInfo && MainModel::gameInfo->playMode == PlayMode::Boss)
        resetButton->SetActive(false);
    // The bubble's side comes from frameAbove, not from inPopup, so the two can be set apart.
    itemInfoFrame->SetInPopup(frameAbove);
    RefreshDot();
    lockTutorial->SetActive(ConfigLoader::IsAtFirstLevel() || BuffManager::justCompleteTurorial);
    UpdateHightlightPos();
}

void buffIconManager::RefreshDot()
{
    dot->SetActive(HeldCount() > 0 && BuffManager::HasFreeReset());
    dotText->SetText(BuffManager::resetInDay);
}

void buffIconManager::UpdateHightlightPos()
{
    // The highlight marks the next empty slot: with 2 cards held it stands at highlightPos[2], and
    // a full bar has no such slot.
    if (HeldCount() == kSlots)
        hightlight->Object().SetActive(false);
    else if (HeldCount() < std::ssize(highlightPos))
        hightlight->SetAnchoredPosition({highlightPos[HeldCount()], 0});
    else
        Log::Warning("BuffManager.currentBuff.Count is out of range of highlightPos array.");
}

Ref<singleBuffIcoin> buffIconManager::CreateIcon(ItemType type, Ref<SceneObject> parent) const
{
    const Ref<singleBuffIcoin> icon = Instantiate(iconTemplate, parent);
    icon->SetItemType(type);
    icon->SetSprite(ConfigLoader::shopItemConfig->GetSprite(type));
    icon->Object().SetActive(true);
    return icon;
}

Ref<singleBuffIcoin> buffIconManager::FindIcon(ItemType type) const
{
    for (const Ref<singleBuffIcoin>& icon : listIcon) {
        if (icon && icon->GetItemType() == type)
            return icon;
    }
    return {};
}

// Appends without clearing, so a bar that already has icons needs DeleteAllIcon first, as in
// FinishReroll. The cards are not activated here; DisplayIcon adds that.
void buffIconManager::DisPlayIconOnly()
{
    for (int i = 0; i < std::min(HeldCount(), kSlots); ++i)
        listIcon.push_back(CreateIcon(BuffManager::currentBuff[i]->GetItemType(), Object()));
}

void buffIconManager::DisplayIcon()
{
    DisPlayIconOnly();
    BuffManager::ActivateAllItemWhenStartLevel();
}

void buffIconManager::DeleteAllIcon()
{
    // The list is emptied before the icons are destroyed, so that nothing run by Destroy finds
    // them in it.
    for (const Ref<singleBuffIcoin>& icon : std::exchange(listIcon, {})) {
        if (icon)
            icon->Object().Destroy();
    }
}

void buffIconManager::OnCardArrives(ItemType type, Vec3 position, bool delay, bool animation)
{
    if (animation && popupOpen == PopupType::None) {
        Run(IFlyIn(type, position, delay));
    } else {
        listIcon.push_back(CreateIcon(type, Object()));
        UpdateHightlightPos();
    }
    if (popupOpen == PopupType::ShopIngame)
        AnimationItem(type, kGrantDelay);
}

Routine buffIconManager::IFlyIn(ItemType type, Vec3 position, bool delay)
{
    if (delay)
        co_await Seconds(1);
    // Checked after the delay, since the same card may have been given an icon in the meantime.
    if (FindIcon(type))
        co_return;
    // A copy, not a reference into listIcon, which may grow or be emptied while the routine waits.
    // This icon takes up the slot unseen, while a second one does the flying.
    const Ref<singleBuffIcoin> icon = listIcon.emplace_back(CreateIcon(type, Object()));
    icon->HideImage();
    const Ref<SceneObject> flier = CreateIcon(type, Parent())->Object();
    flier->SetPosition(position);
    flier->SetLocalScale(1);

    // Gives the bar time to place the new icon, whose position is read below. Either object may be
    // gone after the wait, so both are tested.
    co_await Seconds(0.1f);
    if (!flier)
        co_return;
    if (!icon)
        co_return flier->Destroy();
    // In the bar's own space, since a canvas moves with its camera.
    const Vec3 slot = Parent()->ToLocal(icon->Position());
    icon->Object().SetActive(false);
    Tween::Sequence(*flier)
        .Append(Tween::Scale(flier, 2, 0.3f))
        .Append(Tween::Scale(flier, 1, 0.4f))
        .Join(Tween::LocalMove(flier, slot, 0.4f))
        .OnComplete(Guard([this, icon, flier] {
            flier->Destroy();
            if (!icon)
                return;
            icon->Object().SetActive(true);
            icon->DisplayImage();
            icon->PlayEffect();
            UpdateHightlightPos();
        }));
}

void buffIconManager::OnCardLeaves(ItemType type)
{
    // Only takes the icon off the list; the icon destroys itself on the same event.
    if (const Ref<singleBuffIcoin> icon = FindIcon(type))
        std::erase(listIcon, icon);
}

void buffIconManager::AnimationItem(ItemType type, float delayTime)
{
    // Not a routine: a cutscene or a boss may hide the bar meanwhile, and the skill has to arrive all the same.
    if (InLevel())
        Tween::Sequence(*this).AppendInterval(delayTime).AppendCallback([this, type] { Grant(type); });
}

void buffIconManager::Grant(ItemType type)
{
    // The card may have left during the delay, so both it and its icon are looked up afresh.
    const Ref<singleBuffIcoin> icon = FindIcon(type);
    const std::shared_ptr<ShopItem> card = BuffManager::GetItem(type);
    if (!icon || !card || !(card->IsSkill() || type == ItemType::Increase50Health))
        return;
    bool& hadSkill = type == ItemType::RollSkill ? BuffManager::hadRolling : BuffManager::hadPropel;
    // The exchange returns the old flag: the first grant of a skill gets the animation, and later
    // ones are activated at once. The order of the test keeps Increase50Health from setting
    // hadPropel, which the line above picks for it.
    if (card->IsSkill() && std::exchange(hadSkill, true))
        card->ActivateItem();
    else
        GameController::AnimationGetItem(type, icon->Position());
}

void buffIconManager::Unlock()
{
    // If 5 slots were free and 5 cards held, the index would be 0, the first lock.
    PlayAniUnlock(HeldCount() - ShopItem::kFreeSlots);
}

void buffIconManager::PlayAniUnlock(int index)
{
    if (index >= 0 && index < std::ssize(lockImages))
        Run(IUnlock(index));
}

// It plays in the popup that sells a slot, which can come over a paused game: on real time.
Routine buffIconManager::IUnlock(int index)
{
    const Ref<Image> image = lockImages[index];
    const Ref<SceneObject> lock = image->Object();
    co_await Tween::ShakePosition(lock, kLockStep, {5, 5}).Unscaled().Finished();
    image->picture = unlockSprite;
    co_await RealSeconds(kLockStep);

    // Read after the shake has finished, so that the hop starts from where the lock rests.
    const Vec2 from = lock->LocalPosition();
    const auto hop = [lock, from](float t) {
        constexpr Vec2 kLanding{-47, 37};
        constexpr float kHeight = 2;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the arc rises at most kHeight
        // above the straight path; at t = 0.25 it adds 1.5.
        lock->SetLocalPosition(Mix(from, kLanding, t) + kUp * (kHeight * 4 * t * (1 - t)));
    };
    // Not awaited, so the lock turns during the hop.
    Tween::LocalRotate(lock, 16, kLockStep).Unscaled();
    co_await Tween::Value(*lock, 0.0f, 1, kLockStep, hop).Unscaled().Finished();
    co_await Tween::Fade(image, 0, kLockStep).Unscaled().Finished();
    // The popup is closed last, about two seconds in, so that all four half-second steps can be
    // seen.
    GameController::DisableLockIcon(index);
    MainController::ClosePopup(popupType);
}

void buffIconManager::OnDisableLock(int index)
{
    if (index >= 0 && index < std::ssize(lockImages))
        lockImages[index]->Object().SetActive(false);
}

void buffIconManager::OnOpenPopup(PopupType type, bool /*playAnim*/)
{
    if (type == PopupType::ShopIngame || type == PopupType::ResetItem)
        popupOpen = type;
    if (type == PopupType::ResetItem) {
        DeleteAllIcon();
        hightlight->SetAnchoredPosition({highlightPos.front(), 0});
    }
}

void buffIconManager::OnClosePopup(PopupType type)
{
    if (type == PopupType::ShopIngame || type == PopupType::ConfirmResetItem)
        RefreshDot();
    else if (type == PopupType::ResetItem)
        FinishReroll();
}

void buffIconManager::FinishReroll()
{
    UpdateHightlightPos();
    // Opening the popup cleared the icons, so a reroll that did not go through has to draw the
    // held cards again.
    if (!BuffManager::resetSuccessful) {
        DeleteAllIcon();
        DisPlayIconOnly();
    } else {
        RefreshDot();
        if (InLevel()) {
            BuffManager::ResetBuffFromShop();
            GameController::RestartGame(true);
        }
    }
    BuffManager::isResetting = false;
}

void buffIconManager::ResetBuffOnClick()
{
    SoundManager::PlaySound("click");
    if (HeldCount() > 0)
        MainController::OpenPopup(PopupType::ConfirmResetItem, true);
}

void buffIconManager::DisplayPopupGetMoreItem()
{
    // The offer is made only from the popup's bar during a level, when no slot is free and
    // justWatchAds is not set.
    if (BuffManager::justWatchAds || ShopItem::HasFreeSlot() || !inPopup || !InLevel() || !canDisplayPopupGetMoreItem)
        return;
    SoundManager::PlaySound("click");
    MainController::OpenPopup(PopupType::GetMoreItem, true);
}

} // namespace kivra
