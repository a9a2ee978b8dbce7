/*
 * Hands out a row of seven daily rewards, one per calendar date. The index of the last claimed day
 * and its date are saved, and InitRewards() derives from them the current day, the look of each
 * tile and the button to show. ClaimOnclick() grants the reward and, on some days, keeps the popup
 * open to offer a video that grants it again through OnClaimX2(). m_claimed tells ClaimReward()
 * which of the two it is serving.
 */
#include "game/home/rewards/PopupDailyReward.h"

#include "engine/saves/Preferences.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstant.h"
#include "game/core/components/CoroutineHelper.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/saves/SavedTime.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(PopupDailyReward);

namespace {

constexpr int kLastDay = 6;
constexpr const char* kSkinOfLastDay = "3";
constexpr Vec2 kPanelPosition{0, 100};
constexpr float kNoThanksDelay = 2;
constexpr float kLateHeartsDelay = 1.5f;

struct Gift {
    int hearts = 0;
    int coins = 0;
    int lateHearts = 0;
};
// Indexed by day from 0 to 5; day 6 gives a skin and has no entry. Day 5 gives 5 hearts and 5000
// coins at once, and 5 more hearts after 1.5 seconds.
constexpr Gift kGifts[kLastDay] = {{.coins = 1000}, {.hearts = 3}, {.hearts = 5},
                                   {.coins = 3000}, {.hearts = 5}, {.hearts = 5, .coins = 5000, .lateHearts = 5}};

Routine IGrantLate(int hearts)
{
    co_await Seconds(kLateHeartsDelay);
    MainController::BonusHeart(hearts);
}

// The ratio multiplies hearts and coins but has no effect on the skin. A day outside 0 to 6 grants
// nothing.
void Grant(int day, int ratio)
{
    if (day == kLastDay) {
        MainModel::BuySkin(kSkinOfLastDay);
        GameController::ChangeSkinInBag(kSkinOfLastDay);
        MainModel::SetCurrentSkin(kSkinOfLastDay);
    } else if (day >= 0 && day < kLastDay) {
        const Gift& gift = kGifts[day];
        if (gift.hearts > 0)
            MainController::BonusHeart(gift.hearts * ratio);
        if (gift.coins > 0)
            MainController::BonusCoin(gift.coins * ratio);
        if (gift.lateHearts > 0)
            CoroutineHelper::NewCoroutine(IGrantLate(gift.lateHearts * ratio));
    }
}

} // namespace

void PopupDailyReward::Describe(Schema<PopupDailyReward>& schema)
{
    REQUIRED(m_days);
    REQUIRED(m_buttonClaim);
    REQUIRED(m_buttonClaimX2);
    REQUIRED(m_buttonClaimSkin);
    REQUIRED(m_buttonNothanks);
    FIELD(backgroundNormalLock);
    FIELD(backgroundSpecialLock);
    MESSAGE(ClaimOnclick);
    MESSAGE(ClaimX2Onclick);
    MESSAGE(CloseOnclick);
}

bool PopupDailyReward::hasDailyReward()
{
    // -1 stands for no day claimed yet, and 6 means the row is finished for good.
    if (Preferences::GetInt(KEY_COUNT, -1) >= kLastDay)
        return false;
    const std::string saved = Preferences::GetString(KEY_TIME);
    if (saved.empty())
        return true;
    if (SavedTime::ParseDate(saved))
        return saved != SavedTime::FormatDate(SavedTime::Now());
    // Text that isn't a date is erased and this call answers no; the next one finds it empty and
    // answers yes.
    Preferences::DeleteKey(KEY_TIME);
    Preferences::Flush();
    return false;
}

void PopupDailyReward::OnStart()
{
    Object().Find("panel")->Get<UiRect>()->SetAnchoredPosition(kPanelPosition);
    Listen(MainController::claimX2DailyRewardEvent, &PopupDailyReward::OnClaimX2);
    InitRewards();
}

void PopupDailyReward::InitRewards()
{
    const bool available = hasDailyReward();
    // The day on show: with 2 saved it is 3 while a reward waits, and stays 2 once that day has
    // been claimed.
    m_count = Preferences::GetInt(KEY_COUNT, -1) + (available ? 1 : 0);
    for (int index = 0; index < std::ssize(m_days); ++index)
        ShowDay(*m_days[index], index, available);

    const bool special = m_count == 1 || m_count == 4;
    m_buttonClaimSkin->SetActive(available && special);
    m_buttonClaim->SetActive(available && !special);
    m_claimed = !available;
}

void PopupDailyReward::ShowDay(SceneObject& day, int index, bool available) const
{
    const auto show = [&day](std::string_view name, bool shown) {
        if (const Ref<SceneObject> child = day.Find(name))
            child->SetActive(shown);
    };
    // If the current day is 3, days 0 to 2 are masked and checked, 4 to 6 are locked, and 3 is
    // checked only after its claim.
    show("mask", index < m_count);
    show("lock", index > m_count);
    show("check", index == m_count ? !available : index < m_count);
    if (index == m_count)
        show("highlight", true);
    if (index > m_count)
        day.Get<Image>()->picture = index < kLastDay ? backgroundNormalLock : backgroundSpecialLock;
}

void PopupDailyReward::ClaimOnclick()
{
    SoundManager::PlaySound("click");
    const bool offersVideo = m_count != 1 && m_count != 3 && m_count != kLastDay;
    m_buttonClaimX2->SetActive(offersVideo);
    if (offersVideo)
        After(kNoThanksDelay, [this] { m_buttonNothanks->SetActive(true); });
    else
        MainController::ClosePopup(PopupType::DailyReward);
    // m_claimed is still false here, so ClaimReward() doesn't close the popup and the video offer
    // stays up. InitRewards() must follow, to redraw from the values just saved.
    ClaimReward(1);
    InitRewards();
    m_claimed = true;
}

void PopupDailyReward::ClaimReward(int ratio)
{
    Grant(m_count, ratio);
    Preferences::SetString(KEY_TIME, SavedTime::FormatDate(SavedTime::Now()));
    Preferences::SetInt(KEY_COUNT, m_count);
    Preferences::Flush();
    // True only on the second grant of the day, after the video, when nothing is left to offer.
    if (m_claimed)
        MainController::ClosePopup(PopupType::DailyReward);
}

void PopupDailyReward::ClaimX2Onclick()
{
    SoundManager::PlaySound("click");
    if (!m_doubled)
        GameController::ShowVideoReward(AdsRewardPlacement::DAILY_REWARD_X2, MainController::ClaimX2DailyReward);
}

void PopupDailyReward::OnClaimX2()
{
    // The flag is set on the first event, so a repeated one can't grant again.
    if (std::exchange(m_doubled, true))
        return;
    TrackingManager::DailyRewardX2();
    // Doubles by repeating the grant and not by ratio: 1000 coins from the claim and 1000 here.
    // m_count still names the same day, because the first claim saved it.
    ClaimReward(1);
    InitRewards();
}

void PopupDailyReward::CloseOnclick()
{
    SoundManager::PlaySound("click");
    MainController::ClosePopup(PopupType::DailyReward);
}

} // namespace kivra
