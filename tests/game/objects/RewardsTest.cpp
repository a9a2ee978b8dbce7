/*
 * Touches each kind of reward in a running level, ends its video and checks what is asked for,
 * paid and logged. A test places an object with Add, which keeps the hero away and clears the
 * records, and then calls Claim to touch it and finish the video. Requested videos collect in ads,
 * finishAd ends the current one, and the Journal holds the events that the payment raised. Since
 * one level serves a whole test, skins, weapons, cards and coins carry over from one round to the
 * next.
 */
#include "device/NativeAdHolder.h"
#include "engine/render/Sprite.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/config/ItemConfigs.h"
#include "game/enemies/older/ObjectBase.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/objects/rewards/PowerObjects.h"
#include "game/services/ads/AdsManager.h"
#include "tests/game/level/InLevelTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An enemy that lets the gold potion take it.
class GildableEnemy final : public ObjectBase {
    bool Transform() override { return true; }
};
// Makes the class known by name, so that level text can attach it to an object as the golden
// circle test does.
REGISTER_COMPONENT(GildableEnemy);

// Shared set-up for the reward tests. The two places are 8 units apart, so an object at the spot
// is not touched until a test moves the hero there.
class RewardsTest : public InLevelTest {
protected:
    static constexpr Vec2 kAway{4, 2};
    static constexpr Vec2 kSpot{12, 2};

    // The level is started here, so each test body begins with a hero and a level to place objects
    // in.
    RewardsTest() { Start(); }

    /// Places an object where a hero standing on `kSpot` touches it with body and feet.
    Ref<SceneObject> Add(std::string_view key, std::string_view more = "", float height = 0.6f)
    {
        // The hero leaves first, or an object placed in a second round would appear right on top
        // of it and be claimed at once.
        MoveHero(kAway);
        ads.clear();
        const auto object = Load(
            fmt::format("{{extends: objects/{}, at: [{}, {}], {}}}", key, kSpot.x, kSpot.y + height, more), Level());
        Step(5);
        // Throws away what loading the object has logged, so later counts cover the touch and the
        // payment alone.
        Journal::Take();
        return object;
    }
    static void MoveHero(Vec2 position)
    {
        Hero().SetPosition(position);
        Step(3);
    }
    /// Touches it and watches the video, whose end is even reported twice.
    void Claim()
    {
        MoveHero(kSpot);
        // Without a pending video there is nothing to call. A failed assertion leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(finishAd);
        finishAd();
        // The second report must have no effect; the tests that expect exactly one payment rely on
        // this.
        finishAd();
        StepSeconds(0.6f);
    }
    /// How often an analytics event whose name starts so was logged.
    static int Tracked(std::string_view name)
    {
        // The name is checked before the argument is read, since other entries need not have one.
        // Matching by prefix means that longer event names count too.
        return static_cast<int>(std::ranges::count_if(Journal::Entries(), [&](const Journal::Entry& entry) {
            return entry.name == "Analytics.LogEvent" && FromValue<std::string>(entry.args.at(0))->starts_with(name);
        }));
    }
};

TEST_F(RewardsTest, EachObjectAsksForItsVideoAndPaysOnce)
{
    // One row for each object and variant: its extra vars, the placement its video is asked for
    // under, the analytics event and the game event that pays.
    struct Case {
        const char *key, *vars, *placement, *tracked, *paid;
    };
    const Case cases[] = {
        {"reward-heart", "", "ingame-live", "WATCH_AD_INGAME_LIVE", "updateHeartEvent"},
        {"reward-coins", "", "ingame-coin", "WATCH_AD_INGAME_COIN", "getCoinAdsEvent"},
        {"reward-magnet", "", "ingame-magnet", "WATCH_AD_INGAME_MAGNET", "activeMagnetEvent"},
        {"reward-shard", "kind: MonkZankoPiece", "ad-skin-shard", "WATCH_AD_SKIN_SHARD", "OnCollectedShardItem"},
        {"reward-rare-shard", "", "ad-weapon-shard", "WATCH_AD_WEAPON_SHARD", "OnCollectedShardItem"},
        {"reward-pet", "pet: FlameDragon", "ingame_pet", "WATCH_AD_INGAME_PET", "createPetEvent"},
        {"gold-potion", "", "ingame_gold_potion", "WATCH_AD_INGAME_GOLD_POTION", "eatItemEvent"},
        {"fleeing-reward", "", "ingame-live", "WATCH_AD_INGAME_LIVE", "updateHeartEvent"},
        {"fleeing-reward", "kind: Teleport", "ingame_coin_teleport", "WATCH_AD_INGAME_COIN_TELEPORT", "teleportEvent"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.placement);
        const auto object = Add(each.key, fmt::format("vars: {{{}}}", each.vars));
        Claim();
        EXPECT_THAT(ads, ElementsAre(each.placement));
        // The handle turns false when the object is destroyed, so this waits for the reward to
        // remove itself after paying.
        EXPECT_TRUE(StepUntil([&] { return !object; }, 3));
        EXPECT_EQ(Journal::Count(each.paid), 1);
        EXPECT_EQ(Tracked(each.tracked), 1);
    }
}

TEST_F(RewardsTest, FreeCoinsArePaidOnTouchOnceAndShownInFives)
{
    for (const char* key : {"reward-coins", "fleeing-reward"}) {
        const auto bubble = Add(key, "vars: {kind: Coin, quantity: 3, free: true}");
        // The label shows five times the quantity, 3 * 5 = 15, while the level's coin count goes
        // up by the plain 3.
        EXPECT_EQ(bubble->Find("amount")->Get<Label>()->Text(), "+15");
        EXPECT_EQ(bubble->Find("wings")->Get<Skeleton>()->Animation(), "Free-form");
        EXPECT_FALSE(bubble->Find("video")->Active() || bubble->Find("token")->Active());
        const int coins = MainModel::gameInfo->levelCoin;
        MoveHero(kSpot);
        EXPECT_FALSE(bubble);
        EXPECT_EQ(MainModel::gameInfo->levelCoin, coins + 3);
        EXPECT_THAT(ads, IsEmpty());
    }
}

TEST_F(RewardsTest, AnUnwatchedVideoLeavesTheBubbleAndALateOnePaysNothing)
{
    const auto bubble = Add("reward-heart");
    // Touching, leaving and touching again asks for a video twice, because the first one was never
    // finished.
    for (const Vec2 place : {kSpot, kAway, kSpot})
        MoveHero(place);
    EXPECT_EQ(ads.size(), 2u);
    // The bubble is gone before its video ends, so the late report must neither pay nor reach into
    // a destroyed object.
    bubble->DestroyNow();
    finishAd();
    StepSeconds(1);
    EXPECT_EQ(Journal::Count("updateHeartEvent"), 0);
}

TEST_F(RewardsTest, TheRemoteListDecidesWhichKindsAppear)
{
    // Entries have to match exactly: the leading space in the second and the small letter in the
    // third keep the pet and the combo hidden.
    RemoteConfig::typesRewardIngame = {"Default", " Pet", "combo"};
    EXPECT_TRUE(Add("reward-heart")->Active());
    for (const char* key : {"reward-pet", "try-weapon", "try-combo"})
        EXPECT_FALSE(Add(key)->Active()) << key;
    // Without the component that checks the list, the pet appears although its kind does not
    // match, whereas the combo below stays hidden even with its kind listed.
    EXPECT_TRUE(Add("reward-pet", "ObjectRewardAdType: null")->Active());
    RemoteConfig::typesRewardIngame = {"Combo"};
    EXPECT_FALSE(Add("try-combo", "ObjectRewardAdType: null")->Active());
}

TEST_F(RewardsTest, APetThatIsHeldIsNotGivenAgain)
{
    // The pet from the first round is still held in the second. That bubble is used up just the
    // same, but no second icon is announced.
    for (const int icons : {1, 0}) {
        const auto bubble = Add("reward-pet", "vars: {free: true}");
        MoveHero(kSpot);
        EXPECT_FALSE(bubble);
        EXPECT_TRUE(BuffManager::HasBuff(ItemType::PetKivraScout));
        EXPECT_EQ(Journal::Count("displayIconInGameSceneEvent"), icons);
    }
}

TEST_F(RewardsTest, APetCardShowsItsIconOnlyWhileAtMostSixCardsAreHeld)
{
    for (const size_t held : {5u, 6u}) {
        SCOPED_TRACE(held);
        // Fills the list with copies of one card that is not the pet, so the new card is the sixth
        // in the first round and the seventh in the second. Both are added, but the seventh gets
        // no icon.
        BuffManager::currentBuff.assign(held, ConfigLoader::shopItemConfig->GetShopItem(ItemType::X5Coins));
        const auto bubble = Add("reward-pet", "vars: {pet: FlameDragon, free: true}");
        MoveHero(kSpot);
        EXPECT_FALSE(bubble);
        EXPECT_EQ(BuffManager::currentBuff.size(), held + 1);
        EXPECT_EQ(Journal::Count("displayIconInGameSceneEvent"), held < 6 ? 1 : 0);
    }
}

TEST_F(RewardsTest, FiguresLendTheirSkinAndWeapon)
{
    Add("try-skin");
    Claim();
    EXPECT_THAT(ads, ElementsAre("ingame_try_skin"));
    EXPECT_EQ(MainModel::CurrentSkin(), "2");
    EXPECT_EQ(Journal::Count("resumePlayerEvent"), 1);

    const auto figure = Add("try-weapon", "vars: {weapon: Mace}");
    EXPECT_THAT(figure->Find("figure")->Get<Skeleton>()->Skins(), ElementsAre("wp3"));
    // The flag is set beforehand to show that taking a weapon from a figure clears it.
    MainModel::tryWeaponFromBag = true;
    Claim();
    EXPECT_THAT(ads, ElementsAre("ingame_try_weapon"));
    EXPECT_EQ(MainModel::CurrentWeapon(), "wp3");
    EXPECT_FALSE(MainModel::tryWeaponFromBag);

    // With keep set the hero ends up with skin 1 and the sword, although the component names skin
    // 3 and the mace. The level result has to record the same pair.
    const auto combo = Add("try-combo", "vars: {keep: true}, ObjectAdsComboKivra: {m_skinID: 3, m_weapon: Mace}");
    StepSeconds(3);
    EXPECT_EQ(combo->Find("figure")->Get<Skeleton>()->Animation(), "attack_weapon1_1");
    Claim();
    EXPECT_THAT(ads, ElementsAre("ingame_try_combo"));
    EXPECT_EQ(MainModel::CurrentSkin(), "1");
    EXPECT_EQ(MainModel::CurrentWeapon(), ConfigLoader::config->GetWeapon(WeaponName::Sword)->weaponSkinName);
    EXPECT_EQ(MainModel::levelResult->skin, "1");
    EXPECT_EQ(MainModel::levelResult->weapon, MainModel::CurrentWeapon());
}

TEST_F(RewardsTest, TheHeroBreaksAJarAndClaimsItsWeapon)
{
    const auto jar = Add("reward-jar", "", 0);
    // The hero stands beside the jar and strikes it; the jar's change to its second idle animation
    // tells that it has broken.
    MoveHero(kSpot + kLeft);
    Press(Key::S, 2);
    ASSERT_TRUE(StepUntil([&] { return jar->Get<Skeleton>()->Animation() == "idle2"; }, 2));
    MoveHero(kSpot + kUp * 2);
    Claim();
    EXPECT_THAT(ads, ElementsAre("jars"));
    EXPECT_EQ(MainModel::CurrentWeapon(), "wp2");
    EXPECT_EQ(Tracked("IMPRESSIONS_JARS_ADS"), 1);
    // Two events start with this prefix, and the helper counts both.
    EXPECT_EQ(Tracked("WATCH_AD_JARS"), 2);
}

TEST_F(RewardsTest, AJarReleasesOnlyTheFigureItWasGiven)
{
    // The jar starts with two figures. Holding a shard it gives up that one, while holding
    // nothing, or lacking its weapon, it keeps both; the weapon figure stays in all three cases.
    for (const auto& [more, figuresLeft] :
         {std::pair{"vars: {holds: Shard}", 1}, {"vars: {holds: None}", 2}, {"ObjectJarsAds: {adsWeapon: null}", 2}}) {
        const auto jar = Add("reward-jar", more, 0);
        // The hit is sent straight to the jar, which spares the hero's attack and its timing.
        jar->Send("OnHit", DamageDealerInfo{});
        EXPECT_EQ(jar->ChildCount(), figuresLeft) << more;
        EXPECT_TRUE(jar->Find("weapon"));
    }
}

TEST_F(RewardsTest, ABubbleFleesOncePerApproachAndNeverLeavesItsCameraOn)
{
    // The two flight times lie on either side of the 1.2 seconds after which the camera is
    // checked: the longer flight is still under way then, the shorter one is over.
    for (const float seconds : {2.0f, 0.5f}) {
        const auto bubble =
            Add("fleeing-reward",
                fmt::format("vars: {{path: [[19, 3], [26, 3]]}}, ObjectAdsPath: {{m_moveTime: {}}}", seconds));
        const SceneObject& camera = *bubble->Find("camera");
        // The bubble flies from 12 to 19 and then to 26. The third approach finds it at the end of
        // its path, so it stays and the camera must not come on.
        for (const float x : {19.0f, 26.0f, 26.0f}) {
            const bool flies = bubble->Position().x != x;
            MoveHero({bubble->Position().x - 3, kSpot.y});
            StepSeconds(1.2f);
            EXPECT_EQ(camera.Active(), flies && seconds > 1);
            StepSeconds(1);
            EXPECT_EQ(bubble->Position().x, x);
            EXPECT_FALSE(camera.Active());
        }
        bubble->Destroy();
    }
}

TEST_F(RewardsTest, TheBallSparesTheHeroFlattensAMonsterAndGoes)
{
    const auto monster = Place("monsters/bone-pig", {26, 2}, Level())->Get<KVObjectMonster>();
    const int hp = KVGameModel::hp();
    Add("reward-ball");
    Claim();
    EXPECT_THAT(ads, ElementsAre("ingame-x4-size"));
    // The monster may already have been removed or may still lie there dead, so the handle is
    // tested before it is used.
    EXPECT_TRUE(StepUntil([&] { return !monster || monster->isDead(); }, 3));
    // A negative angle is a clockwise turn, which fits a ball rolling right, from the hero at 12
    // towards the monster at 26.
    EXPECT_LT(Named("giant-ball/ball").Rotation(), -90);
    EXPECT_NEAR(Hero().Position().x, kSpot.x, 0.01f);
    EXPECT_EQ(KVGameModel::hp(), hp);
    EXPECT_TRUE(StepUntil([] { return !World::Find<KVObjectBallBigMike>(); }, 5));
}

TEST_F(RewardsTest, TheGoldenCircleTakesOnlyEnemiesThatAgreeAsItReachesThem)
{
    // Builds two enemies that differ in their component alone, 7 units from where the potion is
    // drunk.
    const auto enemy = [&](std::string_view kind) {
        return Load(
            fmt::format("{{layer: monster, at: [19, 3], CircleCollider: {{}}, Skeleton: {{rig: rigs/bone-pig}}, "
                        "{}: {{center: ., skeleton: .}}}}",
                        kind),
            Level());
    };
    const auto willing = enemy("GildableEnemy");
    const auto stubborn = enemy("ObjectBase");
    const auto potion = Add("gold-potion", "vars: {free: true}");
    MoveHero(kSpot);
    // The circle needs time to spread: at 1.2 seconds the willing enemy is still there, and at 2.1
    // it has been taken. The stubborn one survives the same circle.
    StepSeconds(1.2f);
    EXPECT_TRUE(willing);
    StepSeconds(0.9f);
    EXPECT_FALSE(willing || potion);
    EXPECT_TRUE(stubborn);
    EXPECT_EQ(Journal::Count("eatItemEvent"), 1);
}

TEST_F(RewardsTest, ATokenVanishesAtTheTouch)
{
    const auto token = Add("video-token");
    EXPECT_TRUE(token);
    MoveHero(kSpot);
    EXPECT_FALSE(token);
}

TEST_F(RewardsTest, ABoardHidesForPopupsAndRenewsItsAdAfterAClickOrAnAbsence)
{
    const auto board = Add("ad-board", "BoxCollider: {size: [6, 14]}", 0);
    const SceneObject& view = *board->Find("view");
    int fetched = 0;
    // The listener is added after loading, so the board's first ad is not counted.
    board->Get<NativeAdHolder>()->adLoaded.Add([&] { ++fetched; });
    const auto returnToGame = [] {
        World::Current().SetApplicationPaused(true);
        World::Current().SetApplicationPaused(false);
        Step(5);
    };
    // Raised before the hero arrives, this does not keep the view from opening; once it is open,
    // each call hides or shows it.
    GameController::DisableInGameNativeAd(true);
    MoveHero(kSpot);
    ASSERT_TRUE(StepUntil([&] { return view.Active(); }, 2));
    for (const bool covered : {true, false}) {
        GameController::DisableInGameNativeAd(covered);
        EXPECT_EQ(view.Active(), !covered);
    }
    // Each absence of a little over 5 seconds brings one new ad when the hero comes back.
    for (const int expected : {1, 2}) {
        MoveHero(kAway);
        StepSeconds(5.1f);
        MoveHero(kSpot);
        Step(5);
        EXPECT_EQ(fetched, expected);
    }

    Tap(*board->Find("view/poster"));
    EXPECT_TRUE(AdsManager::resumeFromNativeAds);
    // The first return after the click fetches an ad. The second has no click before it and must
    // not, which leaves the count at 3.
    returnToGame();
    returnToGame();
    EXPECT_EQ(fetched, 3);
}

TEST_F(RewardsTest, RewardsArePaidWithoutTheirOptionalParts)
{
    // Each case strips the sprites, labels and effects from one reward. The payment must not
    // depend on them, nor may a null one stop it halfway.
    const std::pair<const char*, const char*> cases[] = {
        {"reward-coins",
         "ObjectAds: {m_sprites: [], m_text: null, m_textCointEffect: null, m_iconAds: null, m_explodeEff: null}"},
        {"gold-potion",
         "ObjectGoldPotion: {m_claimEff: null, m_spreadEff: null, m_coreSpreadEff: null, m_iconAds: null}"},
    };
    for (const auto& [key, bare] : cases) {
        const auto object = Add(key, fmt::format("children: {{token: null}}, {}", bare));
        Claim();
        EXPECT_TRUE(StepUntil([&] { return !object; }, 3)) << key;
        // The sum is enough because each reward raises one of the two events.
        EXPECT_EQ(Journal::Count("getCoinAdsEvent") + Journal::Count("eatItemEvent"), 1) << key;
    }
}

} // namespace
} // namespace kivra
