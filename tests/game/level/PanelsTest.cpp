/*
 * Checks the popups over a level, mostly pause, revive and the card shop, and how they share the
 * time scale, the input and the change of scene. Pause freezes the game clock, so whatever opens,
 * closes or loads a root has to work while time stands still and leave it running afterwards.
 * Tests act through keys, taps and MainController calls, or through Do, which sends text commands
 * to the driver and returns its state. Ads stay unanswered until a test calls finishAd.
 */
#include "engine/ui/Canvas.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/boosts/ShopItem.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/game/level/InLevelTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class PanelsTest : public InLevelTest {
protected:
    void Pause()
    {
        Press(Key::Escape);
        // The key only asks for the panel; the game counts as paused once time has stopped.
        ASSERT_TRUE(StepUntil([] { return Clock::TimeScale() == 0; }));
    }

    void Kill()
    {
        // Any immunity has to be lifted first, or the hit might not count.
        KVGameController::UpdatePlayerImmunity(false, false, false);
        KVGameController::HitPlayer({.damage = 9999, .attacker = Level()});
    }

    void DieWithoutHearts()
    {
        // The hearts are emptied before the hit, because a heart left over would bring the hero
        // back without the offer.
        MainModel::totalHeart = 0;
        Kill();
        ASSERT_TRUE(StepUntil([&] { return IsOpen(PopupType::ReviveKivra); }));
        // Lets the panel finish opening before a test taps its buttons.
        StepSeconds(0.5f);
    }

    /// The hero is alive and can be steered, and nothing covers the level.
    bool Back() const
    {
        return KVGameModel::hp() == KVGameModel::max_hp && GetDriver().InputLive() && Clock::TimeScale() == 1 &&
               GetDriver().State()["popups"].Items().empty();
    }
};

TEST_F(PanelsTest, PauseStopsTimeSavesTheSwitchesAndResumes)
{
    Start();
    Pause();
    Tap("frame/music");
    Tap("frame/evolve");
    Press(Key::Escape); // answers only the question
    StepSeconds(0.5f);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
    EXPECT_TRUE(MainModel::paused);

    Press(Key::Escape);
    StepSeconds(1.5f);
    EXPECT_FALSE(IsOpen(PopupType::Pause));
    EXPECT_FALSE(MainModel::paused);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(PanelsTest, PauseRestartsSkipsForAVideoAndLeadsHome)
{
    Start();
    GameController::UpdateCoin(4);
    Pause();
    Tap("frame/restart");
    StepSeconds(2);
    WaitForInput();
    EXPECT_EQ(Text("hud/coins/text"), "0");

    Pause();
    Tap("frame/skip");
    // Asking for the skip does not advance the level yet; that happens when the video has been
    // watched.
    EXPECT_EQ(ConfigLoader::mapLevel(), 1);
    RemoteConfig::levelBackToMain = 1;
    finishAd();
    WaitForRoot(SceneType::Home);
    EXPECT_EQ(ConfigLoader::mapLevel(), 2);

    BuffManager::currentLevel = 2;
    Play(0, 1);
    Pause();
    Tap("frame/home");
    // The list still holds the placement of the skip, so back() has an element to read before the
    // new request arrives.
    ASSERT_TRUE(StepUntil([&] { return ads.back() == "back_home"; }));
    finishAd();
    WaitForRoot(SceneType::Home);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(PanelsTest, NoPauseOpensFromADeathUntilTheHeroIsBack)
{
    // A heart restarts the level behind the mask; with a checkpoint the hero revives there instead.
    for (const bool checkpoint : {false, true}) {
        Start();
        MainModel::totalHeart = 1;
        if (checkpoint)
            GameController::SavePoint({10, 2});
        Kill();
        int pauses = 0;
        EXPECT_TRUE(StepUntil([&] {
            // Read before the key is pressed again, so each press is judged on the following
            // frame. The sum is the number of frames on which a pause was open.
            pauses += IsOpen(PopupType::Pause);
            Press(Key::Escape);
            return KVGameModel::hp() == KVGameModel::max_hp && GetDriver().InputLive();
        }));
        EXPECT_EQ(pauses, 0) << "checkpoint " << checkpoint;
        // Pausing must work again as soon as the hero is back, so the block does not outlast the
        // death.
        Pause();
        Press(Key::Escape);
        ASSERT_TRUE(StepUntil([&] { return Back(); }));
    }
}

TEST_F(PanelsTest, NoPauseOpensFromAQuitUntilTheNextRootIsReady)
{
    // A restart from the panel; and a quit while a heart flies the hero back, which revives him on the way out. The
    // mask covers the pause button then, so the pause is asked for as the button does.
    for (const bool revival : {false, true}) {
        SCOPED_TRACE(revival ? "revival" : "restart");
        Start();
        if (revival) {
            MainModel::totalHeart = 1;
            GameController::SavePoint({10, 2});
            bool flying = false;
            GameController::buffHeartEvent.Add([&] { flying = true; });
            Kill();
            ASSERT_TRUE(StepUntil([&] { return flying; }));
            // The quit has to fall within the flight of the heart, after it was announced and
            // before the hero stands again.
            StepSeconds(2);
            GameController::QuitLevel();
        } else {
            Pause();
            Tap("frame/restart");
            // The restart was tapped on the pause panel itself, which must be gone before the
            // count of open pauses begins.
            ASSERT_TRUE(StepUntil([&] { return !IsOpen(PopupType::Pause); }));
        }
        int pauses = 0;
        bool revived = false;
        EXPECT_TRUE(StepUntil([&] {
            pauses += IsOpen(PopupType::Pause);
            revived = revived || KVGameModel::hp() > 0;
            MainController::OpenPopup(PopupType::Pause, true);
            // Takes the callback out before running it, so each ad is answered once. Without an
            // answer the exit would wait for its ad and no root would become ready.
            if (const Callback watched = std::exchange(finishAd, {}))
                watched();
            return GetDriver().ReadyRoot().has_value();
        }));
        EXPECT_EQ(pauses, 0);
        EXPECT_TRUE(revived);
    }
}

TEST_F(PanelsTest, APopupGoesWithTheRootItWasOpenedOn)
{
    Start();
    Tap("hud/pause");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(PopupType::Pause); }));
    MainController::OpenScene(SceneType::Home);
    WaitForRoot(SceneType::Home);
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(PopupType::Pause));
    // The root was left while the game was frozen, so the popup that goes with it must also give
    // back the time scale and the paused flag.
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(MainModel::paused);

    // One open and one waiting in line: neither shows in the level that follows.
    MainController::OpenPopup(PopupType::HeartStore, true);
    MainController::OpenPopup(PopupType::Evolve, true);
    MainController::PlayGame(0, 1, PlayMode::Normal);
    WaitForInput();
    StepSeconds(1);
    EXPECT_TRUE(Back());
    EXPECT_FALSE(Named("popups/backdrop").Active());
    // A pause opens only if nothing is left over from the popups of the home screen, neither an
    // open one nor one in line.
    Pause();
}

TEST_F(PanelsTest, ATeleportTakenAsThePauseOpensEndsBeforeTheFreeze)
{
    Start(1, "objects: [{extends: objects/teleport, at: [6, 2]}]");
    Hold(Key::Right);
    Step(2);
    Press(Key::Escape);
    StepSeconds(2);
    Release(Key::Right);
    // The hero started left of the teleport at 6, so being past 9 means that he came out on the
    // other side. A mask without height is fully open: the transition finished before time
    // stopped.
    EXPECT_GT(Hero().Position().x, 9);
    EXPECT_EQ(The<UiRect>("transition/top").Size().y, 0);
    EXPECT_EQ(Clock::TimeScale(), 0);
    Press(Key::Escape);
    EXPECT_TRUE(StepUntil([&] { return Back(); }));
}

TEST_F(PanelsTest, ALevelAskedForUnderThePausesFreezeArrives)
{
    Boot();
    Do("wait ready");
    Do("tap pause");
    ASSERT_EQ(Do("step 60")["timeScale"], Value(0));
    Do("play 0 1");
    // Waits for the old level to go first, since the next wait could otherwise be satisfied by the
    // root that is still there.
    Do("wait ready false");
    const Value state = Do("wait ready");
    EXPECT_EQ(state["level"], Value(1));
    EXPECT_TRUE(state["popups"].Items().empty());
    EXPECT_EQ(The<UiRect>("transition/top").Size().y, 0);
    // Sixty steps must move game time by about one second, which proves that the freeze did not
    // follow into the new level.
    EXPECT_NEAR(Do("step 60")["time"].AsNumber() - state["time"].AsNumber(), 1, 0.01);
}

TEST_F(PanelsTest, TheCardPopupsAnswerOverAPausedGame)
{
    // From left to right.
    const auto cardsOnTable = [] {
        std::vector<const SceneObject*> cards;
        for (const Ref<ShopItem>& card : World::FindAll<ShopItem>()) {
            // Cards that are still fading or already dealt away are not on the table, so only
            // active ones at full opacity count.
            if (card->Object().Active() && card->Get<FadeGroup>()->alpha == 1)
                cards.push_back(&card->Object());
        }
        std::ranges::sort(cards, {}, [](const SceneObject* card) { return card->Position().x; });
        return cards;
    };
    // In a level through its pause button; at home only a command opens the panel.
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "level");
        if (home) {
            GoHome();
            MainController::OpenPopup(PopupType::Pause, true);
        } else {
            Boot();
            Do("wait ready");
            Do("tap pause");
        }
        ASSERT_EQ(Do("step 60")["timeScale"], Value(0));
        Do("popup ResetItem");
        Do("step 120");
        const auto firstHand = cardsOnTable();
        EXPECT_EQ(firstHand.size(), 3u);
        Do("tap redeal");
        Do("step 60");
        const auto secondHand = cardsOnTable();
        EXPECT_EQ(secondHand.size(), 3u);
        // The comparison is by object: no card of the first hand may lie in the second.
        EXPECT_TRUE(std::ranges::find_first_of(secondHand, firstHand) == secondHand.end());

        Do("tap back");
        Do("step 60");
        Do("tap give-up");
        const Value state = Do("step 60");
        EXPECT_FALSE(World::FindByName("reset-item"));
        EXPECT_EQ(ToJson(state["popups"]), R"(["Pause"])");

        // Too few coins for a slot: the offer of coins comes up and goes again.
        Do("popup GetMoreItem");
        Do("step 60");
        Do("tap get-more-item/panel/buy");
        Do("step 60");
        ASSERT_TRUE(Named("get-more-item/offer").Active());
        EXPECT_EQ(Named("get-more-item/offer").LocalScale().x, 1);
        Do("tap get-more-item/offer/close");
        Do("step 60");
        EXPECT_FALSE(Named("get-more-item/offer").Active());
        Do("tap get-more-item/panel/close");
        Do("step 60");
        EXPECT_FALSE(World::FindByName("get-more-item"));

        // With the coins and the free slots full, the lock of the slot bought flies off and the popup closes.
        BuffManager::RemoveAllShopItem();
        for (const ItemType kind : {ItemType::BubbleShield, ItemType::X5Coins, ItemType::FulltimeMagnet})
            BuffManager::AddBuff(*ConfigLoader::shopItemConfig->GetShopItem(kind));
        const int coins = MainModel::totalCoin;
        // Adds exactly the price to what the player had, so the total after the purchase must
        // equal the one noted above.
        MainController::UpdateCoin(RemoteConfig::setUpCoinsUnlock);
        Do("popup GetMoreItem");
        Do("step 60");
        Do("tap get-more-item/panel/buy");
        EXPECT_EQ(ToJson(Do("step 180")["popups"]), R"(["Pause"])");
        EXPECT_EQ(MainModel::totalCoin, coins);
        BuffManager::justWatchAds = false; // the next card taken would spend the slot

        // Two cards held: each pick deals the next hand, until two are held again; in a level it then restarts.
        BuffManager::RemoveAllShopItem();
        for (const ItemType kind : {ItemType::BubbleShield, ItemType::X5Coins})
            BuffManager::AddBuff(*ConfigLoader::shopItemConfig->GetShopItem(kind));
        // Kept to tell a restart from a mere closing: the reference turns false when the level's
        // hero is destroyed.
        const Ref<SceneObject> hero = Driver::Hero();
        Do("popup ResetItem");
        Do("step 120");
        int hands = 0;
        // The limit of eight hands ends the loop should the popup never close, and the check after
        // it then fails.
        for (; hands < 8 && World::FindByName("reset-item"); ++hands) {
            const auto hand = cardsOnTable();
            ASSERT_EQ(hand.size(), 3u);
            Tap(*hand.front());
            Do("step 150");
        }
        EXPECT_GE(hands, 2);
        EXPECT_FALSE(World::FindByName("reset-item"));
        if (home) {
            // At home there is no level to restart, so the pause panel is still open and has to be
            // closed by key.
            Press(Key::Escape);
        } else {
            EXPECT_TRUE(StepUntil([&] { return !hero; }));
            Do("wait ready");
        }
        EXPECT_TRUE(
            StepUntil([&] { return Clock::TimeScale() == 1 && GetDriver().State()["popups"].Items().empty(); }));
    }
}

TEST_F(PanelsTest, AnIgnoredOfferFailsTheLevelAfterTenSeconds)
{
    Start();
    DieWithoutHearts();
    // With the half second stepped after the panel opened this makes 9.7 seconds, just short of
    // the limit. The next half second crosses it, and the recorded map level shows that the level
    // has failed.
    StepSeconds(9.2f);
    EXPECT_TRUE(IsOpen(PopupType::ReviveKivra));
    ASSERT_TRUE(StepUntil([] { return MainModel::levelResult->mapLevel == 1; }, 0.5f));
    Press(Key::Return); // too late, while the panel shrinks
    WaitForRoot(SceneType::Home);
    EXPECT_THAT(ads, ElementsAre());
}

TEST_F(PanelsTest, AWatchedVideoRevivesAtTheSavePointAndClosingGivesUp)
{
    Start();
    GameController::SavePoint({10, 2});
    DieWithoutHearts();
    Tap("frame/revive");
    // Longer than the ten seconds of the offer: while the video is pending the countdown must not
    // fail the level.
    StepSeconds(11);
    ASSERT_THAT(ads, ElementsAre("revive"));
    finishAd();
    ASSERT_TRUE(StepUntil([] { return KVGameModel::hp() == KVGameModel::max_hp; }, 3.2f));
    StepSeconds(1);
    // The save point was set at 10, away from the start of the level, so the position shows which
    // of the two was used.
    EXPECT_NEAR(Hero().Position().x, 10, 0.1);

    DieWithoutHearts();
    Tap("frame/close");
    WaitForRoot(SceneType::Home);
    EXPECT_FALSE(IsOpen(PopupType::ReviveKivra));
}

} // namespace
} // namespace kivra
