/*
 * Plays the in-game card shop, the reroll popup, single offers and the shopkeeper's popup by
 * tapping, and checks what is held, paid and saved afterwards. Pools are set first, then Begin
 * builds the screen, then a popup is opened and its cards are read from the scene with Table. Many
 * steps tap twice, tap too early or end a video too late, because each deal, payment and closing
 * must count once. Videos pay when the test calls the stored callback, so a test decides when the
 * reward arrives.
 */
#include "engine/ui/Image.h"
#include "game/hero/boosts/PopupShopIngame.h"
#include "game/hero/boosts/ShopIngameItem.h"
#include "tests/game/hero/boosts/CardsTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum ItemType;

class CardShopTest : public CardsTest {
protected:
    // Call this before the popup is opened, as the pool belongs to the popup's template.
    void SetShopPool(std::string_view cards) { SetPool("shop-ingame", "PopupShopIngame", cards); }
    void SetRerollPool(std::string_view cards) { SetPool("reset-item", "PopupResetItem", cards); }
    static void StartReroll()
    {
        // Accept is tapped twice, so each test that starts a reroll also covers the double tap.
        Tap("hud/reroll");
        StepSeconds(0.5f);
        Tap("accept");
        Tap("accept");
        StepSeconds(1);
    }
};

TEST_F(CardShopTest, EveryKindHasACardThatDoesWhatItSays)
{
    using B = BuffManager;
    const auto raised = [](const char* event) { return [=] { return Journal::Count(event) > 0; }; };
    // One check for each kind, run right after the card is taken. Coins arrive as a fifth of the
    // number in the name, 50 for Add250Coins and 80 for Add400Coins, and HealX1 lifts the 10 hit
    // points set below to 110. The two skills are only held: their events must not have been
    // raised yet.
    const std::map<ItemType, std::function<bool()>> effects{
        {FulltimeMagnet, raised("activeMagnetEvent")},
        {Magnet20s, raised("activeMagnetEvent")},
        {FulltimeStartEffect, raised("highlightStarEvent")},
        {StarEffectIn20s, raised("highlightStarEvent")},
        {Increase20CriticlaRate, [] { return B::bonusCriticalRate == 20; }},
        {X5Coins, [] { return B::hasBonusLevelCoin && B::bonusCoins == 5; }},
        {X1_5CoinsAnd1Heart, [] { return B::bonusCoins == 1.5f && Journal::Count("addHeartFromShopEvent") == 1; }},
        {SurvivalWith1Hp, [] { return B::isSurvivalWith1Hp; }},
        {X2Star, [] { return B::hasX2Star; }},
        {PetKivraScout, raised("createPetEvent")},
        {PetFlameDragon, raised("createPetEvent")},
        {Add250Coins, [] { return MainModel::gameInfo->levelCoin == 50; }},
        {Add400Coins, [] { return MainModel::gameInfo->levelCoin == 80; }},
        {HealX1, [] { return KVGameModel::hp() == 110; }},
        {HealX3, [] { return KVGameModel::hp() == KVGameModel::max_hp; }},
        {HeartX1, raised("addHeartFromShopEvent")},
        {HeartX3, raised("addHeartFromShopEvent")},
        {ItemType::Weapon, raised("tryWeaponEvent")},
        {RollSkill, [] { return Journal::Count("activeRollingSkillEvent") == 0 && B::HasBuff(RollSkill); }},
        {PropelSkill, [] { return Journal::Count("activePropelSkillEvent") == 0 && B::HasBuff(PropelSkill); }},
        {Attack3rd100Critical, [] { return B::attack3rdCrit100; }},
        {Increase60sUseWeapon, [] { return B::timeUseWeaponBonus == 60; }},
        {Increase20PercentDamage, [] { return B::damageBonusPercent == 20; }},
        {Increase100PercentCritDamage, [] { return B::criticalDamageBonusPercent == 100; }},
        {Increase100PercentPetDamage, [] { return B::petDamageBonusPercent == 100; }},
        {Increase50Health, [] { return B::bonusHealth == 50; }},
        {BubbleShield, raised("bubbleShieldEvent")},
        {Increase15PercentPetAttackSpeed, [] { return B::petAttackSpeedBonus == 0.15f; }},
        {ReduceCooldown20Percent, [] { return B::reduceCooldownPercent == 20; }},
    };
    for (const ItemType kind : EnumValues<ItemType>()) {
        // KickSkill has no entry in the table, and at() would throw for it. A kind added to the
        // enum without an entry fails in the same way.
        if (kind == KickSkill)
            continue;
        SCOPED_TRACE(EnumName(kind));
        // Each kind starts from a clean slate. A bonus or journal entry left by the previous card
        // could otherwise satisfy the next check.
        B::RemoveAllShopItem();
        B::ResetBuffFromShop();
        KVGameModel::m_hp = 10;
        MainModel::gameInfo->levelCoin = 0;
        Journal::Take();

        const std::shared_ptr<ShopItem> card = ConfigLoader::shopItemConfig->GetShopItem(kind);
        ASSERT_TRUE(card && card->GetIconWithoutFrame() && !card->GetInfoString().empty());
        card->GetItem();
        EXPECT_TRUE(effects.at(kind)());
        // Cards with a one-off effect must not stay in the list; those that say they are held
        // must.
        EXPECT_EQ(B::HasBuff(kind), card->IsHeld());
    }
}

TEST_F(CardShopTest, OneDealYieldsOnePickAndTheShopClosesOnce)
{
    // Four cards are in the pool, but the shield is already held, so the deal consists of the
    // other three.
    SetShopPool("cards/damage, cards/weapon, cards/shield, cards/health");
    Begin({BubbleShield});
    MainController::OpenPopup(PopupType::ShopIngame, true);
    Step(3);
    // A redeal asked for while the first deal is under way must be ignored; the dot checked below
    // shows that the free one is still there.
    The<PopupShopIngame>().ResetOnClick();
    ASSERT_TRUE(StepUntil([] { return !Table().empty(); }));

    // Every card is tapped in every frame, from before it lands until after the others have.
    for (int frame = 0; frame < 40; ++frame) {
        for (const Ref<ShopItem>& card : Table())
            card->OnClick();
        Step();
    }
    EXPECT_THAT(KindsOf(Table()), UnorderedElementsAre(Increase20PercentDamage, ItemType::Weapon, Increase50Health));
    // The first card of the table is tapped first in each frame, so it wins and the taps on the
    // other two are ignored.
    EXPECT_THAT(Held(), ElementsAre(BubbleShield, Table().front()->GetItemType()));
    EXPECT_EQ(HudIcons(), Held());
    EXPECT_EQ(BuffManager::currentLevel, 1);

    const auto hand = Table();
    // Once a card has been picked, a redeal neither changes the hand nor uses up the free turn.
    Tap("redeal");
    EXPECT_EQ(Table(), hand);
    EXPECT_TRUE(The<Image>("redeal/dot").Enabled());
    StepSeconds(1.4f);
    Tap("back");
    StepSeconds(1);
    EXPECT_FALSE(Exists("shop-ingame"));
    EXPECT_EQ(Journal::Count("readyPlayEvent"), 1);
    // The pick and the tap on Back both lead out of the shop, yet the level start and the
    // interstitial must each be counted once.
    EXPECT_EQ(Journal::Count("ShowInterstitial"), 1);
}

TEST_F(CardShopTest, SkillCardsAreFavouredWhileSlotsAreFree)
{
    Begin();
    // Pays at once, so redeals after the free one go through without a stored callback. The
    // listener from CardsTest still collects its copy, which is not used here.
    GameController::ShowVideoReward.Add([](const std::string&, const Callback& pay) { pay(); });
    Open(PopupType::ShopIngame);
    constexpr int kDeals = 100;
    int withSkill = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        const Kinds hand = KindsOf(Table());
        // A set drops duplicates, so a size of 3 means three different kinds in the hand.
        ASSERT_EQ(std::set(hand.begin(), hand.end()).size(), 3u);
        withSkill += std::ranges::any_of(Table(), [](const Ref<ShopItem>& card) { return card->IsSkill(); });
        The<PopupShopIngame>().ResetOnClick();
        StepSeconds(1.1f);
    }
    // The deals are random, hence the tolerance: between 64 and 88 of the 100 hands may hold a
    // skill card.
    EXPECT_NEAR(withSkill, 76, 12);
}

TEST_F(CardShopTest, AShortPoolDealsWhatIsLeft)
{
    SetShopPool("cards/roll, cards/damage, cards/shield");
    Begin({BubbleShield});
    Open(PopupType::ShopIngame);
    // One of three cards is already held. The two that remain are dealt without filling the third
    // place with a repeat.
    EXPECT_THAT(KindsOf(Table()), UnorderedElementsAre(RollSkill, Increase20PercentDamage));
}

TEST_F(CardShopTest, TheFirstRedealIsFreeAndALateVideoDealsNothing)
{
    Begin();
    Open(PopupType::ShopIngame);
    const auto redeals = [](const Callback& action) {
        // The tables are compared by object, not by kind, so a new hand that happens to show the
        // same kinds still counts as a redeal.
        const auto before = Table();
        action();
        StepSeconds(1.1f);
        return Table() != before;
    };
    const auto tapTwice = [] {
        Tap("redeal");
        Tap("redeal");
    };
    EXPECT_TRUE(redeals(tapTwice));
    // The second of the two quick taps must not be taken as a request for a paid redeal.
    EXPECT_THAT(videos, IsEmpty());
    EXPECT_TRUE(The<Image>("redeal/video").Enabled());
    EXPECT_FALSE(redeals(tapTwice));
    // Two taps ask for one video, and the hand changes only when that video has paid.
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_TRUE(redeals(videos[0]));

    Tap("redeal");
    Tap("back");
    const auto last = Table();
    // The video asked for before Back pays while the shop is closing and again after it has gone.
    // Neither call may deal cards.
    videos.at(1)();
    Step(2);
    EXPECT_EQ(Table(), last);
    StepSeconds(1);
    videos.at(1)();
    EXPECT_THAT(Table(), IsEmpty());
}

TEST_F(CardShopTest, AFourthCardNeedsASlotWhichIsBoughtOnce)
{
    SetShopPool("cards/damage");
    MainModel::totalCoin = 600;
    Begin(kThreeCards);
    Open(PopupType::ShopIngame);
    const auto tap = [](std::string_view path) {
        Tap(path);
        StepSeconds(0.5f);
    };
    // Three cards fill the free slots, so tapping a fourth brings up the slot offer instead.
    // Closing the offer must leave the card untaken, and the tap must work again.
    tap("cards/damage");
    tap("get-more-item/panel/close");
    tap("cards/damage");
    EXPECT_EQ(Held(), kThreeCards);

    tap("buy");
    tap("offer/watch");
    videos.at(0)();
    // The 600 coins do not cover the slot, so buying leads to an offer whose video adds 500.
    EXPECT_EQ(MainModel::totalCoin, 1100);
    // Now 2100 coins are there. A video is requested, Buy is tapped twice and the video pays last,
    // but just one slot is sold: 2100 - 1000 = 1100.
    MainModel::totalCoin += 1000;
    tap("get-more-item/panel/watch");
    tap("buy");
    tap("buy");
    videos.at(1)();
    EXPECT_EQ(MainModel::totalCoin, 1100);
    EXPECT_EQ(Journal::Count("buyShopItemEvent"), 1);

    ASSERT_TRUE(StepUntil([] { return !Exists("get-more-item"); }));
    EXPECT_FALSE(Named("hud/slots/slot-4/lock").ActiveSelf());
    EXPECT_TRUE(Named("hud/slots/slot-5/lock").ActiveSelf());
    tap("cards/damage");
    EXPECT_EQ(Held().size(), 4u);
    // The permission gained by the purchase is used up by the fourth card.
    EXPECT_FALSE(BuffManager::justWatchAds);
}

TEST_F(CardShopTest, ARerollReplacesTheCardsAndCannotBeUndoneOnceSaved)
{
    SetRerollPool("cards/damage, cards/health, cards/coins");
    Begin({BubbleShield, X5Coins});
    StartReroll();
    EXPECT_EQ(Preferences::GetInt("reset_item_free_count"), 2);
    for (const char* card : {"cards/coins", "cards/damage"}) {
        Tap(card);
        StepSeconds(2.2f);
    }
    EXPECT_THAT(KindsOf(Table()), ElementsAre(Increase50Health));
    // The old cards, 26 and 4, stay saved until the last pick, so leaving halfway would not lose
    // them.
    EXPECT_EQ(Preferences::GetString("current_shop_items"), "26,4");
    EXPECT_EQ(BuffManager::damageBonusPercent, 0) << "not before the level restarts";

    Tap("cards/health");
    // With the last card picked the choice is final. Neither the confirmation of giving up nor a
    // redeal may change it, and the free redeal stays unspent.
    Named("reset-item").Send("YesOnClick");
    Tap("redeal");
    EXPECT_TRUE(The<Image>("redeal/dot").Enabled());
    StepSeconds(1.5f);
    // Two cards were given up and two come back: of the three taps, damage and health are the ones
    // that count.
    EXPECT_THAT(Held(), ElementsAre(Increase20PercentDamage, Increase50Health));
    EXPECT_EQ(Preferences::GetString("current_shop_items"), "22,25");
    EXPECT_THAT(quits, ElementsAre(QuitGameReason::Restart));
    EXPECT_FALSE(BuffManager::isResetting);
}

TEST_F(CardShopTest, GivingUpAtHomeBringsTheOldCardsBack)
{
    SetRerollPool("cards/damage, cards/heal, cards/coins, cards/one-heart, cards/health");
    MainModel::currentSceneType = SceneType::Home;
    // The order matters. This call renews the count if the day has changed; setting it to zero and
    // saving the day afterwards keeps a later check from filling it up again.
    BuffManager::HasFreeReset();
    BuffManager::resetInDay = 0;
    BuffManager::SaveTime();
    Begin(kThreeCards);
    EXPECT_FALSE(Named("hud/reroll/dot").Active());
    StartReroll();
    // With no free reroll left, the popup waits for the video to end.
    EXPECT_FALSE(Exists("reset-item"));
    videos.at(0)();
    StepSeconds(1);
    // The heal, coin and heart cards of the pool are not offered in this reroll.
    EXPECT_THAT(KindsOf(Table()), UnorderedElementsAre(Increase20PercentDamage, Increase50Health));

    Tap("cards/damage");
    Tap("back");
    StepSeconds(0.3f);
    Tap("give-up");
    StepSeconds(2);
    // The damage card picked before giving up is dropped and the three old cards return in their
    // old order. At home no level has to restart, so no quit is recorded.
    EXPECT_EQ(Held(), kThreeCards);
    EXPECT_EQ(HudIcons(), kThreeCards);
    EXPECT_THAT(quits, IsEmpty());
    EXPECT_FALSE(BuffManager::isResetting);
}

TEST_F(CardShopTest, AnOfferIsPaidAndGrantedOnce)
{
    MainModel::totalCoin = 250;
    Begin();
    const auto offer = [&](std::string_view fields) -> ShopIngameItem& {
        const auto object =
            Load(fmt::format("{{extends: test/offer, ShopIngameItem: {{{}}}}}", fields), Named("canvas"));
        object->Get<ShopIngameItem>()->Init(0, {});
        return *object->Get<ShopIngameItem>();
    };
    const int hearts = MainModel::totalHeart;
    ShopIngameItem& forCoins = offer("m_boosterType: Heart, m_value: 2, m_buyWithCoin: true, m_condition: 100");
    // Two clicks without a frame between them cost 100 once: 250 - 100 = 150, for two hearts.
    forCoins.GetOnClick();
    forCoins.GetOnClick();
    StepSeconds(4);
    EXPECT_EQ(MainModel::totalCoin, 150);
    EXPECT_EQ(MainModel::totalHeart, hearts + 2);

    KVGameModel::m_hp = 10;
    ShopIngameItem& forVideos = offer("m_boosterType: Heal, m_value: 1, m_condition: 2");
    // The price is two videos. The first leaves the hit points at 10, the second heals 100, and a
    // third round must not heal again.
    for (const int hp : {10, 110, 110}) {
        forVideos.GetOnClick();
        videos.back()();
        StepSeconds(1.5f);
        EXPECT_EQ(KVGameModel::hp(), hp);
    }

    const auto weapons = MainModel::unlockedWeapons;
    // The remaining 150 coins cover the price, so it is the unknown weapon 99 that must keep
    // anything from being unlocked or lent.
    offer("m_boosterType: Weapon, m_value: 99, m_buyWithCoin: true, m_condition: 100").GetOnClick();
    EXPECT_EQ(MainModel::unlockedWeapons, weapons);
    EXPECT_EQ(MainModel::tryWeapon, "");
}

TEST_F(CardShopTest, TheShopKeepersPopupCloses)
{
    Begin();
    std::optional<PopupType> closed;
    MainController::closePopupEvent.Add([&](PopupType type) { closed = type; });
    Open(PopupType::NpcShopSaler);
    ASSERT_TRUE(Exists("shop-keeper"));
    Tap("shop-keeper/panel/close");
    EXPECT_EQ(closed, PopupType::NpcShopSaler);
    StepSeconds(1);
    EXPECT_FALSE(Exists("shop-keeper"));
}

} // namespace
} // namespace kivra
