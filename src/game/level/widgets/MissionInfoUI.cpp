/*
 * Fills the mission panel of a running level and slides it in and out. OnStart picks one of two
 * uses: in a trial the first row counts boss kills, otherwise up to three rows show the missions
 * of the current world. The same update event then either adds a kill or reads the missions again.
 * UpdateMissions marks completed rows in checkList, from which CollectRewards, run by a click,
 * learns which rewards to offer. MissionBounty switches on one of two panels, under the same
 * HasMissions test that OnStart applies.
 */
#include "game/level/widgets/MissionInfoUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/boosts/PopupShopIngame.h"
#include "game/home/missions/DisplayClaimRewardIcon.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr Color kDone{0, 1, 0, 1};
constexpr size_t kBossPrefixLength = 4;
constexpr float kShownTime = 4;
constexpr float kSlideTime = 0.5f;
// The right panel shows at the first and hides at the second; the left one the other way round.
constexpr float kLeftOfAnchor = -240;
constexpr float kRightOfAnchor = 243;

bool IsTrial()
{
    return MainModel::gameInfo->playMode == PlayMode::Boss;
}

/// A boss from the collection plays as world -1 and has its panel all the same.
bool HasMissions(int world)
{
    return world < MissionManager::instance->GetQuantityWorldHasMission() && (world >= 0 || IsTrial());
}

// The parameters are unsigned because the std::isupper family is undefined for negative values. A
// capital starts a word after anything but a capital, or before a small letter: "KINGRat" becomes
// "KING Rat", while "KING" stays whole. A digit starts one only after a letter, so "Golem22"
// becomes "Golem 22".
bool StartsWord(unsigned char before, unsigned char at, unsigned char after)
{
    if (std::isupper(at))
        return !std::isupper(before) || std::islower(after);
    return std::isalpha(before) && !std::isalpha(at);
}

} // namespace

REGISTER_COMPONENT(MissionInfoSingleUI);
REGISTER_COMPONENT(MissionInfoUI);
REGISTER_COMPONENT(MissionBounty);

void MissionInfoSingleUI::Describe(Schema<MissionInfoSingleUI>& schema)
{
    REQUIRED(nameText);
    REQUIRED(progressText);
}

void MissionInfoSingleUI::ChangeNameText(const std::string& text)
{
    nameText->SetText(text);
}

void MissionInfoSingleUI::ChangeProgressText(const std::string& text)
{
    progressText->SetText(text);
}

void MissionInfoSingleUI::ChangeNameTextComplete()
{
    nameText->color = kDone;
}

void MissionInfoSingleUI::ChangeColorProgressText()
{
    progressText->color = kDone;
}

void MissionInfoUI::Describe(Schema<MissionInfoUI>& schema)
{
    REQUIRED(levelName);
    REQUIRED(levelText);
    REQUIRED(listMission);
    REQUIRED(noti);
    REQUIRED(displayClaimRewardIcon);
    FIELD(isRightSide);
    MESSAGE(OnClick);
}

std::string MissionInfoUI::BossTitle(std::string_view bossName)
{
    // The copy is needed: at the last letter name[i + 1] reads the terminating zero, which
    // std::string guarantees and a string_view does not. The min turns a name shorter than the
    // prefix into an empty one, where substr would throw.
    const std::string name(bossName.substr(std::min(kBossPrefixLength, bossName.size())));
    std::string title;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && StartsWord(name[i - 1], name[i], name[i + 1]))
            title += ' ';
        title += name[i];
    }
    return title;
}

void MissionInfoUI::OnCreate()
{
    Listen(GameController::updateMissionInfoInGameSceneEvent, &MissionInfoUI::OnUpdateMissionInfo);
    Listen(PopupShopIngame::OnCloseItemBooster, &MissionInfoUI::SlideOutLater);
}

void MissionInfoUI::OnStart()
{
    currentWorld = MainModel::gameInfo->world;
    if (!HasMissions(currentWorld))
        return;
    IsTrial() ? ShowBoss() : ShowMissions();
    if (BuffManager::currentLevel == ConfigLoader::GetCurrentTotalLevel())
        SlideOutLater();
}

void MissionInfoUI::ShowBoss()
{
    const BossConfig* boss = ConfigLoader::GetBossLevel(MainModel::gameInfo->level);
    const std::string title = BossTitle(boss ? boss->bossName : "");
    // Has to come before ShowKills, which prints bossAmount: this trial opens with 0/2, the others
    // with 0/1.
    if (title == "Dark Scarecrow")
        bossAmount = 2;
    listMission[0]->ChangeNameText("Boss " + title);
    ShowKills();
    for (size_t i = 1; i < kRows; ++i)
        listMission[i]->Object().SetActive(false);
    levelText->Object().SetActive(false);
    levelName->SetText("LEVEL BOSS");
}

void MissionInfoUI::ShowMissions()
{
    // A world with two missions leaves the third row switched off.
    for (size_t i = 0; i < kRows; ++i)
        listMission[i]->Object().SetActive(i < MissionManager::instance->MissionsOf(currentWorld).size());

    const std::vector<int>& progress = MainModel::worldProgress;
    // The world can't be negative here, since HasMissions lets -1 through only in a trial. A world
    // beyond the saved progress counts as 0.
    const int won = currentWorld < std::ssize(progress) ? progress[currentWorld] : 0;
    // The game's very first level is number 0. A progress past the world's levels reads as the level it plays.
    const int first = currentWorld == 0 ? 0 : 1;
    const int played = ConfigLoader::PlayedLevel(currentWorld, won);
    // With ten levels in the world and 3 as the played one, world 0 shows 3/9 and any other 4/10.
    levelText->SetText(fmt::format("{}/{}", played + first, ConfigLoader::LevelsInWorld(currentWorld) - 1 + first));
    UpdateMissions();
}

void MissionInfoUI::OnUpdateMissionInfo()
{
    if (!IsTrial())
        return UpdateMissions();
    // In a trial each update event counts as one kill.
    ++bossKilled;
    ShowKills();
}

void MissionInfoUI::ShowKills()
{
    listMission[0]->ChangeProgressText(fmt::format("{}/{}", bossKilled, bossAmount));
}

void MissionInfoUI::UpdateMissions()
{
    const std::span<Mission> missions = MissionManager::instance->MissionsOf(currentWorld);
    for (size_t i = 0; i < std::min(missions.size(), kRows); ++i) {
        const Mission& mission = missions[i];
        MissionInfoSingleUI& row = *listMission[i];
        row.ChangeNameText(mission.name);
        row.ChangeProgressText(fmt::format("{}/{}", mission.currentValue, mission.targetValue));
        if (mission.currentValue < mission.targetValue)
            continue;
        row.ChangeNameTextComplete();
        row.ChangeColorProgressText();
        // The exchange stands first so that the first pass marks its rows too: a mission already
        // complete when the level starts turns green but never lights the notice.
        if (!std::exchange(checkList[i], true) && !firstInit)
            noti->SetActive(true);
    }
    firstInit = false;
}

/// A tween, not a routine: a cutscene may switch the panel off meanwhile.
void MissionInfoUI::SlideOutLater()
{
    Tween::Sequence(*this).AppendInterval(kShownTime).AppendCallback([this] {
        SlideTo(isDisplay && isRightSide ? kRightOfAnchor : kLeftOfAnchor);
    });
}

void MissionInfoUI::SlideTo(float x)
{
    const Ref<UiRect> rect = Get<UiRect>();
    Tween::AnchoredMove(rect, {x, rect->AnchoredPosition().y}, kSlideTime);
    // Flips at once, not when the tween ends, so a caller has to choose x before the call.
    isDisplay = !isDisplay;
}

void MissionInfoUI::OnClick()
{
    if (!isDisplay)
        noti->SetActive(false);
    SlideTo(isDisplay ? kRightOfAnchor : kLeftOfAnchor);
    CollectRewards();
    TrackingManager::ImpressionsInfo();
}

void MissionInfoUI::CollectRewards()
{
    DisplayClaimRewardIcon& window = *displayClaimRewardIcon;
    const std::span<Mission> missions = MissionManager::instance->MissionsOf(currentWorld);
    for (size_t i = 0; i < kRows && RemoteConfig::showMissionRewardInGame; ++i) {
        // The test of checkList comes first and guards the index: UpdateMissions marks only rows
        // that have a mission, so a world with fewer than three is not read past its end.
        if (checkList[i] && !missions[i].receivedReward) {
            window.isRewardedInGame = true;
            window.AddRewardList(static_cast<int>(i));
        }
    }
    // Only the first entry is passed on here, and front() would be undefined on an empty list.
    if (!window.RewardList().empty())
        window.DisplayReward(currentWorld, window.RewardList().front());
}

void MissionBounty::Describe(Schema<MissionBounty>& schema)
{
    REQUIRED(m_missionInfoUiLeft);
    REQUIRED(m_missionInfoUiRight);
}

void MissionBounty::OnStart()
{
    if (HasMissions(MainModel::gameInfo->world))
        (RemoteConfig::positionBounty ? m_missionInfoUiLeft : m_missionInfoUiRight)->Object().SetActive(true);
}

} // namespace kivra
