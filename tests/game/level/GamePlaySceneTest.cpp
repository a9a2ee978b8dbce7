/*
 * Tests how the level's HUD and its exits react to GameController events: interstitials on the way
 * out, hearts and hints at the start, pickups flying to their counters, the boss bar, cutscenes
 * and the health bar effect. A test starts a level, raises events through the static hubs and
 * steps time until the flights and slides have ended. The ads list and finishAd of the base class
 * stand between a quit and the root it opens, so an exit with an interstitial goes on when the
 * test calls finishAd.
 */
#include "game/level/hud/GamePlayScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/level/hud/HealthBarEffect.h"
#include "tests/game/level/InLevelTest.h"

namespace kivra {
namespace {

using enum QuitGameReason;
using testing::ElementsAre;

/// A boss that only stands there.
class StandingBoss final : public KVObjectInteractive {
    bool IsBoss() const override { return true; }
};
// Registering the type lets the level document of the boss bar test name it as the replacement for
// KVObjectInteractive.
REGISTER_COMPONENT(StandingBoss);

class GamePlaySceneTest : public InLevelTest {
protected:
    // Counts the images below the path whose picture key ends in the given suffix, so "#star"
    // matches whichever sheet the picture comes from. Each image there must have a picture,
    // because its key is read unconditionally.
    static int Lit(std::string_view path, std::string_view picture)
    {
        return std::ranges::count_if(Named(path).GetAllInChildren<Image>(),
                                     [&](const Ref<Image>& slot) { return slot->picture->Key().ends_with(picture); });
    }
};

TEST_F(GamePlaySceneTest, EachWayOutAsksForItsInterstitialAndOpensItsRoot)
{
    struct Case {
        QuitGameReason reason;
        bool testAds, atDoor;
        std::string skin, ad;
        SceneType next;
    };
    Start();
    // The mask closes at once and the root stays, so that one level serves every case.
    std::vector<SceneType> opened;
    MainController::sceneTransitionEvent.Clear();
    MainController::sceneTransitionEvent.Add([](bool, const Callback& onDone) { onDone(); });
    MainController::openSceneEvent.Clear();
    MainController::openSceneEvent.Add([&](SceneType root) { opened.push_back(root); });
    RemoteConfig::showIntersNextLevel = false;

    // An empty ad means that the root opens without asking for one, and a trailing "!" that the
    // request ignores the time gate. A win shows how the columns combine: without testAds there is
    // no ad, with it "win_level", with atDoor as well "win_level!", and a skin won suppresses the
    // ad again.
    for (const Case& c : std::vector<Case>{
             {Back, false, true, "", "back_home", SceneType::Home},
             {Fail, true, true, "", "", SceneType::Home},
             {Win, false, false, "", "", SceneType::Home},
             {Win, true, false, "", "win_level", SceneType::Home},
             {Win, true, true, "", "win_level!", SceneType::Home},
             {Win, true, false, "2", "", SceneType::Home},
             {QuitGameReason::Restart, true, true, "", "restart_level", SceneType::Game},
             {Skip, true, false, "", "", SceneType::Game},
             {NextLevel, false, true, "", "", SceneType::Game},
             {NextLevel, true, true, "", "next_level!", SceneType::Game},
         }) {
        SCOPED_TRACE(EnumName(c.reason) + " " + c.ad);
        ads.clear();
        opened.clear();
        RemoteConfig::ShowInterTest = c.testAds;
        GameController::IsShowInterAtHomeDoor = c.atDoor;
        MainModel::levelResult->skin = c.skin;
        GameController::Quit(c.reason, true);
        // A second quit for the same reason must change nothing: the checks below allow one ad at
        // most and exactly one root.
        GameController::Quit(c.reason, false);
        if (!c.ad.empty()) {
            ASSERT_THAT(ads, ElementsAre(c.ad));
            // The root has to wait for the ad, so nothing may be opened before finishAd runs the
            // callback that came with the request.
            EXPECT_THAT(opened, ElementsAre());
            finishAd();
        }
        EXPECT_THAT(opened, ElementsAre(c.next));
        // The flag is used up by the quit even where no ad was shown, as in the Fail case, so it
        // cannot leak into the next exit.
        EXPECT_FALSE(GameController::IsShowInterAtHomeDoor);
    }

    // A waiting daily reward spares the winner the interstitial.
    Preferences::DeleteKey("daily-rewards-count");
    ads.clear();
    GameController::Quit(Win, true);
    EXPECT_THAT(ads, ElementsAre());

    GameController::ShowInterstitial.Clear();
    GameController::Quit(QuitGameReason::Restart, true);
    // The last case of the table left one root in the list, the win above added the second, and
    // this restart the third. Without a listener for interstitials the exit must go straight on,
    // as no callback would ever arrive.
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(GamePlaySceneTest, TheFirstLevelGrantsItsHeartsOnceAndTheBambooIfAskedTo)
{
    // The remote values have to be in place before the level starts, since its first start is what
    // hands out the hearts.
    UseRemoteValues(R"({"NUM_DEFAULT_HEART": 7, "USE_BAMBOO": true})");
    Start(0);
    EXPECT_EQ(Text("lb-heart-value"), "7");
    EXPECT_EQ(MainModel::currentWeapon, "wp1");
    EXPECT_FALSE(Named("hud/pause").Active());
    MainModel::UpdateHeart(-2);
    Play(0, 0);
    // Two of the seven hearts are spent and the first level is played again: 5 shows that the
    // grant was not repeated.
    EXPECT_EQ(Text("lb-heart-value"), "5");
}

TEST_F(GamePlaySceneTest, TheUpgradeHintComesWhileANodeCanBeBoughtAndNotForAFinishedTree)
{
    Start();
    ConfigLoader::SetWorldLevel(24);
    ConfigLoader::SetMapLevel(0);
    ASSERT_GE(ConfigLoader::GetCurrentTotalLevel(), 190);
    // The normal nodes are the same in both runs, so the 38th special node alone decides: with 37
    // the hint shows, with 38 the tree is finished and the hint stays away.
    for (const int specials : {37, 38}) {
        MainModel::evolveNormalAmount = 114;
        MainModel::evolveSpecialAmount = specials;
        Start();
        EXPECT_EQ(Named("hud/pause/hint").Active(), specials < 38) << specials << " special nodes";
    }
}

TEST_F(GamePlaySceneTest, TheCardShopDoesNotFollowThePlayerOutOfTheLevel)
{
    ConfigLoader::SetMapLevel(1);
    // Start would mark the card shop as already seen for this level, so the level is launched
    // without it and the shop remains due when the player quits.
    Launch();
    ASSERT_TRUE(StepUntil([] { return MainModel::gameInfo != nullptr; }));
    // The quit comes shortly after the run has been set up, while the shop is still to open, and
    // it must not turn up over the home screen.
    StepSeconds(0.9f);
    GameController::QuitLevel();
    WaitForRoot(SceneType::Home);
    EXPECT_FALSE(IsOpen(PopupType::ShopIngame));
}

TEST_F(GamePlaySceneTest, PickupsFlyToTheirCountersAndLeaveNothingBehind)
{
    Start();
    // Flying pictures are images below the HUD as well, so the same count before and after proves
    // that each flight removed its own.
    const auto hudSize = [] { return Named("hud").GetAllInChildren<Image>().size(); };
    const auto before = hudSize();
    const Vec3 here = Hero().Position();
    // One star more than the three that end up lit, so the surplus one must land without upsetting
    // the row.
    for (int star = 0; star < 4; ++star)
        GameController::UpdatePoint(1, here, 1);
    GameController::UpdateHeart(1, here);
    GameController::UpdateKeyTreasure(2, here, -1);
    GameController::UpdateCoin(3);
    GameController::UpdatePieceOfItem(2, here, ObjectAdsType::BamBooPiece);
    StepSeconds(0.3f);
    GameController::UpdateCoin(1);
    // After 0.3 seconds the pickups are still on their way, and a counter changes on arrival: no
    // star is lit and the hearts still read 3.
    EXPECT_EQ(Lit("hero-panel/points/points", "#star"), 0);
    EXPECT_EQ(Text("lb-heart-value"), "3");
    EXPECT_TRUE(MainModel::isShardAnimating);

    StepSeconds(4);
    EXPECT_EQ(Lit("hero-panel/points/points", "#star"), 3);
    EXPECT_EQ(Lit("treasure-keys/keys", "#key"), 2);
    EXPECT_EQ(Text("lb-heart-value"), "4");
    EXPECT_EQ(Text("hud/coins/text"), "20");
    EXPECT_FALSE(MainModel::isShardAnimating);

    // The number is the value the counter ends on and not an amount to add: the hearts go from 4
    // to 9, not to 13.
    The<GamePlayScene>().Run(The<GamePlayScene>().CreateHeart(9, here));
    StepSeconds(4);
    EXPECT_EQ(Text("lb-heart-value"), "9");
    EXPECT_EQ(hudSize(), before);
}

TEST_F(GamePlaySceneTest, ACoinBurstDrawsAtMostTenAndOneAtATime)
{
    Start();
    const int before = Named("hud/coins").ChildCount();
    const auto flying = [&] { return Named("hud/coins").ChildCount() - before; };
    GameController::GetCoinAdsIngame(0, Vec3());
    GameController::GetCoinAdsIngame(5, std::nullopt);
    GameController::UpdatePieceOfItem(1, std::nullopt, ObjectAdsType::BamBooPiece);
    // Neither a burst of zero coins nor a pickup without a position may start a flight, and the
    // shard flag must not be left set by one that never begins.
    EXPECT_EQ(flying(), 0);
    EXPECT_FALSE(MainModel::isShardAnimating);
    GameController::GetCoinAdsIngame(25, Hero().Position());
    StepSeconds(0.5f);
    GameController::GetCoinAdsIngame(25, Hero().Position());
    StepSeconds(0.5f);
    // The burst of 25 is drawn with ten coins, and the second request is dropped because the first
    // is still in the air. Once that has landed, a burst of three is drawn in full.
    EXPECT_EQ(flying(), 10);
    StepSeconds(3);
    GameController::GetCoinAdsIngame(3, Hero().Position());
    StepSeconds(0.5f);
    EXPECT_EQ(flying(), 3);
}

TEST_F(GamePlaySceneTest, LeavingInMidFlightStopsTheCoinSoundAndFreesTheHomeScreen)
{
    Start();
    GameController::GetCoinAdsIngame(10, Vec3());
    GameController::UpdatePieceOfItem(9, Vec3(), ObjectAdsType::MonkZankoPiece);
    const Ref<SoundSource> shower = World::FindAll<SoundSource>().back();
    MainController::OpenScene(SceneType::Home);
    WaitForRoot(SceneType::Home);
    // The reference turns false once the sound source is destroyed, so this shows that the coin
    // sound did not outlive its level.
    EXPECT_FALSE(shower);
    // The flag is static and outlives the scene, so leaving in mid-flight has to clear it although
    // the shards never arrived.
    EXPECT_FALSE(MainModel::isShardAnimating);
}

TEST_F(GamePlaySceneTest, TheBossBarSumsItsBossesAndLeavesWithTheLast)
{
    Start(2, R"(
objects:
  - {extends: monsters/hittable, vars: {rig: rigs/bone-pig}, name: big, at: [20, 2], StandingBoss: {replaces: KVObjectInteractive, maxHP: 100}}
  - {extends: monsters/hittable, vars: {rig: rigs/bone-pig}, name: small, at: [24, 2], StandingBoss: {replaces: KVObjectInteractive, maxHP: 50}}
)");
    const auto& bar = The<Slider>("hud/boss");
    // Asks the bar to refresh, gives it two seconds to slide and returns its height: 0 while it is
    // shown, 200 once it has left.
    const auto settle = [&] {
        GameController::UpdateBossHp(0, 0);
        StepSeconds(2);
        return bar.Get<UiRect>()->AnchoredPosition().y;
    };
    const float big = The<StandingBoss>("big").maxHP;
    // Both values are read before a boss is destroyed. The destroyed one stays in the total, so
    // with 100 and 50 the bar would stand at 100 / 150, about 0.667.
    const float total = big + The<StandingBoss>("small").maxHP;
    GameController::BossAppear();
    EXPECT_FALSE(Named("hud/boosts").Active());
    Named("small").DestroyNow();
    EXPECT_NEAR(settle(), 0, 0.01);
    EXPECT_NEAR(bar.Value(), big / total, 0.001);

    Named("big").DestroyNow();
    GameController::BossDead();
    EXPECT_NEAR(settle(), 200, 0.01);
    EXPECT_TRUE(Named("hud/boosts").Active());
    MainModel::levelResult.reset();
    // There is no level result any more, and the call only has to return without touching it.
    GameController::BossDead();
}

TEST_F(GamePlaySceneTest, ACutsceneHidesTheHudAndOnlyWhatBelongsComesBack)
{
    Start();
    // There is no boss in this level to sum up, yet the bar must still read 1 at the end.
    GameController::UpdateBossHp(0, 0);
    // The level played is 1, below this threshold, so the pause button must stay hidden when the
    // rest of the HUD returns.
    RemoteConfig::levelShowButtonPause = 3;
    CutSceneController::transitionEvent.Raise(false, 1, false);
    EXPECT_FALSE(Named("hero-panel").Active());
    GameController::ActivateUI(true);
    StepSeconds(1);
    EXPECT_TRUE(Named("hero-panel").Active());
    EXPECT_FALSE(Named("hud/pause").Active());
    EXPECT_FALSE(Named("level-health").Active());
    EXPECT_EQ(The<Slider>("hud/boss").Value(), 1);
}

TEST_F(GamePlaySceneTest, TheHealthBarEffectCountsUpByOneUpgrade)
{
    Load(R"(
HealthBarEffect: {currentText: ./current, maxText: ./max, textEff: ./gain, bar: ./bar}
children: {current: ui/label, max: ui/label, gain: ui/label, bar: ui/image})");
    KVGameModel::m_hp = 50;
    KVGameModel::max_hp = 200;
    bool done = false;
    The<HealthBarEffect>().HealthBarAnimation({}, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // One upgrade adds 50 to both figures, 50/200 becoming 100/250. The bar is expected at 50 /
    // 200 = 0.25, the share before the upgrade.
    EXPECT_EQ(Text("current") + Text("max"), "100/250");
    EXPECT_EQ(The<Image>("bar").fillAmount, 0.25f);
}

} // namespace
} // namespace kivra
