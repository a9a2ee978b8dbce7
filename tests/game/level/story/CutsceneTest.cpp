/*
 * Plays cutscenes inside a running level and checks that the game takes control back however a
 * scene ends: played out, skipped, cut short by a hurt, or overtaken by leaving the level. Most
 * tests place the same two scenes, begin one by its key or by walking into it, and finish in
 * ExpectGameBack, which gathers what must hold afterwards. The later tests cover the choice board,
 * the skins of the hero's doubles and the boss card.
 */
#include "engine/animation/Skeleton.h"
#include "engine/animation/Timeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Touches.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/sound/SoundManager.h"
#include "game/level/cutscenes/CutSceneBoard.h"
#include "game/level/cutscenes/CutsceneBoss.h"
#include "tests/game/level/InLevelTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class CutsceneTest : public InLevelTest {
protected:
    // Two scenes stand in the level so that a test can end one and still look at the other.
    static constexpr const char* kBoth =
        "objects: [{extends: story/opening, at: [10, 2]}, {extends: story/rescue, at: [20, 2]}]";

    static void Begin(const std::string& key)
    {
        // The key names both the trigger and the object that holds the timeline. A failed ASSERT
        // leaves only this helper, not the test that called it.
        GameController::DoTrigger(key, false, {});
        ASSERT_TRUE(StepUntil([&] { return The<Timeline>(key).IsPlaying(); }));
    }
    static void WaitForBoard()
    {
        ASSERT_TRUE(StepUntil([] { return Named("choice-board/board").Active(); }));
    }
    // The end of a scene is seen by its object leaving the level; input, music, the hero panel,
    // the board, the flag and the bars are checked after that. Callers that end a scene early pass
    // a tighter limit, 3 after a skip and 1 after a hurt.
    void ExpectGameBack(const std::string& cutscene, float within = 12)
    {
        EXPECT_TRUE(StepUntil([&] { return !Level().FindDescendant(cutscene); }, within));
        EXPECT_TRUE(Do("state")["input"] == Value(true));
        EXPECT_TRUE(SoundManager::IsMusicOn());
        EXPECT_TRUE(Named("hero-panel").Active());
        EXPECT_FALSE(Named("choice-board/board").Active());
        EXPECT_FALSE(MainModel::inCutscene);
        EXPECT_EQ(The<UiRect>("transition/top").Size().y, 0);
    }
    static std::string Watched() { return Preferences::GetString("played-cutscene"); }
};

TEST_F(CutsceneTest, IsWatchedOnceAndThenSkippedByHolding)
{
    Start(1, kBoth);
    // On the first run nothing is triggered by hand: the hero walks into the scene at x = 10. The
    // key goes up once the scene has taken over.
    Hold(Key::Right);
    ASSERT_TRUE(StepUntil([] { return MainModel::inCutscene; }));
    Release(Key::Right);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(Named("hero-panel").Active());
    EXPECT_FALSE(Named("fast-forward").Active());
    ExpectGameBack("opening");
    EXPECT_EQ(Watched(), "opening");

    // The record of the first viewing outlives the restart, and now the skip control can be
    // reached, where the first viewing kept it hidden.
    Start(1, kBoth);
    Begin("opening");
    SceneObject& control = Named("fast-forward/control");
    ASSERT_TRUE(Touches::Reaches(control));
    auto& skip = *control.Get<TouchTarget>();
    // The count is read before each press, so it shows that neither hold of 0.9 seconds skipped.
    // Holds do not add up either, since two of them make 1.8 seconds, more than the single hold of
    // 1.1 that does skip.
    for (const float seconds : {0.9f, 0.9f, 1.1f}) {
        EXPECT_EQ(Journal::Count("skipCutsceneEvent"), 0);
        skip.OnPress({});
        StepSeconds(seconds);
        skip.OnRelease();
    }
    ExpectGameBack("opening", 3);
    EXPECT_EQ(Watched(), "opening");
    EXPECT_FALSE(The<Timeline>("rescue").IsStarted()) << "the skip is not for a cutscene that has not begun";
}

TEST_F(CutsceneTest, AHurtOrLeavingGivesTheGameBackUnwatched)
{
    Start(1, kBoth);
    Begin("rescue");
    WaitForBoard();
    // The hurt arrives while the board still waits for an answer, so the board has to close along
    // with the scene.
    GameController::ballHurtEvent(false);
    ExpectGameBack("rescue", 1);

    Begin("opening");
    GoHome();
    EXPECT_TRUE(SoundManager::IsMusicOn());
    EXPECT_FALSE(MainModel::inCutscene);
    // Neither scene reached its end, so neither may be recorded as watched.
    EXPECT_EQ(Watched(), "");
}

TEST_F(CutsceneTest, OneThatBeginsWhileTheLevelIsLeftLetsTheMaskClose)
{
    // The screen is on its way home; a cutscene, a teleport or a skip that the level asks for then is of no use.
    for (const std::string_view cut : {"cutscene", "teleport", "skip"}) {
        Start(1, kBoth);
        GameController::QuitLevel();
        // Waiting for the top bar to gain height makes sure that the mask is already closing when
        // the late request comes.
        ASSERT_TRUE(StepUntil([&] { return The<UiRect>("transition/top").Size().y > 0; }));
        if (cut == "cutscene")
            GameController::DoTrigger("opening", false, {});
        else if (cut == "teleport")
            GameController::Teleport(Hero().Position());
        else
            GameController::SkipCutscene();
        EXPECT_TRUE(StepUntil([&] {
            // The way home can wait on an ad. The condition runs again and again, so std::exchange
            // empties finishAd before the call and each callback runs once.
            if (finishAd)
                std::exchange(finishAd, {})();
            return GetDriver().ReadyRoot() == SceneType::Home;
        })) << cut;
        EXPECT_FALSE(MainModel::inCutscene) << cut;
    }
}

TEST_F(CutsceneTest, OneThatBeginsAsTheLevelComesIntoViewWaitsForTheBars)
{
    // Running from the start, the hero meets it while the bars still open over the restarted level.
    for (const bool teleport : {false, true}) {
        Start(1,
              fmt::format("objects: [{{extends: {}, at: [6, 2]}}]", teleport ? "objects/teleport" : "story/opening"));
        // The key is held before the restart so that the hero runs from the first moment and
        // reaches x = 6 early.
        Hold(Key::Right);
        GameController::RestartGame(true);
        ASSERT_NO_THROW(WaitForRoot(SceneType::Game)) << teleport;
        Release(Key::Right);
        // The key is already up, so getting from the teleport at 6 to beyond 9 is the work of the
        // teleport and not of running.
        if (teleport)
            EXPECT_TRUE(StepUntil([] { return Hero().Position().x > 9; }));
        else
            ExpectGameBack("opening");
    }
}

TEST_F(CutsceneTest, OnlyTheAcceptedBoardPlaysItsBranch)
{
    // The empty answer stands for a player who touches nothing: after 10.5 seconds the board has
    // closed by itself and the timeline no longer plays.
    for (const std::string answer : {"ok", "cancel", ""}) {
        Start(1, kBoth);
        RemoteConfig::buttonCutsceneStyle = 99;
        Begin("rescue");
        WaitForBoard();
        if (answer.empty()) {
            StepSeconds(10.5f);
            EXPECT_FALSE(Named("choice-board/board").Active());
            EXPECT_FALSE(The<Timeline>("rescue").IsPlaying());
        } else {
            Tap("answers/" + answer);
        }
        StepSeconds(1.5f);
        // The accepted branch is what removes the cage, so after a refusal or a timeout it must
        // still stand.
        EXPECT_EQ(Named("rescue/cage").Active(), answer != "ok");
        ExpectGameBack("rescue");
        EXPECT_TRUE(Level().FindDescendant("opening"));
    }
}

TEST_F(CutsceneTest, ABoardThatDoesNotPauseHurriesToItsBranchAfterAVideo)
{
    // An empty cancel text hides that button, which leaves accepting as the one answer to tap.
    Start(1, R"(objects:
  - extends: story/rescue
    at: [20, 2]
    CutSceneBoardTrigger: {m_hasToPause: false, m_showAds: true, textCancel: ""})");
    Begin("rescue");
    WaitForBoard();
    EXPECT_FALSE(Named("answers/cancel").Active());
    Tap("answers/ok");
    EXPECT_THAT(ads, ElementsAre("cutscene_board_button_ads"));
    // The tap only starts the video. The board stays until finishAd reports its end, and then the
    // timeline, which never paused, runs at triple speed to catch up with its branch.
    EXPECT_TRUE(Named("choice-board/board").Active());
    finishAd();
    EXPECT_EQ(The<Timeline>("rescue").speed, 3);
    StepSeconds(0.3f);
    EXPECT_TRUE(Named("rescue/cage").Active());
    // Called by hand in place of the point in the scene that ends the hurry: the speed goes back
    // to 1 and the cage is gone.
    The<CutSceneBoardTrigger>().OnFastEnd();
    EXPECT_EQ(The<Timeline>("rescue").speed, 1);
    EXPECT_FALSE(Named("rescue/cage").Active());
}

TEST_F(CutsceneTest, DoublesWearTheOwnedOrTheTriedSkinInASceneThatPlaysOnce)
{
    // The cast is inactive until the track switches it on at 0, and OnSkin follows at 0.1, so the
    // doubles are dressed once they are active.
    Start(1, R"(objects:
  - name: sketch
    ObjectCutsceneIndependent: {m_triggerKey: go}
    CutSceneSkin: {}
    Timeline: {tracks: [{keys: {./cast active: {0: true}}, signals: [{at: 0.1, call: OnSkin}]}]}
    children:
      cast:
        active: false
        children:
          tried: story/hero-double
          owned: {extends: story/hero-double, PlayerDummy: {replaces: PlayerKivraDummy}}
          fixed: {extends: story/hero-double, PlayerKivraDummy: {m_syncSkin: false}})");
    MainModel::trySkin = "3";
    // A trigger sent with false does not start this scene, while the same key sent with true does.
    GameController::DoTrigger("go", false, {});
    EXPECT_FALSE(The<Timeline>("sketch").IsStarted());
    GameController::DoTrigger("go", true, {});
    StepSeconds(0.3f);
    EXPECT_THAT(The<Skeleton>("tried").Skins(), ElementsAre("3"));
    EXPECT_THAT(The<Skeleton>("owned").Skins(), ElementsAre("1"));

    GameController::ChangeSkin("2");
    // The scene has had its one showing, so the timeline stays unstarted, yet the owned double
    // takes the new skin at once. The double with m_syncSkin off has none.
    GameController::DoTrigger("go", true, {});
    EXPECT_THAT(The<Skeleton>("owned").Skins(), ElementsAre("2"));
    EXPECT_THAT(The<Skeleton>("fixed").Skins(), ElementsAre());
    EXPECT_FALSE(The<Timeline>("sketch").IsStarted());
}

TEST_F(CutsceneTest, TheBossCardShowsEveryBoss)
{
    Start();
    for (int type = 0; type <= static_cast<int>(CutsceneBossType::Kingkong); ++type) {
        GameController::DisplayCutsceneBoss(static_cast<CutsceneBossType>(type));
        // The card is still up at 3 seconds and gone by 3.2, so each boss starts with the card
        // hidden.
        StepSeconds(3);
        EXPECT_TRUE(Named("boss-card").Active());
        StepSeconds(0.2f);
        EXPECT_FALSE(Named("boss-card").Active());
    }
    const SceneObject& pictures = Named("boss-card/band/picture");
    // The name is the one left by the last round of the loop, so this check relies on Kingkong
    // coming last.
    EXPECT_EQ(Text("boss-card/band/name"), "King Kong");
    ASSERT_EQ(pictures.ChildCount(), 11);
    // A negative x means that the first picture is mirrored; the second is not.
    EXPECT_LT(pictures.Child(0).Right().x, 0);
    EXPECT_GT(pictures.Child(1).Right().x, 0);
}

TEST_F(CutsceneTest, TheBossCardLeavesAPausedGameStill)
{
    Start();
    GameController::DisplayCutsceneBoss(CutsceneBossType::Scarecrow);
    StepSeconds(1);
    Press(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return Clock::TimeScale() == 0; }));
    // One second before the pause and 2.5 during it make 3.5, past the card's 3.2, so the card
    // closes although game time stands still. Closing must not set the time scale back to 1 under
    // the pause menu.
    StepSeconds(2.5f);
    EXPECT_FALSE(Named("boss-card").Active());
    EXPECT_EQ(Clock::TimeScale(), 0);

    Press(Key::Escape);
    StepSeconds(1);
    EXPECT_FALSE(MainModel::paused);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

} // namespace
} // namespace kivra
