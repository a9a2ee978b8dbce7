/*
 * Runs a re-roll in two popups: the first settles the payment and opens the second, which has the
 * player pick a new set of cards. PopupResetItem moves the held cards from
 * BuffManager::currentBuff to tempBuff, so the picks build up from nothing. Each pick comes in as
 * a select event and leads to another hand until itemAmount is reached, and then the new set is
 * saved. Giving up puts tempBuff back instead.
 */
#include "game/hero/boosts/PopupResetItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr float kPickPause = 1;
constexpr float kEmptyTablePause = 0.5f;
constexpr float kQuestionGrowTime = 0.2f;

bool InLevel()
{
    return MainModel::currentSceneType == SceneType::Game;
}

} // namespace

REGISTER_COMPONENT(PopupConfirmResetItem);
REGISTER_COMPONENT(PopupResetItem);

void PopupConfirmResetItem::Describe(Schema<PopupConfirmResetItem>& schema)
{
    REQUIRED(adsIcon);
    REQUIRED(yesButton);
    REQUIRED(noButton);
    REQUIRED(contentText);
    MESSAGE(YesOnClick);
    MESSAGE(CloseOnClick);
}

void PopupConfirmResetItem::OnStart()
{
    // The setting swaps the two buttons. The position of yes is kept first, since the next line
    // overwrites it.
    if (RemoteConfig::setUpYesNo) {
        const Vec3 yesPosition = yesButton->LocalPosition();
        yesButton->SetLocalPosition(noButton->LocalPosition());
        noButton->SetLocalPosition(yesPosition);
    }
    contentText->SetText(InLevel() ? "Once the refresh is completed, the level will be restarted"
                                   : "Do you want to refresh?");
    adsIcon->SetEnabled(!BuffManager::currentBuff.empty() && !BuffManager::HasFreeReset());
}

void PopupConfirmResetItem::CloseOnClick()
{
    m_answered = true;
    SoundManager::PlaySound("click");
    MainController::ClosePopup(PopupType::ConfirmResetItem);
}

void PopupConfirmResetItem::YesOnClick()
{
    if (m_answered)
        return;
    SoundManager::PlaySound("click");
    if (BuffManager::HasFreeReset())
        return YesAction();
    GameController::ShowVideoReward(AdsRewardPlacement::REFRESH, Guard([this] {
                                        YesAction();
                                        TrackingManager::WatchAdsRefresh();
                                    }));
}

void PopupConfirmResetItem::YesAction()
{
    // Two clicks can start two videos, and the popup can be closed during one. The first answer
    // counts, so a re-roll is neither charged nor opened twice.
    if (std::exchange(m_answered, true))
        return;
    --BuffManager::resetInDay;
    BuffManager::SaveTime();
    MainController::ClosePopup(PopupType::ConfirmResetItem);
    MainController::OpenPopup(PopupType::ResetItem, true);
}

void PopupResetItem::Describe(Schema<PopupResetItem>& schema)
{
    schema.Base<CardDealer>();
    REQUIRED(background);
    REQUIRED(notification);
    MESSAGE(BackOnClick);
    MESSAGE(YesOnClick);
    MESSAGE(NoOnClick);
}

void PopupResetItem::OnCreate()
{
    Listen(GameController::selectCardEvent, &PopupResetItem::OnSelectCard);
}

void PopupResetItem::OnStart()
{
    BuffManager::CheckHasSkill();
    // Must be up before the first card is created: ShopItem::OnCreate reads it, and would
    // otherwise lock cards once the free slots are full.
    BuffManager::isResetting = true;
    tempBuff = std::exchange(BuffManager::currentBuff, {});
    itemAmount = tempBuff.size();
    // A bought slot that is still empty earns one more pick, up to kMaxCards: three held cards and
    // the flag make four picks. It is added now because the first pick clears the flag.
    if (BuffManager::justWatchAds && itemAmount != BuffManager::kMaxCards)
        ++itemAmount;
    if (!InLevel())
        std::erase_if(listButtons, [](const Ref<ShopItem>& card) { return !card->IsHeld(); });
    DealFirstHand();
}

void PopupResetItem::ReportRedeal() const
{
    TrackingManager::ImpressionReloadCard();
    if (InLevel())
        TrackingManager::ImpressionReloadCardInGame();
}

void PopupResetItem::OnSelectCard(ItemType type)
{
    // ShopItem::OnClick adds the card before it sends the event, so the size includes this pick.
    // With three wanted, the first two deal again and the third finishes; with none held before,
    // the first pick finishes.
    if (BuffManager::currentBuff.size() < itemAmount) {
        // Also drops a re-deal whose video is running, which would otherwise replace the table
        // during the pauses of INextHand.
        LockRedeal();
        RemoveFromPool(type);
        Run(INextHand());
        return;
    }
    Finish();
    BuffManager::resetSuccessful = true;
    BuffManager::Save();
    BuffManager::justWatchAds = false;
    After(RealSeconds(kPickPause), [] { MainController::ClosePopup(PopupType::ResetItem); });
}

Routine PopupResetItem::INextHand()
{
    // The picked card fades within this first second, and the rest slide away in the half second
    // after it. The new hand thus comes 1.5 seconds after the pick, and the re-deal button opens
    // at 2.5.
    co_await RealSeconds(kPickPause);
    DiscardHand();
    co_await RealSeconds(kEmptyTablePause);
    Deal();
    SoundManager::PlaySound(appearSound);
    UnlockRedealAfter(kPickPause);
}

void PopupResetItem::ShowQuestion(bool show)
{
    SoundManager::PlaySound("click");
    background->SetActive(show);
    notification->SetActive(show);
}

void PopupResetItem::BackOnClick()
{
    if (Finished())
        return;
    ShowQuestion(true);
    notification->SetLocalScale(0);
    Tween::Scale(notification, 1, kQuestionGrowTime).Unscaled();
}

void PopupResetItem::NoOnClick()
{
    ShowQuestion(false);
}

void PopupResetItem::YesOnClick()
{
    // Hidden even when the deal is over, as the last pick may have been made before the question
    // was answered.
    ShowQuestion(false);
    if (Finished())
        return;
    Finish();
    // INextHand is kept in no handle, so Finish does not reach it; left running, it would deal
    // again after the player gave up.
    StopRoutines();
    BuffManager::currentBuff = tempBuff;
    BuffManager::resetSuccessful = false;
    MainController::ClosePopup(PopupType::ResetItem);
}

} // namespace kivra
