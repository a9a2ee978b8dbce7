/*
 * Popups, scene transitions, hidden buttons, the offline shade and notices are driven here through
 * the static hubs and checked by what ends up on screen. Each test loads a small overlay scene,
 * raises requests on a controller, steps the clock by a set time and then reads sizes, colours and
 * active flags from objects found by name. Where no step stands between a request and its check,
 * the effect has to happen inside the call itself. Callbacks and events are counted, so that a
 * report that is missing or doubled shows up.
 */
#include "device/desktop/Desktop.h"
#include "engine/ui/Label.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/overlays/PopupManager.h"
#include "game/core/overlays/SceneTransition.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/Fingers.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using enum PopupType;
using testing::ElementsAre;

class OverlaysTest : public SceneTest {
protected:
    void Begin()
    {
        // One template has a panel, one is a bare fill, and the third is withheld below so that it
        // fails to load. Treasure gets no template here, which makes it a second kind of broken
        // popup.
        Load(R"(
define: test/framed
extends: ui/popup
---
define: test/bare
extends: ui/fill
---
define: test/lost
extends: ui/fill
---
extends: scenes/overlays
children:
  popups:
    PopupManager: {m_pause: test/framed, m_shopHeart: test/framed, m_watchAds: test/framed, m_resetItem: test/framed,
                   m_bag: test/framed, m_update: test/bare, m_dailyReward: test/lost, m_cheat: ./cheat}
    children: {cheat: {active: false}}
)");
        Withhold("test/lost");
        MainController::finishPopupEvent.Add([this](PopupType type) { m_finished.push_back(type); });
        Step();
    }
    void BeginOpen()
    {
        Begin();
        MainController::DoSceneTrasition(true, {});
        StepSeconds(1);
    }
    static void Open(std::initializer_list<PopupType> types)
    {
        // The requests are made with no frame between them, so the manager has to sort out the
        // whole batch at once.
        for (const PopupType type : types)
            MainController::OpenPopup(type, true);
        StepSeconds(0.5f);
    }
    static void Close(PopupType type)
    {
        MainController::ClosePopup(type);
        StepSeconds(0.5f);
    }
    static std::vector<PopupType> Kinds() { return The<PopupManager>().OpenKinds(); }
    static float BarHeight() { return The<UiRect>("transition/top").Size().y; }
    static bool Shown(std::string_view path) { return Named(path).Active(); }

    std::vector<PopupType> m_finished;
};

TEST_F(OverlaysTest, PopupsTakeTurnsWhileTheGameIsFrozenAndOnlyTheLastIsReported)
{
    BeginOpen();
    Clock::SetTimeScale(0);
    // HeartStore and Bag wait behind Pause, while WatchAds comes up on top of it; asking for
    // WatchAds twice still gives one entry.
    Open({Pause, HeartStore, Bag, WatchAds, WatchAds});
    EXPECT_THAT(Kinds(), ElementsAre(Pause, WatchAds));
    // Full scale at time scale 0 shows that the opening animation does not depend on game time.
    EXPECT_EQ(Named("framed/panel").LocalScale().x, 1);
    Close(WatchAds);
    EXPECT_EQ(The<Image>("backdrop").color, kBlack.WithAlpha(0.8f));
    Close(Pause);
    EXPECT_THAT(Kinds(), ElementsAre(HeartStore));
    Close(HeartStore);
    // The backdrop stays up between popups because Bag is still to come.
    EXPECT_TRUE(Shown("backdrop"));

    // No frame is stepped after this call, so both the report and the hiding of the backdrop must
    // happen within it.
    MainController::ClosePopup(Bag);
    EXPECT_THAT(m_finished, ElementsAre(Bag));
    EXPECT_FALSE(Shown("backdrop"));
}

TEST_F(OverlaysTest, NoBrokenPopupStallsTheQueueOrLeavesTheBackdrop)
{
    BeginOpen();
    Open({DailyReward, Treasure, Update, Pause, Treasure});
    EXPECT_THAT(Kinds(), ElementsAre(Update));
    MainController::ClosePopup(Update);
    EXPECT_THAT(Kinds(), ElementsAre(Pause));
    StepSeconds(0.5f);
    // The popup's object goes without ClosePopup being called, and the manager has to notice that
    // by itself within two frames.
    Named("framed").Destroy();
    Step(2);
    EXPECT_FALSE(Shown("backdrop"));

    Open({Pause, WatchAds});
    Close(Pause);
    Close(WatchAds);
    EXPECT_FALSE(Shown("backdrop"));
    // The list has been filling since Begin, so this also rules out a report for Update, which
    // closed while others were queued.
    EXPECT_THAT(m_finished, ElementsAre(Pause, WatchAds));

    // ResetItem shares its template with Pause, so the template cannot be what keeps the backdrop
    // off.
    Open({Pause, ResetItem});
    EXPECT_FALSE(Shown("backdrop"));
}

TEST_F(OverlaysTest, TheHiddenButtonsWantTheirOrderAndPace)
{
    BeginOpen();
    const auto opens = [](std::initializer_list<const char*> buttons, float pause) {
        for (const char* button : buttons) {
            TapOn(Named(button));
            StepSeconds(pause);
        }
        StepSeconds(1.1f);
        return Shown("cheat");
    };
    // The four attempts differ in one thing each: a missing button, a pause of 1.2 s that is too
    // long, the wrong scene, and finally the right order at 0.8 s.
    EXPECT_FALSE(opens({"cheat-left", "cheat-right"}, 0));
    EXPECT_FALSE(opens({"cheat-left", "cheat-center", "cheat-right"}, 1.2f));
    MainController::OpenScene(SceneType::Game);
    EXPECT_FALSE(opens({"cheat-left", "cheat-center", "cheat-right"}, 0));
    MainController::OpenScene(SceneType::Home);
    EXPECT_TRUE(opens({"cheat-left", "cheat-center", "cheat-right"}, 0.8f));
}

TEST_F(OverlaysTest, TheBarsCloseBlockTouchesAndShowTheCircleOnlyForAWhile)
{
    BeginOpen();
    int done = 0;
    MainController::DoSceneTrasition(false, [] { FAIL() << "the latest request wins"; });
    Step(5);
    // This replaces the closing begun five frames earlier, whose callback must never run, and puts
    // the bars at 0 within the call.
    MainController::DoSceneTrasition(true, [&] { ++done; });
    EXPECT_EQ(BarHeight(), 0);

    MainController::DoSceneTrasition(false, [&] { ++done; });
    StepSeconds(0.25f);
    // The bars are 540 high when closed, so 270 is half way after 0.25 s.
    EXPECT_NEAR(BarHeight(), 270, 20);
    EXPECT_TRUE(Shown("blocker"));
    EXPECT_FALSE(MainModel::readyToCheckInternet);
    StepSeconds(1);
    // One call comes from the opening and one from this closing.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Shown("blocker") || Shown("fader"));
    // Counted from the closing, nothing shows at 1.25 s, the scene picture is up without the
    // spinner at 1.75 s, and all is gone by 6.75 s.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("fader/scene") && !Shown("fader/spinner"));
    StepSeconds(5);
    EXPECT_FALSE(Shown("fader"));
}

TEST_F(OverlaysTest, AClosingThatCutsAnOpeningShortCoversTheScreenAtOnce)
{
    Begin();
    MainController::DoSceneTrasition(true, {});
    // Five frames leave the opening unfinished, which is why this test starts with Begin and not
    // BeginOpen.
    Step(5);
    int done = 0;
    MainController::DoSceneTrasition(false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(BarHeight(), 540);
    EXPECT_EQ(The<UiRect>("transition/bottom").Size().y, 540);
}

TEST_F(OverlaysTest, TheCurtainTakesTheBarsPlace)
{
    RemoteConfig::useVMask = true;
    BeginOpen();
    EXPECT_FALSE(The<SceneTransition>().IsClose());
    EXPECT_EQ(The<Image>("curtain").color.a, 0);
    int done = 0;
    MainController::DoSceneTrasition(false, [&] { ++done; });
    StepSeconds(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(BarHeight(), 0);
    // With the curtain in use the bars stay at 0 even when closed, so bar height does not tell
    // whether the screen is covered.
    EXPECT_TRUE(The<SceneTransition>().IsClose());
    EXPECT_EQ(Named("curtain").LocalPosition().y, 0);
}

TEST_F(OverlaysTest, TheCurtainDucksTheMusicUntilItHasOpened)
{
    RemoteConfig::useVMask = true;
    Place("core/sound-manager");
    Begin();
    SoundManager::PlaySound(Assets::Get<SoundClip>("music/home"), true, true);
    MainController::DoSceneTrasition(false, {});
    StepSeconds(1);
    EXPECT_EQ(SoundManager::GetCurrentMusicVolume(), 0);
    MainController::DoSceneTrasition(true, {});
    StepSeconds(0.5f);
    // Half a second into the opening the music is still silent; it may return only once the
    // curtain is out of the way.
    EXPECT_EQ(SoundManager::GetCurrentMusicVolume(), 0);
    StepSeconds(2);
    EXPECT_EQ(SoundManager::GetCurrentMusicVolume(), 1);
}

TEST_F(OverlaysTest, ATeleportHappensBehindClosedBars)
{
    BeginOpen();
    float heightAtJump = 0;
    // The height is sampled inside the event, since checking after the steps would not show where
    // the bars stood at the jump.
    GameController::maskTeleClosedEvent.Add([&] { heightAtJump = BarHeight(); });
    GameController::Teleport({3, 4, 0});
    StepSeconds(1.2f);
    EXPECT_EQ(heightAtJump, 540);
    EXPECT_EQ(BarHeight(), 540);
    StepSeconds(0.6f);
    EXPECT_EQ(BarHeight(), 0);
    EXPECT_FALSE(Shown("blocker"));
}

TEST_F(OverlaysTest, EachCutsceneMoveReportsOnceAndEndsAtItsHeight)
{
    BeginOpen();
    int reports = 0;
    CutSceneController::nextActionEvent.Add([&] { ++reports; });
    const struct {
        bool isFull, finish;
        float height;
    } moves[] = {{false, false, 120}, {true, false, 120}, {false, true, 120},
                 {true, true, 540},   {true, true, 540},  {true, false, 120}};
    for (const auto& move : moves) {
        CutSceneController::DoCutSceneTransition(move.isFull, 2, move.finish);
        StepSeconds(1.3f);
        // Reading the count also resets it, so that each move is judged alone.
        EXPECT_EQ(std::exchange(reports, 0), 1);
        EXPECT_EQ(BarHeight(), move.height);
        EXPECT_EQ(The<SceneTransition>().IsClose(), move.height == 540);
    }
    GameController::maskSkipCutsceneClosedEvent.Add([] { CutSceneController::finishEvent.Raise(); });
    GameController::SkipCutscene();
    StepSeconds(1.8f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(BarHeight(), 0);
}

TEST_F(OverlaysTest, GoingOfflineFreezesTheGameAndComingBackKeepsAPause)
{
    BeginOpen();
    for (const bool paused : {false, true}) {
        Desktop::Get().platform.reachable = false;
        StepSeconds(5.1f);
        EXPECT_TRUE(Shown("internet/shade"));
        EXPECT_EQ(Clock::TimeScale(), 0);
        // The pause is set while the game is offline, so coming back must look at it and not
        // simply restore a scale of 1.
        MainModel::paused = paused;
        Desktop::Get().platform.reachable = true;
        StepSeconds(5.1f);
        EXPECT_FALSE(Shown("internet/shade"));
        EXPECT_EQ(Clock::TimeScale(), paused ? 0 : 1);
    }
}

TEST_F(OverlaysTest, ANewNoticeRestartsFromTheTopAndClearsTheLetterbox)
{
    BeginOpen();
    const float rest = Named("notice").LocalPosition().y;
    MainController::ShowNotice("first");
    StepSeconds(2);
    MainModel::inCutscene = true;
    MainController::ShowNotice("second");
    // Four seconds have passed since the first notice and two since the second. A notice is gone
    // after 3.2 s, so it is visible here only because the second one restarted the timing.
    StepSeconds(2);
    EXPECT_EQ(The<Label>("notice").Text(), "second");
    // In a cutscene the notice comes to rest 500 lower.
    EXPECT_EQ(Named("notice").LocalPosition().y, rest - 500);
    StepSeconds(1.2f);
    EXPECT_FALSE(Shown("notice"));
}

} // namespace
} // namespace kivra
