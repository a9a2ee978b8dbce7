/*
 * Drives the game by text commands and checks the answers, in two ways. The tests built on
 * GameTest pass a command to Do, which returns the answer as a Value and throws std::runtime_error
 * when the command is refused, so they can mix commands with direct looks at the scene, the screen
 * and the preferences. The PlaytestTest cases run the program itself in a temporary folder and
 * judge its exit status, output and save. A change of root takes frames, so a test that asks for
 * one waits before it goes on.
 */
#include "engine/assets/Application.h"
#include "engine/render/Screen.h"
#include "game/core/config/ConfigLoader.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/ContactSheet.h"

#include <fmt/ranges.h>

namespace kivra {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, FindsReadsAndChangesObjects)
{
    Load("children: {ball: {at: [1, 2], Body: {gravityScale: 0}, Sprite: {}, children: {tag: {Label: {text: hi}}}}}");
    const Value found = Do("find Body")["objects"];
    ASSERT_EQ(found.Items().size(), 1u);
    // A base class finds its subclasses: the ball's Sprite and the tag's Label both count as
    // Drawable.
    EXPECT_EQ(Do("find Drawable")["objects"].Items().size(), 2u);
    const std::string id = ToJson(found.Items()[0]["id"]);

    Do("set " + id + " Body velocity [3, 0]");
    // The value is refused as a whole: the velocity read back below is still [3, 0], with nothing
    // left of the valid 9.
    EXPECT_THROW(Do("set " + id + " Body velocity [9, \"fast\"]"), std::runtime_error);
    Do("move " + id + " 10 -2.5");
    // Sixty frames are one second of game time, so at 3 units a second x goes from 10 to 13. With
    // gravityScale 0 nothing pulls y away from -2.5.
    EXPECT_EQ(Do("step 60")["frame"], Value(60));
    const Value ball = Do("get " + id);
    EXPECT_NEAR(ball["x"].AsNumber(), 13, 0.1);
    EXPECT_EQ(ball["y"], Value(-2.5));
    EXPECT_EQ(ToJson(ball["velocity"]), "[3,0]");
    // The text belongs to the Label on the child, yet it is reported for the ball.
    EXPECT_EQ(ball["text"], Value("hi"));
    EXPECT_EQ(ball["components"]["Body"]["gravityScale"], Value(0));

    const std::string nest = ToJson(Do("spawn test/nest 5 5")["id"]);
    // A path after an id leads on to a child of that object.
    EXPECT_EQ(Do("get " + nest + "/egg")["y"], Value(7));
}

TEST_F(DriverTest, KeysAndTapsAreRealInput)
{
    // The hidden "ok" comes first, but a name means the active one.
    Load("{Camera: {}, children: {ok: {active: false}, ui: {UiRect: {}, Canvas: {}, children:"
         " {ok: {extends: ui/button, at: [400, -200], Button: {onClick: . SetActive(false)}}}}}}");
    Do("step 1");
    // The key's name contains a space and is still taken whole. No key up follows, so the key has
    // to be held through the tap and the frames after it.
    Do("key down Left Shift");
    Do("tap ok");
    Do("step 3");
    EXPECT_TRUE(Input::IsHeld(*Input::KeyNamed("Left Shift")));
    // The button's click hides the button, so being inactive proves that the tap arrived. The path
    // is needed because Named also finds inactive objects and takes the shallowest, which for a
    // bare "ok" is the hidden one.
    EXPECT_FALSE(Named("ui/ok").Active());
}

TEST_F(DriverTest, PlaysALevelAndReachesIntoIt)
{
    Boot();
    Do("play 0 1");
    // Waiting for ready to turn false shows that the change of root has begun. Without this step
    // the next wait could be met by the root that is being left.
    EXPECT_EQ(Do("wait ready false")["input"], Value(false));
    const Value state = Do("wait input");
    EXPECT_EQ(state["root"], Value("Game"));
    EXPECT_EQ(state["level"], Value(1));
    EXPECT_GT(state["hp"].AsInt(), 0);

    const std::string pig =
        ToJson(Do(fmt::format("spawn monsters/bone-pig {} {}", Hero().Position().x + 6, Hero().Position().y))["id"]);
    // Asks afresh at each call, so the two readings on either side of the hit are independent.
    const auto hitPoints = [&] { return Do("get " + pig)["components"]["KVMonsterBonePig"]["m_currentHP"].AsInt(); };
    Do("step 2");
    const int before = hitPoints();
    Do("hit " + pig + " 7");
    EXPECT_EQ(hitPoints(), before - 7);

    // This answer is dropped; the one that is checked is asked for after the trigger.
    Do("events");
    Do("trigger gate true");
    EXPECT_THAT(ToJson(Do("events")), testing::HasSubstr(R"("args":["gate",true)"));
    Preferences::SetString("motto", "onward");
    EXPECT_EQ(Do("prefs")["motto"], Value("onward"));
}

TEST_F(DriverTest, OpensAPopupByKindAndResizesTheScreen)
{
    // Without a play command a fresh save also boots into a level, which is what lets a pause open
    // here.
    Boot();
    Do("wait input");
    Do("popup Pause");
    EXPECT_THAT(ToJson(Do("step 30")["popups"]), testing::HasSubstr("Pause"));

    Do("size 1024 768");
    // The size is checked after a frame, both as the screen reports it and in the picture that is
    // captured.
    Do("step 1");
    EXPECT_EQ(Screen::Size(), Vec2(1024, 768));
    EXPECT_EQ(Screen::Capture().Width(), 1024);
}

TEST_F(DriverTest, APauseOpensInALevelAloneAsInTheGame)
{
    Boot();
    Do("wait ready");
    Do("play 0 1 boss");
    Do("wait input");
    // This spot is the goal, so moving the hero there wins the level. With a boss the reward then
    // opens on Home.
    Do("move hero 43.5 4.5");
    EXPECT_THAT(ToJson(Do("step 200")["popups"]), testing::HasSubstr("BossCollectionReward"));
    // On Home the reward's coins fly on game time, which a pause would stop for good.
    try {
        // Caught by hand rather than with EXPECT_THROW, because the reason given matters as well
        // as the refusal.
        Do("popup Pause");
        ADD_FAILURE() << "a pause opened on Home";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("only in a level"));
    }
    // The reward closes once its coins have landed, and the collection follows it.
    Do("tap collect");
    // One minute of frames, ample for the coins. The list is compared as a whole, so the reward
    // must be gone and nothing but the collection open.
    const Value landed = Do("step 3600");
    EXPECT_EQ(landed["timeScale"].AsNumber(), 1);
    EXPECT_EQ(ToJson(landed["popups"]), R"(["BossCollection"])");
    Do("tap close");
    const Value home = Do("step 60");
    // Game time has moved on between the two answers, so no popup has left it stopped.
    EXPECT_GT(home["time"].AsNumber(), landed["time"].AsNumber());
    EXPECT_TRUE(home["popups"].Items().empty());

    // Nor between roots, even once the level's root is there behind the mask.
    Do("play 0 1 boss");
    // This wait ends as soon as the root has changed, which is before the root is ready.
    EXPECT_EQ(Do("wait root Game")["ready"], Value(false));
    EXPECT_THROW(Do("popup Pause"), std::runtime_error);

    // In a level, only where a tap on the level's own pause button would open one. What it answers elsewhere:
    const auto refusal = [this](std::string_view command) -> std::string {
        try {
            Do(command);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "taken";
    };
    // Not from the goal on, which holds the pause back until the next root is ready.
    Do("wait input");
    Do("move hero 43.5 4.5");
    EXPECT_EQ(Do("step 2")["input"], Value(false));
    EXPECT_THAT(refusal("popup Pause"), testing::HasSubstr("holds its pause back"));
    const Value afterGoal = Do("wait root Home");
    // The refused pause was not kept for later either: it does not turn up on the next root.
    EXPECT_THAT(ToJson(afterGoal["popups"]), testing::Not(testing::HasSubstr("Pause")));
    EXPECT_EQ(afterGoal["faults"], Value(0));

    // Nor at the end of a cutscene, whose bars close over the screen: here "Walk on" at the cage finishes it.
    Do("play 0 3");
    Do("wait ready false");
    Do("wait input");
    Do("key down Right");
    // Walks right for up to ten seconds, the default of StepUntil, until a touch could reach the
    // answer. It is an ASSERT because the tap below means nothing without that button.
    ASSERT_TRUE(StepUntil([] { return Touches::Reaches(Named("answers/cancel")); }));
    Do("key up Right");
    Do("tap cancel");
    // Six tries, at 0, 30, 60, 90, 120 and 150 frames after the tap. The first comes before a
    // single frame has passed.
    for (int frames = 0; frames < 180; frames += 30) {
        EXPECT_THAT(refusal("popup Pause"), testing::HasSubstr("cannot be pressed")) << frames;
        Do("step 30");
    }
    const Value back = Do("wait input");
    EXPECT_EQ(back["timeScale"].AsNumber(), 1);
    EXPECT_TRUE(back["popups"].Items().empty());
    // Input can be back before the pause button is within reach of a touch, and the command goes
    // by the button.
    ASSERT_TRUE(StepUntil([] { return Touches::Reaches(Named("hud/pause")); }));

    // Once the game is back one opens, and only one: no other while it opens, nor once it is open.
    Do("popup Pause");
    // No frame has passed since the command above, so this is the pause that is still opening; the
    // same refusal after 30 frames is for the open one.
    EXPECT_THAT(refusal("popup Pause"), testing::HasSubstr("open or waiting"));
    EXPECT_EQ(ToJson(Do("step 30")["popups"]), R"(["Pause"])");
    EXPECT_THAT(refusal("popup Pause"), testing::HasSubstr("open or waiting"));
    Do("tap resume");
    const Value resumed = Do("step 60");
    EXPECT_EQ(resumed["timeScale"].AsNumber(), 1);
    EXPECT_TRUE(resumed["popups"].Items().empty());
    EXPECT_TRUE(resumed["input"].AsBool());
    EXPECT_GT(Do("step 60")["time"].AsNumber(), resumed["time"].AsNumber());

    // A pause asked for while the boosts are still loading waits in line behind them, and another is refused.
    Do("popup BoostItems");
    Do("popup Pause");
    EXPECT_THAT(refusal("popup Pause"), testing::HasSubstr("open or waiting"));
    // The accepted pause is still in line and does not show in the list, which names the boosts
    // alone.
    EXPECT_EQ(ToJson(Do("step 30")["popups"]), R"(["BoostItems"])");
}

TEST_F(DriverTest, TheScreenGrowsUpToItsLimitAndNoFurther)
{
    Boot();
    // Width and height are limited separately: two of the sizes exceed the limit by one pixel in
    // one direction. 4096 itself is accepted below.
    for (const char* size : {"size 100000 100000", "size 4097 720", "size 1280 4097"}) {
        try {
            Do(size);
            ADD_FAILURE() << size << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("4096")) << size;
        }
    }
    Do("size 4096 4096");
    Do("step 1");
    EXPECT_EQ(Screen::Capture().Width(), 4096);
}

TEST_F(DriverTest, ALevelThatNoWorldHasIsRefusedAndTheGameGoesOn)
{
    Boot();
    const Value before = Do("wait ready");
    // Taken before the bad requests, to show afterwards that none of them wrote to the save.
    const Value save = Do("prefs");
    // World -1 exists for bosses alone, so it is refused without "boss" and also with a boss
    // number beyond the collection. -2147483648 is the lowest int, whose negation does not fit in
    // an int.
    for (const char* request :
         {"play -1 0", "play -2 0", "play -100 0", "play -2147483648 0", "play 1 -1", "play -1 99 boss"}) {
        // A new capture for each request, so a message from an earlier one cannot satisfy the
        // check.
        const Log::Capture log;
        EXPECT_THROW(Do(request), std::runtime_error) << request;
        EXPECT_TRUE(log.Contains("There is no level")) << request;
    }
    // Ten seconds of frames give a wrongly started load the time to show itself as another root,
    // level or fault.
    const Value after = Do("step 600");
    for (const char* field : {"root", "ready", "world", "level"})
        EXPECT_EQ(ToJson(after[field]), ToJson(before[field])) << field;
    EXPECT_EQ(after["faults"], Value(0));
    EXPECT_EQ(ToJson(Do("prefs")), ToJson(save));

    // A boss from the collection plays as world -1.
    Do("play -1 0 boss");
    Do("wait ready false");
    EXPECT_EQ(Do("wait input")["world"], Value(-1));
}

TEST_F(DriverTest, TheLastLevelNumberStoresNoProgressBeyondItsWorld)
{
    Boot();
    // Stars for every level of the world already: the win counts as the last level's, and adds no entry after it.
    const auto levels = std::ssize(ConfigLoader::worlds().at(1).levels);
    // One 3 for each level: a world of four levels gives "3,3,3,3".
    const std::string stars = fmt::format("{}", fmt::join(std::vector<int>(static_cast<size_t>(levels), 3), ","));
    Preferences::SetString("world-point-1", stars);
    Do("wait ready");
    // The highest int, to which no 1 can be added without overflow.
    Do("play 1 2147483647");
    Do("wait ready false");
    Do("wait input");
    Do("move hero 43.5 4.5");
    // Opened after the win is set off, so it holds what is logged on the way back to Home.
    const Log::Capture log;
    const Value state = Do("step 300");
    EXPECT_FALSE(log.Contains("cannot be loaded"));
    EXPECT_EQ(state["root"], Value("Home"));
    EXPECT_EQ(state["faults"], Value(0));
    const Value save = Do("prefs");
    // Entry 1 is the progress of world 1 and stops at its number of levels: with four levels the
    // text begins "0,4,0,".
    EXPECT_THAT(save["world_progress"].AsText(), testing::StartsWith(fmt::format("0,{},0,", levels)));
    EXPECT_EQ(save["world-point-1"].AsText(), stars);
}

TEST_F(DriverTest, AFrontierPastTheLastLevelOfItsWorldMovesOnWhenWon)
{
    Boot();
    // As a save kept from when the world had one level more.
    const auto levels = std::ssize(ConfigLoader::worlds().at(1).levels);
    const std::string stars = fmt::format("{}", fmt::join(std::vector<int>(static_cast<size_t>(levels), 3), ","));
    Preferences::SetString("world-point-1", stars);
    Preferences::SetInt("world-level", 1);
    // Levels count from 0, so the last one is levels - 1 and this number is one past it.
    Preferences::SetInt("map-level", static_cast<int>(levels));
    Do("wait ready");
    Do(fmt::format("play 1 {}", levels));
    Do("wait ready false");
    Do("wait input");
    Do("move hero 43.5 4.5");
    EXPECT_EQ(Do("step 300")["faults"], Value(0));
    const Value save = Do("prefs");
    // The frontier moves to the first level of the next world, while the stars keep their length
    // and gain no entry.
    EXPECT_EQ(ToJson(save["world-level"]), "2");
    EXPECT_EQ(ToJson(save["map-level"]), "0");
    EXPECT_EQ(save["world-point-1"].AsText(), stars);
}

TEST_F(DriverTest, ABadCommandAnswersWithAnError)
{
    // Boot is not called here, so commands that are well formed but need a running game, such as
    // "play 0 0", "wait ready" and "popup Pause", have to fail too.
    for (const char* command :
         {"", "dance", "step", "step -1", "step 1x", "key sideways S", "key down Nokey", "get 99999999", "find Nobody",
          "spawn config/game 0 0", "spawn test/nest 0 nan", "play 0 0", "shot /nowhere/a.png", "wait ready",
          "popup Nothing", "popup Pause", "size 0 720", "size 1280"})
        EXPECT_THROW(Do(command), std::runtime_error) << command;
}

TEST(ContactSheetTest, DrawsEachMatchInACellOfItsOwn)
{
    const Texture sheet = ContactSheet{Application::ContentFolder(), {"art/ui/kit#button-red", "ui/button"}}.Draw();
    // The two matches lie side by side, so a quarter and three quarters of the width fall into the
    // first and the second cell. A pixel holds red above green above blue, eight bits each.
    const uint32_t red = sheet.At(sheet.Width() / 4, sheet.Height() / 2);
    const uint32_t green = sheet.At(sheet.Width() * 3 / 4 - 45, sheet.Height() / 2);
    EXPECT_GT(red >> 16 & 0xff, red >> 8 & 0xff);
    EXPECT_GT(green >> 8 & 0xff, green & 0xff);
    // Sounds give nothing to draw, which is an error and not an empty sheet.
    EXPECT_THROW((ContactSheet{Application::ContentFolder(), {"sounds/"}}.Draw()), std::runtime_error);
}

/// Runs the program itself; returns its exit status and what it printed.
std::pair<int, std::string> Playtest(const TempFolder& folder, const std::string& options, std::string_view commands)
{
    folder.Write("in", commands);
    // Runs inside the folder, so relative options such as "save" land there and a second run with
    // the same folder finds the save of the first. Errors and answers go into one file.
    const int status = std::system(
        fmt::format("cd '{}' && '{}' {} <in >out 2>&1", folder.Path(), Application::Folder("playtest"), options)
            .c_str());
    return {WEXITSTATUS(status), ReadFile(folder / "out").value()};
}

TEST(PlaytestTest, AnswersEachLineAndKeepsItsSave)
{
    const TempFolder folder;
    const auto [status, output] = Playtest(folder, "--save-dir save", "nonsense\nstep 2\n");
    EXPECT_EQ(status, 0);
    // The pattern has to match the entire output: one error line, then one answer. The bad command
    // neither ended the program nor used up a frame.
    EXPECT_THAT(output, testing::MatchesRegex("\\{\"error\":[^\n]*\n\\{\"frame\":2,[^\n]*\"root\":\"Boot\"[^\n]*\n"));
    EXPECT_FALSE(std::filesystem::is_empty(folder / "save"));
    EXPECT_THAT(Playtest(folder, "--content nowhere", ""), testing::Pair(1, testing::HasSubstr("nowhere/catalogue")));
}

TEST(PlaytestTest, AWorldWhoseSavedProgressWentNegativeStillPlaysItsFirstLevelFromItsCard)
{
    constexpr std::string_view kEntry = R"("world_progress": ")";
    for (const char* progress : {"-5", "-2147483648"}) {
        const TempFolder folder;
        // A first run makes a genuine save to edit.
        ASSERT_EQ(Playtest(folder, "--save-dir save", "wait input\n").first, 0);
        // Edited by hand, as is its last good copy.
        for (const char* file : {"save/preferences.json", "save/preferences.json.bak"}) {
            std::string text = ReadFile(folder / file).value();
            // Replaces the first entry alone, from the opening quote to the first comma: "0,0,"
            // becomes "-5,0,".
            const auto first = text.find(kEntry) + kEntry.size();
            text.replace(first, text.find(',', first) - first, progress);
            folder.Write(file, text);
        }

        const auto [status, output] = Playtest(folder, "--save-dir save", R"(wait input
tap pause
step 30
tap home
wait root Home
wait popups ["DailyReward"]
step 60
tap close
wait popups []
tap button-world
wait popups ["WorldLevel"]
step 30
tap detail/play
wait root Game
wait input
)");
        EXPECT_EQ(status, 0) << progress;
        // Each command was carried out: the card's play led into the level.
        EXPECT_THAT(output, testing::Not(testing::HasSubstr(R"({"error")"))) << output;
        // Takes the last answer, up to the end of its line, since earlier answers may name other
        // roots and levels.
        const auto last = output.rfind(R"({"frame")");
        EXPECT_THAT(output.substr(last, output.find('\n', last) - last),
                    testing::HasSubstr(R"("root":"Game","ready":true,"input":true,"world":0,"level":0,)"))
            << progress;
        EXPECT_THAT(output, testing::HasSubstr(
                                R"(The saved value of "world_progress" is negative at entry 0; using its default)"))
            << progress;
        // The default is also written back: the negative entry is 0 in the file.
        EXPECT_THAT(ReadFile(folder / "save/preferences.json").value(),
                    testing::HasSubstr(R"("world_progress": "0,0,)"))
            << progress;
    }
}

TEST(PlaytestTest, ADamagedConfigurationBundleEndsTheProgramAndIsNamed)
{
    const TempFolder folder;
    // Works on a copy, so the content that other tests use stays whole.
    std::filesystem::copy(Application::ContentFolder(), folder / "content");
    std::filesystem::resize_file(folder / "content/config.bundle", 100);
    const auto [status, output] = Playtest(folder, "--content content", "step 600\n");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, testing::AllOf(testing::HasSubstr("config.bundle is damaged"),
                                       testing::HasSubstr("'config/game' cannot be loaded")));
}

} // namespace
} // namespace kivra
