/*
 * Shows the selected world, starts play in it, and runs the popup's buttons and reward badge.
 * OnSelectWorld turns a world index into a mission world and a loop flag, FetchWorldMission draws
 * the figures from that state, and OnClick later plays from the same state. An index at or above
 * the mission count means the loop, where picture and name repeat but play goes to ConfigLoader's
 * current level. Starting a level also sets the preference that hides the hint hand.
 */
#include "game/home/worlds/WorldDetail.h"

#include "engine/saves/Preferences.h"
#include "engine/tween/Tween.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/level/boosts/BuffIconManager.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(WorldDetail);
REGISTER_COMPONENT(PopupWorldLevel);
REGISTER_COMPONENT(x2Ani);

namespace {

constexpr std::string_view kHintDoneKey = "end_tutorial_click";
constexpr const char* kReplay = "REPLAY";
/// The loop has no chests, so its figures move into their place.
constexpr Vec2 kLoopShift{50, -120};
constexpr float kSquashTime = 0.07f;
constexpr float kUnsquashTime = 0.2f;
constexpr float kBadgePopTime = 0.1f;

// Wraps a mission world onto the configured ones, as there may be fewer of them: with 4
// configured, world 5 uses the levels of world 1.
int Configured(int world)
{
    return world % static_cast<int>(ConfigLoader::worlds().size());
}

/// The first world begins with the tutorial, which is not counted.
int UncountedLevels(int world)
{
    return world == 0 ? 1 : 0;
}

} // namespace

void WorldDetail::Describe(Schema<WorldDetail>& schema)
{
    REQUIRED(worldIcon);
    REQUIRED(lockImage);
    REQUIRED(worldText);
    REQUIRED(quantityText);
    REQUIRED(levelText);
    REQUIRED(progressText);
    REQUIRED(buttonText);
    REQUIRED(m_quantityText);
    REQUIRED(m_levelText);
    REQUIRED(m_progressText);
    REQUIRED(unlockButton);
    REQUIRED(lockButton);
    REQUIRED(blueButton);
    REQUIRED(playButton);
    REQUIRED(m_chest);
    MESSAGE(OnClick);
    MESSAGE(HardOnClick);
}

void WorldDetail::OnCreate()
{
    Listen(GameController::selectWorldEvent, &WorldDetail::OnSelectWorld);
}

void WorldDetail::OnStart()
{
    // Taken before OnSelectWorld, which shifts the figures from these positions. Reading them
    // again later would add one shift to another.
    m_originalQuantityTextPos = m_quantityText->AnchoredPosition();
    m_originalLevelTextPos = m_levelText->AnchoredPosition();
    m_originalProgressPos = m_progressText->AnchoredPosition();
    OnSelectWorld(ConfigLoader::worldLevel());
}

void WorldDetail::OnSelectWorld(int selectedWorld)
{
    SoundManager::PlaySound("click");
    const int count = MissionManager::instance->GetQuantityWorldHasMission();
    if (count == 0)
        return;
    MainModel::PadWorldLists(count);
    // With 5 mission worlds, index 7 is the loop and shows world 2. The count is known not to be
    // zero here, so the remainder can be taken.
    m_inLoopWorld = selectedWorld >= count;
    world = selectedWorld % count;
    level = MainModel::worldProgress.at(world);

    m_chest->SetActive(!m_inLoopWorld);
    const Vec2 shift = m_inLoopWorld ? kLoopShift : Vec2();
    m_quantityText->SetAnchoredPosition(m_originalQuantityTextPos + shift);
    m_levelText->SetAnchoredPosition(m_originalLevelTextPos + shift);
    m_progressText->SetAnchoredPosition(m_originalProgressPos + shift);

    canClick = selectedWorld <= ConfigLoader::worldLevel();
    const bool replay = !m_inLoopWorld && selectedWorld < ConfigLoader::worldLevel();
    lockImage->Object().SetActive(!canClick);
    playButton->picture = replay ? blueButton : canClick ? unlockButton : lockButton;
    buttonText->SetText(replay ? kReplay : m_inLoopWorld ? "GO" : "GO!");
    FetchWorldMission(world);
}

void WorldDetail::FetchWorldMission(int requiredWorld)
{
    if (const WorldMission* record = MissionManager::instance->config().GetWorldMission(requiredWorld)) {
        worldIcon->picture = record->card;
        worldText->SetText(record->name);
    }
    const int uncounted = UncountedLevels(requiredWorld);
    // If world 0 has 10 levels and starts at 0, leaving out the tutorial gives a total of 9 and a
    // range of 1 - 9, and level 4 counts as 3 reached.
    const int total = ConfigLoader::GetLevelFormWorld(Configured(requiredWorld)) - uncounted;
    const int first = ConfigLoader::GetStartLevelOfWorld(Configured(requiredWorld)) + uncounted;
    const int reached = m_inLoopWorld ? ConfigLoader::mapLevel() : std::max(level - uncounted, 0);
    quantityText->SetText(total);
    levelText->SetText(fmt::format("{} - {}", first, first + total - 1));
    // A passed world keeps showing full progress, even after a replay has set its level back.
    progressText->SetText(fmt::format("{}/{}", MainModel::worldPassed.at(requiredWorld) == 1 ? total : reached, total));

    Tween::ScaleX(Object(), 0, kSquashTime).OnComplete([this] { Tween::ScaleX(Object(), 1, kUnsquashTime); });
}

void WorldDetail::OnClick()
{
    SoundManager::PlaySound("click");
    if (!canClick)
        return;
    // A finished world is replayed from its first counted level, which is 1 in world 0 and 0
    // elsewhere. The model and the local copy are reset together, as PlayGame below reads the
    // copy.
    if (!m_inLoopWorld && level >= ConfigLoader::GetLevelFormWorld(Configured(world))) {
        TrackingManager::ImpressionsReset();
        MainModel::worldProgress.at(world) = level = UncountedLevels(world);
    } else {
        TrackingManager::ImpressionsConfirm();
    }
    BuffManager::justCompleteTurorial = false;
    Preferences::SetInt(kHintDoneKey, 1);
    // In the loop `world` is only the wrapped index used for display, so the one to play is taken
    // from ConfigLoader.
    if (m_inLoopWorld)
        MainController::PlayGame(ConfigLoader::worldLevel(), ConfigLoader::mapLevel(), PlayMode::Normal);
    else
        MainController::PlayGame(world, level, PlayMode::Normal);
    MainController::ActiveReady(false);
    MainController::ClosePopup(PopupType::WorldLevel);
    // The label doubles as the replay flag, so OnSelectWorld has to keep setting it from the same
    // kReplay.
    if (buttonText->Text() == kReplay)
        TrackingManager::ImpressionReplayLevel();
}

void WorldDetail::HardOnClick()
{
    TrackingManager::ImpressionsHard();
    SoundManager::PlaySound("click");
}

void PopupWorldLevel::Describe(Schema<PopupWorldLevel>& schema)
{
    REQUIRED(buffIconManager);
    REQUIRED(handGoButton);
    MESSAGE(BackOnClick);
}

void PopupWorldLevel::OnStart()
{
    buffIconManager->DisPlayIconOnly();
    // WorldDetail::OnClick sets this key, so the hand shows until a level has been started from
    // there.
    handGoButton->SetActive(Preferences::GetInt(kHintDoneKey) == 0);
}

void PopupWorldLevel::BackOnClick()
{
    SoundManager::PlaySound("click");
    MainController::ClosePopup(PopupType::WorldLevel);
}

void x2Ani::Describe(Schema<x2Ani>& schema)
{
    REQUIRED(x2Text);
}

void x2Ani::OnCreate()
{
    Listen(GameController::displayX2RewarsdEvent, &x2Ani::OnDisplay);
}

void x2Ani::OnDisplay()
{
    Tween::Scale(Object(), 0, kBadgePopTime).OnComplete([this] {
        // Switched on while the badge is at scale 0, so the text comes into view as the badge
        // grows.
        x2Text->SetActive(true);
        Tween::Scale(Object(), 1, kBadgePopTime);
    });
}

} // namespace kivra
