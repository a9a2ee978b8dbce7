/*
 * Checks the upgrade tree, from the table of values and costs to buying nodes on screen. A row
 * holds three normal nodes, bought in the order attack, health, defence, and a special node that
 * multiplies what the row gives. Progress is kept as two running counts in the model, and a row's
 * state follows from them, so the tests set the counts and the world level before opening the
 * popup. Notices, sums and saved values are then compared with the price of each step.
 */
#include "game/hero/KVPlayerStats.h"
#include "game/hero/weapons/Weapon.h"
#include "game/home/evolve/PopupEvolve.h"
#include "tests/game/home/PopupTest.h"

namespace kivra {
namespace {

class EvolveTest : public PopupTest {
protected:
    void OpenTree(int normal, int special, int world)
    {
        // Marks the tutorial steps as done before the popup opens, so that the guide does not take
        // over the taps.
        Preferences::SetInt("click_2rd_click", 1);
        Preferences::SetInt("click_3st_click", 1);
        MainModel::evolveNormalAmount = normal;
        MainModel::evolveSpecialAmount = special;
        ConfigLoader::SetWorldLevel(world);
        Open(PopupType::Evolve);
    }
    static SceneObject& Part(int row, std::string_view path)
    {
        // Rows are reused while scrolling, so the child order says nothing about the row; its
        // index does. A row outside the view has no object, hence the throw.
        for (const auto& item : Named("tree").GetAllInChildren<EvolveTemplate>())
            if (item->Index() == row)
                return *item->Object().Find(path);
        throw std::runtime_error("the row is out of sight");
    }
    static std::string Says(int row, std::string_view path) { return Part(row, path).Get<Label>()->Text(); }
    /// Opens the node's frame and taps the place of its buy and video buttons twice.
    static void Buy(int row, const std::string& node)
    {
        Tap(Part(row, node + "/face"));
        // Both taps fall on the same place, so a purchase that could run twice would show in the
        // sums.
        DoubleTap(Part(row, node + "/frame/buy"));
    }
    static std::array<int, 3> Sums() { return {MainModel::evolveAtk, MainModel::evolveHp, MainModel::evolveDef}; }
};

TEST(EvolveRowTest, ValuesAndCosts)
{
    // Each list gives value and cost for attack, health and defence, then stars, multiplier and
    // videos. The costs fit 300 + 600 * row, plus 50 for each further node, up to 4500: row 3
    // gives 2100, 2150 and 2200. The very first node is free.
    const std::pair<int, std::array<int, 9>> rows[] = {
        {0, {2, 0, 10, 350, 2, 400, 12, 2, 1}},         {3, {5, 2100, 20, 2150, 4, 2200, 20, 5, 2}},
        {6, {5, 3900, 20, 3950, 4, 4000, 12, 2, 1}},    {7, {8, 4500, 30, 4500, 6, 4500, 20, 9, 3}},
        {11, {11, 4500, 40, 4500, 8, 4500, 22, 10, 3}}, {37, {29, 4500, 100, 4500, 20, 4500, 12, 3, 1}}};
    for (const auto& [index, expected] : rows) {
        const EvolveRow row = EvolveRow::At(index);
        EXPECT_EQ((std::array{row.atk.value, row.atk.cost, row.hp.value, row.hp.cost, row.def.value, row.def.cost,
                              row.stars, row.multiplier, EvolveRules::VideosFor(row.multiplier)}),
                  expected);
    }
}

TEST_F(EvolveTest, TheFreeFirstNodeEndsTheTutorialAndIsFeltInALevelAfterARestart)
{
    Tap("button-evolve");
    StepSeconds(1.3f);
    // The popup cannot be left before the free node is bought; afterwards the same button closes
    // it.
    EXPECT_FALSE(Shown("evolve/panel/back"));
    EXPECT_TRUE(Part(0, "hand").Active());
    EXPECT_FALSE(Part(1, "hand").Active());
    Buy(0, "atk");
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(MainModel::evolveNormalAmount, 1);
    Tap("evolve/panel/back");
    Step(2);
    EXPECT_FALSE(IsOpen(PopupType::Evolve));

    Restart();
    EXPECT_EQ(Preferences::GetInt("click_3st_click"), 1);
    PlayLevel("extends: levels/spring\nmap: |\n  .H....\n  ######");
    const Weapon& weapon = *The<KVPlayerStats>().weapon;
    const int upgraded = weapon.totalDamage();
    MainModel::evolveAtk = 0;
    // The damage is worked out from the model at each call, so clearing the upgrade at once takes
    // away the 2 that row 0 gave.
    EXPECT_EQ(upgraded, weapon.totalDamage() + 2);
}

TEST_F(EvolveTest, ARowIsBoughtInOrderWithCoinsVideosAndStars)
{
    MainModel::totalCoin = 360;
    MainModel::totalStar = 30;
    OpenTree(0, 0, 0);
    int exhausted = 0;
    MainController::noNodeCanUnlockEvent.Add([&] { ++exhausted; });
    Buy(0, "def");
    // Defence is tapped before the two nodes in front of it, so nothing may be bought.
    EXPECT_EQ(TextOf("evolve/notice"), "Unlock previous upgrades");
    for (const char* node : {"atk", "hp", "def"})
        Buy(0, node);
    // Attack is free and health costs 350, which leaves 10. Defence would cost 400, so it is paid
    // for with a video and the coins stay.
    EXPECT_EQ(MainModel::totalCoin, 10);
    EXPECT_EQ(exhausted, 0);

    Preferences::SetInt("watch_ads_count", 1);
    Buy(0, "special");
    // The special node doubles row 0 from 2, 10 and 2. It costs 12 stars, 30 - 12 = 18, and clears
    // the video already counted towards it.
    EXPECT_EQ(Sums(), (std::array{4, 20, 4}));
    EXPECT_EQ(MainModel::totalStar, 18);
    EXPECT_EQ(Preferences::GetInt("watch_ads_count"), 0);
    // Row 0 is finished and row 1 needs a higher level, so only now is there nothing left to
    // unlock.
    EXPECT_EQ(exhausted, 1);

    StepSeconds(3.1f);
    Buy(1, "atk");
    EXPECT_EQ(TextOf("evolve/notice"), "Reach level 5");
    EXPECT_EQ(MainModel::evolveNormalAmount, 3);
}

TEST_F(EvolveTest, ItsCoinCounterIsWrittenAsEveryOtherFromTheFirstFrame)
{
    MainModel::totalCoin = 12345;
    OpenTree(0, 0, 0);
    EXPECT_EQ(Named("evolve/panel/coins/text").Get<Label>()->Text(), "12,345");
}

TEST_F(EvolveTest, ARecycledRowHasItsOwnTextsAndKeepsTheVideosWatched)
{
    Preferences::SetInt("watch_ads_count", 1);
    // Ten normal nodes are three full rows and the attack node of row 3, so its health and defence
    // are still to be bought.
    OpenTree(10, 3, 3);
    EXPECT_EQ(Says(3, "hp/frame/value"), "HP+20");
    EXPECT_EQ(Says(3, "special/frame/value"), "5X Effect");
    EXPECT_FALSE(Part(4, "atk").Get<EvolveNode>()->IsUnlock());
    Buy(3, "hp");
    Buy(3, "def");
    // The video watched earlier still counts, although other nodes were bought with videos in
    // between.
    EXPECT_EQ(Says(3, "special/frame/video/text"), "1/2");
    Buy(3, "special");
    // The special node adds four times each value of row 3: attack 4 * 5 = 20, health 20 + 80 =
    // 100, defence 4 + 16 = 20. Attack starts from 0 because only the count was set, not the sum.
    EXPECT_EQ(Sums(), (std::array{20, 100, 20}));
    EXPECT_EQ(MainModel::totalStar, 0);
    EXPECT_EQ(Says(4, "special/frame/video/text"), "0/1");
}

TEST_F(EvolveTest, ABackloggedSpecialNodeIsOfferedAndAFinishedTreeOffersNothing)
{
    OpenTree(2, 0, 30);
    // Seven normal nodes reach into row 2, while no special node has been bought. After row 0's
    // special node, the one in row 1 must be offered even though the normal nodes are further on.
    MainModel::evolveNormalAmount = 7;
    GameController::UnlockEvolveNode(EvolveType::SPECIAL, 0, 0);
    EXPECT_TRUE(Part(1, "special").Get<EvolveNode>()->CanUnlock());
    // The tree has 38 rows, so 38 * 3 = 114 normal and 38 special nodes are all there is.
    MainModel::evolveNormalAmount = 114;
    MainModel::evolveSpecialAmount = 38;
    EXPECT_FALSE(EvolveRules::HasNodeCanUnlock());
}

} // namespace
} // namespace kivra
