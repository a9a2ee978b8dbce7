/*
 * Plays the bag and the outfit popup through taps on named interface objects, then compares the
 * texts shown with the values in the main model. Tapping an entry opens or closes its frame, and
 * the button in the frame unlocks or equips the item. Preview, selection and worn gear are
 * separate states, which the tests change one at a time. Shards and unlocked items are set before
 * a popup opens, because its entries are built from them.
 */
#include "engine/animation/Skeleton.h"
#include "game/home/bag/PopupBag.h"
#include "tests/game/home/PopupTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class BagTest : public PopupTest {
protected:
    static void OpenBag()
    {
        Tap("button-bag");
        StepSeconds(1);
    }
};

TEST_F(BagTest, ShardsUnlockASkinOnceAndForGood)
{
    MainModel::UpdateSkinShard(SkinShardType::ScrollZanko, 23);
    OpenBag();
    EXPECT_EQ(TextOf("scarlet/quantity"), "23/10");
    // The figure is read before the unlock, so the later check depends on the gain of 50 and not
    // on the hero's base health.
    const int health = std::stoi(TextOf("bag/panel/health"));
    Tap("monk");
    Tap("skin-frame/content/button");
    EXPECT_EQ(TextOf("bag/panel/notice"), "You don't have enough shards to unlock");
    // A second tap on the same entry closes its frame.
    Tap("monk");
    EXPECT_FALSE(Shown("skin-frame"));

    Tap("scarlet");
    // Being active is not enough: a frame still shrunk to scale 0 by its closing would be
    // invisible.
    EXPECT_GT(Named("skin-frame/content").WorldScale().x, 0);
    // The second tap must not pay again: 23 - 10 leaves 13, where two payments would leave 3.
    DoubleTap(Named("skin-frame/content/button"));
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown("scarlet/lock"));
    EXPECT_EQ(TextOf("items/grid"), "13");
    EXPECT_EQ(TextOf("bag/panel/health"), std::to_string(health + 50));
    Tap("classic");
    EXPECT_GT(Named("skin-frame/content").WorldScale().x, 0);

    // After the restart the model holds what was saved, so this checks that the purchase was
    // stored, and stored once.
    Restart();
    EXPECT_EQ(MainModel::currentSkin, "2");
    EXPECT_THAT(MainModel::unlockedSkins, ElementsAre("1", "2"));
    EXPECT_EQ(MainModel::GetSkinShard(SkinShardType::ScrollZanko), 13);
}

TEST_F(BagTest, WeaponsAreTriedAndUnlockedAndTheBagClosesOnce)
{
    // Unlocking the cane leaves 2 of these 7 shards, as the grid shows at the end.
    MainModel::UpdateWeaponShard(WeaponShardType::Bamboo, 7);
    OpenBag();
    Tap("weapon-tab");
    Tap("weapons/mace");
    // The mace is not unlocked, so trying it changes CurrentWeapon() without buying anything.
    Tap("try-weapon");
    EXPECT_EQ(MainModel::CurrentWeapon(), "wp3");
    EXPECT_FALSE(Shown("try-weapon"));
    Tap(Named("items/grid/content").Child(0));
    EXPECT_EQ(TextOf("item-frame"), "Obsidian Cane Shard");
    // Choosing a weapon must close the item's frame, or both frames would be open together.
    Tap("weapons/cane");
    EXPECT_FALSE(Shown("item-frame"));
    Tap("weapon-frame/content/button");
    EXPECT_EQ(MainModel::CurrentWeapon(), "wp1");
    EXPECT_EQ(TextOf("items/grid"), "2");

    int closings = 0;
    // The event is static and the handler refers to a local counter, so it is removed before the
    // test returns.
    const auto counter = PopupBag::closePopupBag.Add([&] { ++closings; });
    DoubleTap(Named("bag/panel/back"));
    StepSeconds(0.6f);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsOpen(PopupType::Bag));
    PopupBag::closePopupBag.Remove(counter);
}

TEST_F(BagTest, TheWornSkinsFrameHasNoButtonAndTheOthersSayWhatTheirsDoes)
{
    // Buying makes the skin owned but does not put it on; classic is still worn below.
    MainModel::BuySkin("2");
    OpenBag();
    // A hidden button reads as an empty text, so one comparison covers both its presence and its
    // label.
    const auto button = [] { return Shown("skin-frame/content/button") ? TextOf("skin-frame/content/button") : ""; };
    Tap("classic");
    ASSERT_TRUE(Shown("skin-frame"));
    EXPECT_EQ(button(), "");
    Tap("scarlet");
    EXPECT_EQ(button(), "Equip");
    // Closes the open frame first, since a second tap on an entry closes it again.
    Tap("scarlet");
    Tap("monk");
    EXPECT_EQ(button(), "Unlock");
    Tap("monk");

    Tap("scarlet");
    Tap("skin-frame/content/button");
    EXPECT_EQ(MainModel::currentSkin, "2");
    EXPECT_FALSE(Shown("skin-frame"));
    // The roles have changed: classic can be equipped again, and scarlet, now worn, has no button.
    Tap("classic");
    EXPECT_EQ(button(), "Equip");
    Tap("scarlet");
    ASSERT_TRUE(Shown("skin-frame"));
    EXPECT_EQ(button(), "");
}

TEST_F(BagTest, OnlyTheWornOutfitReadsAsEquipped)
{
    MainModel::unlockedSkins = {"1", "3"};
    Open(PopupType::SkinSelection);
    SceneObject& classic = Named("skins/list/content").Child(0);
    SceneObject& monk = Named("skins/list/content").Child(1);
    const auto equipped = [](SceneObject& entry) { return entry.Find("tick/equipped")->Active(); };
    EXPECT_EQ(TextOf("skins/equip"), "Equip");
    EXPECT_TRUE(equipped(classic));
    EXPECT_FALSE(equipped(monk));
    EXPECT_TRUE(equipped(Named("weapons/list/content").Child(0)));

    // A tap only selects. The mark stays on the worn outfit until the equip button is pressed.
    Tap(monk);
    EXPECT_TRUE(equipped(classic));
    EXPECT_FALSE(equipped(monk));
    Tap("skins/equip");
    EXPECT_FALSE(equipped(classic));
    EXPECT_TRUE(equipped(monk));
    // Pressing the button for the outfit already worn must not take it off.
    Tap("skins/equip");
    EXPECT_EQ(MainModel::currentSkin, "3");
    EXPECT_TRUE(equipped(monk));
}

TEST_F(BagTest, OutfitsPreviewBeforeTheyEquipAndUnknownGearIsSkipped)
{
    MainModel::unlockedSkins = {"1", "lost", "3"};
    MainModel::unlockedWeapons = {"lost", "wp0", "wp2"};
    Open(PopupType::SkinSelection);
    // Three ids are unlocked but one has no config, so two entries remain and monk moves up to
    // index 1.
    ASSERT_EQ(Named("skins/list/content").ChildCount(), 2);
    SceneObject& monk = Named("skins/list/content").Child(1);
    Tap(monk);
    Tap(Named("weapons/list/content").Child(1));
    // The figure shows both selections together while the model still holds the old gear.
    EXPECT_THAT(The<Skeleton>("showcase/hero").Skins(), ElementsAre("3", "wp2"));
    EXPECT_FALSE(monk.Find("tick")->Active());
    Tap("skins/equip");
    EXPECT_TRUE(monk.Find("tick")->Active());
    // Each equip button applies its own list only: the selected staff waits for the other button.
    EXPECT_EQ(MainModel::currentWeapon, "wp0");
    Tap("weapons/equip");
    EXPECT_EQ(MainModel::currentWeapon, "wp2");
    Tap("outfits/panel/back");
    StepSeconds(0.5f);

    // Worn gear without a config must still let the bag open, with an attack of 0 and no offer to
    // try it.
    MainModel::currentSkin = MainModel::currentWeapon = "lost";
    OpenBag();
    EXPECT_EQ(TextOf("bag/panel/attack"), "0");
    EXPECT_FALSE(Shown("try-skin"));
}

} // namespace
} // namespace kivra
