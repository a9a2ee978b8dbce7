/*
 * Plays short animations on a small test rig and checks the pose, the shown pictures and the exact
 * order of callbacks. The fixture writes starts, completions and events into one log, so the tests
 * can compare the order across all three kinds. Most tests count frames at 60 to a second, where
 * the half-second animations last 30 frames. High time scales squeeze several passes or events
 * into one frame, to test what happens when a callback changes the skeleton in the middle of an
 * update.
 */
#include "engine/animation/Skeleton.h"

#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonTest : public SceneTest {
protected:
    /// The figure is one unit high, with a shoulder at (0, 1) and a hand one unit to its right.
    SkeletonTest()
    {
        // The strike is a fraction of the length and the events are in seconds: swing strikes at
        // 0.2 * 0.5 = 0.1 seconds and signals "end" at 0.5. A mix of 0 leaves out blending, so
        // poses can be checked exactly.
        Load(R"(
define: test/rig
asset: Rig
art: art/test-figure
animations:
  rest: {length: 0.5}
  swing: {length: 0.5, mix: 0, strike: 0.2, event: hit, events: {end: 0.5}, bones: {arm: {r: [0, 90]}}}
  unswing: {motion: swing, range: [1, 0], event: hit}
  rise: {length: 0.1, bones: {root: {y: [2]}}}
  glint: {mix: 0, bones: {spark: {show: [1]}}}
---
at: [1000, 0]
Skeleton: {rig: test/rig}
)");
        skeleton = The<Skeleton>();
        skeleton->started.Add([this](const TrackEntry& entry) { log.push_back("start " + entry.Name()); });
        skeleton->completed.Add([this](const TrackEntry& entry) { log.push_back("done " + entry.Name()); });
        skeleton->signalled.Add([this](const TrackEntry&, const std::string& event) { log.push_back(event); });
    }

    // Compares in the figure's own space: the object stands at x 1000, yet the hand is expected
    // near the origin. Turning the arm by 90 degrees moves the hand from (1, 1) to (0, 2).
    bool HandIsAt(Vec2 point) { return Distance(skeleton->BonePose("hand").origin, point) < 0.01f; }

    std::vector<std::string> ShownPictures()
    {
        std::vector<Skeleton::PlacedPart> parts;
        skeleton->PlaceParts(parts);
        std::vector<std::string> ids;
        // Keeps the part of the key after '#'. A key without one stays whole, because npos + 1
        // wraps to 0.
        for (const auto& part : parts)
            ids.push_back(part.picture->Key().substr(part.picture->Key().find('#') + 1));
        return ids;
    }

    Ref<Skeleton> skeleton;
    std::vector<std::string> log;
};

TEST_F(SkeletonTest, AnEntryCompletesOnceOnTimeAndHoldsItsPose)
{
    skeleton->Play("swing").OnComplete([this] { log.push_back("own"); });
    // 29 frames are 0.483 seconds: past the strike, just short of the end.
    Step(29);
    EXPECT_THAT(log, ElementsAre("start swing", "hit"));
    Step(1);
    EXPECT_EQ(log.back(), "done swing");
    StepSeconds(2);
    // The entry's own callback runs before the shared signal, and two more seconds add nothing.
    EXPECT_THAT(log, ElementsAre("start swing", "hit", "end", "own", "done swing"));
    EXPECT_EQ(skeleton->Animation(), "swing");
    EXPECT_TRUE(HandIsAt({0, 2}));
}

TEST_F(SkeletonTest, AnEntryReplacedByItsOwnEventDropsTheRestOfThatFrame)
{
    // Added after the fixture's listener, so "hit" is logged before the replacement. The time
    // scale of 0 freezes rest, which keeps it from adding a completion.
    skeleton->signalled.Add([this] { skeleton->Play("rest").SetTimeScale(0); });
    // At 100 times the speed one frame covers 1.67 seconds, enough for the strike, "end" and the
    // completion. Replacing the entry at the strike drops the other two, and Play also discards
    // the queued rise.
    skeleton->Play("swing").SetTimeScale(100).OnComplete([this] { log.push_back("own"); });
    skeleton->Queue("rise");
    StepSeconds(2);
    EXPECT_THAT(log, ElementsAre("start swing", "hit", "start rest"));
}

TEST_F(SkeletonTest, ALoopCompletesEveryPassUnseenButNotWhileInactive)
{
    int passes = 0;
    // Scaled to nothing, the figure cannot be seen, but its loops must still count.
    skeleton->Object().SetLocalScale(0);
    skeleton->timeScale = 2;
    skeleton->Loop("rest").OnComplete([&] { ++passes; });
    // One second at double speed is two seconds of animation, or four passes of 0.5.
    Step(60);
    EXPECT_EQ(passes, 4);

    skeleton->Object().SetActive(false);
    Step(60);
    skeleton->Object().SetActive(true);
    // Both scales multiply: 45 * 2 / 60 = 1.5 seconds in one frame, which is three passes. The
    // inactive second added none, so 4 + 3 = 7.
    skeleton->Current()->SetTimeScale(45);
    Step();
    EXPECT_EQ(passes, 7);
}

TEST_F(SkeletonTest, QueuedEntriesFollowThePassThatIsPlaying)
{
    skeleton->Loop("rest");
    // Frame 40 lies in the second pass, which ends at frame 60. The queued entry waits for that
    // end, so rest is still playing at frame 59.
    Step(40);
    skeleton->Queue("rise").ThenLoop("rest");
    Step(19);
    EXPECT_EQ(skeleton->Animation(), "rest");
    Step(8);
    EXPECT_THAT(log, ElementsAre("start rest", "done rest", "done rest", "start rise", "start rest", "done rise"));
}

TEST_F(SkeletonTest, ACallbackMayDestroyTheSkeleton)
{
    // Track 1 finishes its first pass within one frame and destroys its owner there. The update
    // must then stop: later passes would strike again, and track 2 must not run either.
    skeleton->Loop("swing", 1).SetTimeScale(100).OnComplete([this] { skeleton->Object().DestroyNow(); });
    skeleton->Loop("swing", 2);
    Step(2);
    EXPECT_FALSE(skeleton);
    EXPECT_EQ(std::ranges::count(log, "hit"), 1);
}

TEST_F(SkeletonTest, UpperTracksAddToThePoseAndFadeOut)
{
    skeleton->Play("swing");
    skeleton->Play("rise", 10);
    StepSeconds(1);
    // The held swing puts the hand at (0, 2), and track 10 adds its root height of 2.
    EXPECT_TRUE(HandIsAt({0, 4}));

    skeleton->QueueEmpty(10, 0.1f);
    // The fade lasts 6 frames and its first frame still has full weight, so after 4 frames half of
    // the added height is left.
    Step(4);
    EXPECT_TRUE(HandIsAt({0, 3}));
    Step(4);
    EXPECT_TRUE(HandIsAt({0, 2}));
    EXPECT_EQ(skeleton->Current(10), nullptr);
}

TEST_F(SkeletonTest, AMotionPlayedBackwardsStrikesAtTheMirroredMoment)
{
    skeleton->Play("unswing");
    EXPECT_TRUE(HandIsAt({0, 2}));
    // Played backwards, the strike moves from 0.2 to 0.8 of the length, which is 0.4 seconds or
    // frame 24. Frame 23 must still be silent.
    Step(23);
    EXPECT_THAT(log, ElementsAre("start unswing"));
    Step(7);
    EXPECT_THAT(log, ElementsAre("start unswing", "hit", "done unswing"));
    EXPECT_TRUE(HandIsAt({1, 1}));
}

TEST_F(SkeletonTest, APartTurnsTowardsThePinnedBoneItAimsAt)
{
    skeleton->PinBone("target", {-5, 1});
    EXPECT_TRUE(HandIsAt({-1, 1}));
}

TEST_F(SkeletonTest, SkinsAreWornOverEachOtherAndHiddenPartsWaitForTheirMotion)
{
    EXPECT_THAT(ShownPictures(), ElementsAre("body", "arm"));
    // Skin "2" exchanges the body and "armed" adds a hand. The spark appears only because glint
    // sets its `show` key.
    skeleton->SetSkins({"2", "armed"});
    skeleton->Play("glint");
    EXPECT_THAT(ShownPictures(), ElementsAre("body.2", "arm", "hand.armed", "spark"));
}

TEST_F(SkeletonTest, AfterImagesStayWhereTheyWereMade)
{
    const auto images = skeleton->Object().Add<AfterImages>();
    Step();
    skeleton->Object().SetPosition(Vec2(1020, 0));
    // The object has moved 20 units away, so bounds that still contain its old place must come
    // from an image left there.
    Step(5);
    EXPECT_TRUE(images->Bounds().Contains({1000, 0}));
    StepSeconds(0.5f);
    EXPECT_FALSE(images->Bounds().Contains({1000, 0}));
}

TEST_F(SkeletonTest, AnUnknownAnimationIsAFaultButBlocksNobody)
{
    skeleton->Loop("moonwalk");
    Step(5);
    // The missing animation still completes, so code that waits for the end can go on; although it
    // was looped, it completes just once.
    EXPECT_THAT(log, ElementsAre("start moonwalk", "done moonwalk"));
    ExpectFault("no animation 'moonwalk'");
}

TEST_F(SkeletonTest, MistakesInARigAreReported)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": "b"})", "unknown motion 'b'"},
        {R"({"a": "b", "b": "a"})", "built on itself"},
        {R"({"a": {"length": 1, "events": {"late": 2}}})", "'late' must lie between"},
        {R"({"a": {"times": [0, 0.5, 0.5, 1]}})", "times must rise"},
    };
    // ElementsAre with one matcher also demands that each mistake yields exactly one error.
    for (const auto& [animations, error] : cases) {
        const AssetType& type = *AssetType::Find("Rig");
        Reader reader;
        type.Read(Value::Map{{"animations", *ParseJson(animations)}}, *type.Create("test/broken"), reader);
        reader.Finish();
        EXPECT_THAT(reader.errors, ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace kivra
