/*
 * Checks the rules for skipping levels, trying weapons and opening popups. The controllers raise
 * static events, and the tests subscribe to them to stand in for the video, the scene transition
 * and the screens.
 */
#include "tests/game/core/RulesTest.h"

namespace kivra {
namespace {

using MainControllerTest = RulesTest;

TEST_F(MainControllerTest, ASkipPaidWithAVideoPassesTheFrontierWhateverWasPlayedLast)
{
    Callback reward;
    int opened = 0;
    // Keeps the reward for later, so the test can show that asking for a skip does not move the
    // frontier yet.
    GameController::ShowVideoReward.Add([&](const std::string&, const Callback& action) { reward = action; });
    MainController::sceneTransitionEvent.Add([](bool, const Callback& onDone) { onDone(); });
    MainController::openSceneEvent.Add([&] { ++opened; });
    SetFrontier(0, 2);

    MainController::SkipLevel();
    EXPECT_EQ(ConfigLoader::mapLevel(), 2);
    reward();
    // A boss run between the skips must not become the level that is skipped: the frontier goes
    // from 2 to 3 to 4, in normal mode.
    StartRun(-1, 0, PlayMode::Boss);
    MainController::SkipLevel();
    reward();

    EXPECT_EQ(opened, 2);
    EXPECT_EQ(MainModel::gameInfo->level, 4);
    EXPECT_EQ(MainModel::gameInfo->playMode, PlayMode::Normal);
    EXPECT_THAT(MainModel::bossCollection, testing::ElementsAre("BossOgre"));
}

TEST_F(MainControllerTest, TheAxeTeachesItsHoldOnceAndATryOutEndsWithAChoice)
{
    int tutorials = 0;
    GameController::activateInputTutorialEvent.Add([&] { ++tutorials; });
    MainController::TryWeapon(WeaponName::BattleAxe);
    MainController::TryWeapon(WeaponName::BattleAxe);
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(MainModel::CurrentWeapon(), "axe");
    // A try-out changes the weapon in hand but not the saved one.
    EXPECT_EQ(Preferences::GetString("current-weapon"), "wp0");
    MainController::SelectWeapon("wp0");
    EXPECT_EQ(MainModel::CurrentWeapon(), "wp0");

    // Neither a name without configuration nor an emptied weapon list may reach this event.
    MainController::equipWeaponEvent.Add([] { ADD_FAILURE() << "equipped a weapon without configuration"; });
    GameController::CollectWeapon("unknown");
    ConfigLoader::config->m_weapons.clear();
    MainController::TryWeapon(WeaponName::Mace);
    MainController::EquipWeapon(WeaponName::Mace);
}

TEST_F(MainControllerTest, OnlyThePausePopupIsHeldBackFromTheGoalUntilTheNextRoot)
{
    std::vector<PopupType> opened;
    MainController::openPopupEvent.Add([&](PopupType type, bool) { opened.push_back(type); });
    MainModel::ignorePause = true;
    // Dropped, not postponed: the list below holds a single Pause, from the call after SceneReady
    // cleared the flag.
    MainController::OpenPopup(PopupType::Pause, true);
    MainController::OpenPopup(PopupType::Bag, true);
    MainController::SceneReady(SceneType::Home);
    MainController::OpenPopup(PopupType::Pause, true);
    EXPECT_THAT(opened, testing::ElementsAre(PopupType::Bag, PopupType::Pause));
}

} // namespace
} // namespace kivra
