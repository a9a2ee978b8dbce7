/*
 * Covers the boost icon bar and the small level widgets around it, with some tests loading one
 * widget from an inline document and others running a level begun with the cards named in Begin.
 * The tests call GameController, buffIconManager or the widget directly, step the clock past the
 * animation, then read the scene objects back. BuffManager and MainModel hold static state, so the
 * cards held are set up before the bar is loaded or the level begins.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/level/widgets/ShardItem.h"
#include "tests/game/hero/boosts/CardsTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using enum ItemType;
using BoostIconsTest = CardsTest;

TEST_F(BoostIconsTest, LocksCoverTheSlotsNotYetBought)
{
    struct Case {
        int held;
        bool bought;
        int locks;
    };
    // Locks sit on the last slots of 4 to 7. With 3 cards and a bought slot there are 3 locks, so
    // a slot is locked when it exceeds 7 - 3 = 4, which leaves slot 4 open and locks 5, 6 and 7.
    for (const Case test : {Case{0, false, 4}, {3, true, 3}, {5, false, 2}, {7, true, 0}, {8, false, 0}}) {
        BuffManager::currentBuff.assign(test.held, ConfigLoader::shopItemConfig->GetShopItem(X5Coins));
        BuffManager::justWatchAds = test.bought;
        const Ref<SceneObject> bar =
            Load("{extends: cards/bar, children: {icons: {components: {buffIconManager: {m_canLockShake: true}}}}}");
        bar->GetInChildren<buffIconManager>()->DisPlayIconOnly();
        Step();
        for (int slot = 4; slot <= 7; ++slot)
            EXPECT_EQ(bar->Find(fmt::format("slots/slot-{}/lock", slot))->Active(), slot > 7 - test.locks) << test.held;
        // The bar has room for seven icons, so the eighth card held adds none.
        EXPECT_EQ(bar->Find("icons")->ChildCount(), std::min(test.held, 7));
    }
}

TEST_F(BoostIconsTest, AnIconFliesInOnceShowsCooldownsAndExplainsItself)
{
    Begin({BubbleShield});
    GameController::DisplayIconInGameScene(RollSkill, {}, false, true);
    // A repeated request for a boost already on the bar must not add a second icon, hence the
    // count of two below.
    GameController::DisplayIconInGameScene(RollSkill, {}, true, true);
    StepSeconds(2);
    EXPECT_THAT(HudIcons(), ElementsAre(BubbleShield, RollSkill));
    EXPECT_EQ(World::FindAll<singleBuffIcoin>().size(), 2u);

    SceneObject& icon = Named("hud/icons").Child(1);
    GameController::DisplayCooldown(RollSkill, 2);
    StepSeconds(0.5f);
    // Half a second of a two-second cooldown is a quarter, so 0.75 of the mask is left.
    EXPECT_NEAR(icon.Find("mask")->Get<Image>()->fillAmount, 0.75f, 0.02f);

    TapOn(icon);
    Step(5);
    EXPECT_TRUE(Named("hud/bubble").Active());
    EXPECT_EQ(The<Label>("hud/bubble").Text(), ConfigLoader::shopItemConfig->GetStringInfo(RollSkill));
    TapAt({10, 10});
    EXPECT_FALSE(Named("hud/bubble").Active());
}

TEST_F(BoostIconsTest, ASkillIsGrantedLaterUnlessItsIconOrCardIsGone)
{
    Begin({RollSkill, PropelSkill});
    buffIconManager& bar = The<buffIconManager>("hud");
    bar.AnimationItem(RollSkill, 1);
    bar.AnimationItem(RollSkill, 2);
    bar.AnimationItem(PropelSkill, 1);
    bar.AnimationItem(RollSkill, 3);
    // Taking the icon away while its grant is still pending cancels the grant, so hadPropel stays
    // false at the end.
    GameController::DeleteIconInGameScene(PropelSkill);
    Named("hud").SetActive(false);
    StepSeconds(2.5f);
    // The cards go 2.5 seconds in, with one more second still to run, so a grant that is due later
    // finds its card gone and raises no further event.
    BuffManager::RemoveAllShopItem();
    StepSeconds(1);
    EXPECT_EQ(Journal::Count("animationGetSkillEvent"), 1);
    EXPECT_EQ(Journal::Count("activeRollingSkillEvent"), 1) << "a skill that was had before needs no animation";
    EXPECT_FALSE(BuffManager::hadPropel);
}

TEST_F(BoostIconsTest, ABorrowedWeaponGoesBackWhenItsTimeIsUp)
{
    Begin();
    std::string wielded;
    MainController::equipWeaponEvent.Add([&](const std::string& weapon) { wielded = weapon; });
    MainController::TryWeapon(WeaponName::BattleAxe);
    Step();
    EXPECT_EQ(The<Label>("timer").Text(), "01 : 59");
    ConfigLoader::shopItemConfig->GetShopItem(Increase60sUseWeapon)->GetItem();
    // The extra 60 seconds bring the loan to 180 in all: at about 179 the axe is still in hand,
    // and 1.2 seconds later the time is up.
    StepSeconds(179);
    EXPECT_EQ(wielded, "axe");
    StepSeconds(1.2f);
    EXPECT_EQ(wielded, "wp0");
    EXPECT_EQ(MainModel::tryWeapon, "");
    EXPECT_FALSE(Named("timer/frame").Active());
}

TEST_F(BoostIconsTest, AShardKeepsItsPictureForOtherKinds)
{
    const Ref<SceneObject> shard = Load(R"(
Image: {}
ShardItem:
  itemType: MonkZankoPiece
  m_sprites: [art/ui/icons#scroll, art/ui/icons#shirt, art/ui/icons#sword, art/ui/icons#bolt, art/ui/icons#fist])");
    shard->Get<ShardItem>()->SetItemType(ObjectAdsType::Coin);
    // Coin has no picture of its own in this list, so the second sprite stays from the itemType in
    // the document.
    EXPECT_EQ(shard->Get<Image>()->picture->Key(), "art/ui/icons#shirt");
    shard->Get<ShardItem>()->SetItemType(ObjectAdsType::LegendaryMacePiece);
    EXPECT_EQ(shard->Get<Image>()->picture->Key(), "art/ui/icons#fist");
}

TEST_F(BoostIconsTest, ATutorialSignGrowsAndBobsWhileTheHeroIsNear)
{
    Load("children: {hint: objects/hint, hero: {tag: Player, at: [20, 1], CircleCollider: {}}}");
    SceneObject& sign = Named("hint").Child(0);
    Step();
    const Vec3 resting = sign.LocalScale();
    const float y = sign.Position().y;
    Named("hero").SetPosition(Vec2(0, 1));
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(sign.LocalScale().x, 0.7f);
    EXPECT_NEAR(sign.Position().y, y + 0.3f, 0.05f);
    Named("hero").SetPosition(Vec2(20, 1));
    StepSeconds(1);
    // The bobbing stops wherever it happens to be once the hero has left, so the height is
    // compared with this reading and not with y, while the scale does return to its resting value.
    const float stopped = sign.Position().y;
    Step(10);
    EXPECT_EQ(sign.LocalScale(), resting);
    EXPECT_EQ(sign.Position().y, stopped);
}

} // namespace
} // namespace kivra
