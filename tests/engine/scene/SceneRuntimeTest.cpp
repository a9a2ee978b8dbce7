/*
 * Pins down how objects, components, references, messages, events, routines and poses behave while
 * a World is stepped. Witness writes its hooks into a trace and runs callbacks that a test hangs
 * on it, and PoseWatcher counts pose changes, so a test acts on the scene, steps it and compares
 * the trace or the counts. The trace belongs to the current world, so one test's notes don't reach
 * the next. A step lasts a sixtieth of a second and a fixed step 0.02 seconds of game time, which
 * the expected frame numbers rest on.
 */
#include "engine/scene/Component.h"

#include <gmock/gmock.h>

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

auto& trace = PerWorld<std::vector<std::string>>();

// The negative value and the gap before 7 are there for the tests of enum names.
enum class Mood { Sour = -1, Calm, Wild = 7 };

struct Blow {
    int damage = 0;
};

/// Writes its hooks into the trace and does what a test hangs on them.
class Witness : public Component {
public:
    // What is listed here can be set from JSON, copied to a clone or called by name. The callbacks
    // and the step count are not listed, so tests set them on live objects.
    static void Describe(Schema<Witness>& schema)
    {
        schema.Base<Component>();
        FIELD(mood);
        FIELD(friends);
        FIELD(calls);
        FIELD(leavesAtOnce);
        MESSAGE(OnBlow);
        MESSAGE(Poke);
        MESSAGE(SetMood);
    }

    void Note(const std::string& what) { trace.push_back(Object().Name() + " " + what); }
    // Takes the payload by reference, so several witnesses on one object double the same damage in
    // turn.
    void OnBlow(Blow& blow) { blow.damage *= 2; }
    void Poke() { Note("poked"); }
    void SetMood(Mood value) { mood = value; }

    Mood mood = Mood::Calm;
    std::vector<Ref<Witness>> friends;
    BoundCalls calls;
    bool leavesAtOnce = false;
    // The callbacks start as empty functions, so the hooks can call them without a check.
    Callback onFrame = [] {};
    Callback onDisable = [] {};
    Callback onDestroy = [] {};
    int steps = 0;

private:
    void OnCreate() override
    {
        Note("create");
        // Switches its own object off during creation, before OnEnable has had its turn.
        if (leavesAtOnce)
            Object().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { onFrame(); }
    void OnFixedStep() override { ++steps; }
    void OnDisable() override
    {
        Note("disable");
        onDisable();
    }
    void OnDestroy() override
    {
        Note("destroy");
        onDestroy();
    }
};
REGISTER_COMPONENT(Witness);

/// Counts the times it is told that its object's pose changed.
class PoseWatcher : public Component {
public:
    static void Describe(Schema<PoseWatcher>& schema) { schema.Base<Component>(); }

    int told = 0;
    Callback onTold = [] {};

private:
    void OnPoseChanged() override
    {
        ++told;
        onTold();
    }
};
REGISTER_COMPONENT(PoseWatcher);

class SceneRuntime : public testing::Test {
protected:
    // Makes an unexpected fault fail whichever test caused it. A test that provokes faults on
    // purpose has to clear them before it ends.
    ~SceneRuntime() override { EXPECT_THAT(Faults::Messages(), IsEmpty()); }

    void Step(int frames = 1)
    {
        while (frames-- > 0)
            world.Step();
    }
    static Ref<Witness> Make(std::string name, Ref<SceneObject> parent = {})
    {
        const Ref<Witness> witness = SceneObject::Create(name, parent)->Add<Witness>();
        // Drops the creation hooks, and also whatever was noted earlier, so call Make before the
        // part whose trace matters.
        trace.clear();
        return witness;
    }
    // Returns the template, whose hooks stay silent; pass it to Instantiate to get a live tree.
    static Ref<SceneObject> Load(std::string_view json)
    {
        Reader reader;
        const Ref<SceneObject> root = Templates::Load(ParseJson(json).value(), reader);
        EXPECT_THAT(reader.errors, IsEmpty());
        return root;
    }

    World world;
};

TEST_F(SceneRuntime, HooksRunInOrderOverAWholeTree)
{
    // Each hook goes through the whole tree, parents first, before the next kind begins. "shy"
    // leaves during its creation, so it is never enabled, started or disabled but is still
    // destroyed. "off" is never active and hears nothing.
    const Ref<SceneObject> root = Instantiate(Load(R"({"name": "a", "components": {"Witness": {}}, "children": {
        "b": {"components": {"Witness": {}}},
        "shy": {"components": {"Witness": {"leavesAtOnce": true}}},
        "off": {"active": false, "components": {"Witness": {}}}}})"));
    Step();
    root->Destroy();
    // The second call must not bring a second round of hooks. The object lives on until the step,
    // as the next check shows.
    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_FALSE(root);
    EXPECT_THAT(trace, ElementsAre("a create", "b create", "shy create", "a enable", "b enable", "a start", "b start",
                                   "a disable", "b disable", "a destroy", "b destroy", "shy destroy"));
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(SceneRuntime, GameTimeDrivesStepsAndDelayedDestruction)
{
    const Ref<Witness> witness = Make("a");
    witness->Object().Destroy(1.5f);
    // Sixty frames are one second, or 50 fixed steps of 0.02 seconds. With the time scale at 0
    // neither the steps nor the countdown move on, so the last 30 frames complete the 1.5 seconds.
    Step(60);
    EXPECT_EQ(witness->steps, 50);
    Clock::SetTimeScale(0);
    Step(120);
    EXPECT_EQ(witness->steps, 50);
    Clock::SetTimeScale(1);
    Step(30);
    EXPECT_FALSE(witness);
}

TEST_F(SceneRuntime, CloningCopiesCurrentFieldsAndRemapsInnerReferences)
{
    const Ref<SceneObject> source = Load(R"x({"name": "a",
        "components": {"Witness": {"friends": ["./b#second"], "calls": ["@b SetMood(Wild)", "Poke", "./b SetActive(false)"]}},
        "children": {"b": {"components": {"Witness": {}, "Witness#second": {}}}}})x");
    const Ref<Witness> outsider = Make("outsider");
    // Changed after loading, so a clone made from the JSON instead of the current fields would
    // miss both this friend and the mood.
    source->Get<Witness>()->friends.push_back(outsider);
    source->Get<Witness>()->mood = Mood::Sour;

    const Ref<Witness> copy = Instantiate(source->Get<Witness>(), Vec2(3, 4));
    const Ref<Witness> inner = copy->Object().Find("b")->GetAll<Witness>()[1];
    EXPECT_EQ(copy->mood, Mood::Sour);
    // The reference to the source's own child now points at the copy's child, while the one to an
    // object outside the tree stays as it was.
    EXPECT_THAT(copy->friends, ElementsAre(inner, outsider));
    EXPECT_EQ(inner->Position(), Vec3(3, 4, 0));

    copy->calls.Invoke();
    EXPECT_EQ(inner->mood, Mood::Wild);
    EXPECT_FALSE(inner->Object().Active());
    EXPECT_THAT(trace, testing::Contains("a poked"));
    // The calls were remapped as well: they switched off the copy's "b" and left the source's
    // alone.
    EXPECT_TRUE(source->Find("b")->ActiveSelf());
}

TEST_F(SceneRuntime, MessagesShareTheirPayloadAndSkipOtherTypes)
{
    SceneObject& object = Make("a")->Object();
    object.Add<Witness>();
    Blow blow{3};
    EXPECT_TRUE(object.Send("OnBlow", blow));
    // Both witnesses got the same Blow: 3 becomes 6, then 12.
    EXPECT_EQ(blow.damage, 12);
    // A payload of another type finds no taker, while Poke, which takes none, accepts a call that
    // brings one.
    EXPECT_FALSE(object.Send("OnBlow", 5));
    EXPECT_TRUE(object.Send("Poke", blow));
    object.SetActive(false);
    EXPECT_FALSE(object.Send("Poke"));
}

TEST_F(SceneRuntime, AnEmptyReferenceIsAFaultThatOthersSurvive)
{
    const Ref<Witness> gone = Make("gone");
    const Ref<Witness> sameOne = gone;
    gone->Object().DestroyNow();
    int frames = 0;
    Make("careless")->onFrame = [&] { gone->Poke(); };
    Make("next")->onFrame = [&] { ++frames; };
    Step(2);
    // References to the same destroyed object stay equal to each other.
    EXPECT_EQ(gone, sameOne);
    EXPECT_EQ(frames, 2);
    // Both frames count as faults, but the repeated message is listed once. "next" ran in both, so
    // a fault ends only the callback it happens in.
    EXPECT_EQ(Faults::Count(), 2);
    EXPECT_THAT(Faults::Messages(), ElementsAre(HasSubstr("careless")));
    Faults::Clear();
}

TEST_F(SceneRuntime, AReferenceIsGoneOnlyWhenItsTargetWasDestroyed)
{
    const Ref<Witness> target = Make("target");
    const Ref<Witness> copy = target;
    Witness* nobody = nullptr;
    EXPECT_FALSE(target.Gone());
    target->Object().DestroyNow();
    EXPECT_TRUE(target.Gone());
    EXPECT_TRUE(copy.Gone());
    // Three ways to be empty without ever having had a target, which is not the same as having
    // lost one.
    for (const Ref<Witness>& empty : {Ref<Witness>(), Ref<Witness>(nullptr), Ref<Witness>(nobody)}) {
        EXPECT_TRUE(empty == nullptr);
        EXPECT_FALSE(empty.Gone());
    }
}

TEST_F(SceneRuntime, ObjectsMayDieInsideTheirOwnCallbacks)
{
    const Ref<Witness> parent = Make("parent");
    const Ref<Witness> child = Make("child", parent->Object());
    // The child dies in its own frame hook, takes its parent along from its destroy hook and
    // creates a new object there. Only the heir is left, and the second step shows that the world
    // carries on.
    child->onFrame = [&] { child->Object().DestroyNow(); };
    child->onDestroy = [&] {
        parent->Object().DestroyNow();
        Make("heir");
    };
    Step(2);
    EXPECT_FALSE(parent);
    EXPECT_EQ(world.ObjectCount(), 1);
}

TEST_F(SceneRuntime, EventsRunOnASnapshotAndEndWithTheirOwner)
{
    Event<int> event;
    const Ref<Witness> a = Make("a"), b = Make("b"), c = Make("c");
    a->Listen(event, [&](int depth) {
        if (depth > 0)
            return;
        // The inner event(1) takes a new snapshot without b and c. The outer one still holds b,
        // which is poked twice after being removed, but skips c, whose owner is dead.
        b->Unlisten(event);
        c->Object().DestroyNow();
        event(1);
    });
    b->Listen(event, &Witness::Poke);
    // Listening twice means being called twice, and one Unlisten removes both, or the event would
    // not be empty at the end.
    b->Listen(event, &Witness::Poke);
    c->Listen(event, &Witness::Poke);
    // A guarded callback may outlive its owner; called after that, it does nothing.
    const Callback late = c->Guard(&Witness::Poke);
    event(0);
    late();
    EXPECT_THAT(trace, ElementsAre("c disable", "c destroy", "b poked", "b poked"));
    a->Object().DestroyNow();
    EXPECT_TRUE(event.Empty());
}

Routine IStamp(Wait wait, int* frame)
{
    co_await wait;
    *frame = Clock::Frame();
}

TEST_F(SceneRuntime, WaitsLastAsLongAsTheySay)
{
    // At half speed a frame is worth 1/120 second of game time, so 0.1 seconds take 12 frames, but
    // only 6 on the real clock. A fixed step of 0.02 seconds is due after 2.4 such frames, hence
    // frame 3. Waits of no length still last one frame.
    const std::pair<Wait, int> cases[] = {{NextFrame(), 1},    {Seconds(0), 1},        {Until([] { return true; }), 1},
                                          {Seconds(0.1f), 12}, {RealSeconds(0.1f), 6}, {FixedStep(), 3},
                                          {EndOfFrame(), 1}};
    Clock::SetTimeScale(0.5f);
    const Ref<Witness> owner = Make("a");
    int frames[std::size(cases)] = {};
    for (size_t i = 0; i < std::size(cases); ++i)
        owner->Run(IStamp(cases[i].first, &frames[i]));
    Step(20);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(frames[i], cases[i].second) << i;
}

// The list is taken by value because a coroutine keeps its own copy of such a parameter, while a
// reference could dangle after the first wait. It holds functions so that each Wait is made when
// its turn comes.
Routine IStampEach(std::vector<std::function<Wait()>> waits, std::vector<int>* frames)
{
    for (const std::function<Wait()>& wait : waits) {
        co_await wait();
        frames->push_back(Clock::Frame());
    }
}

TEST_F(SceneRuntime, ARunOfWaitsKeepsToItsTotal)
{
    using Waits = std::vector<std::function<Wait()>>;
    const auto seconds = [](float length) { return [length] { return Seconds(length); }; };
    const auto real = [](float length) { return [length] { return RealSeconds(length); }; };
    // A wait ends on the first frame at or after its due time, and the next one counts from the
    // due time, not the frame: 1.2, 2.4 and 3.6 give 2, 3 and 4. Where the count starts anew, the
    // wait begins at the frame itself: from 2, another 1.2 frames reach 3.2 and so frame 4.
    const struct {
        Waits waits;
        std::vector<int> frames;
    } cases[] = {
        // 0.02 s is 1.2 frames: sixteen such waits end 0.32 s in, not 32 frames in.
        {Waits(16, seconds(0.02f)), {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 20}},
        {Waits(3, real(0.02f)), {2, 3, 4}},
        // Each of these starts the count anew: another clock, a frame, and a wait that only lasted its frame.
        {{seconds(0.02f), real(0.02f)}, {2, 4}},
        {{seconds(0.02f), NextFrame, seconds(0.02f)}, {2, 3, 5}},
        {{seconds(0), seconds(0.02f)}, {1, 3}},
    };
    const Ref<Witness> owner = Make("a");
    std::vector<int> frames[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i)
        owner->Run(IStampEach(cases[i].waits, &frames[i]));
    Step(25);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(frames[i], cases[i].frames) << i;
}

Routine IInner(Ref<Witness> self, std::string word)
{
    co_await NextFrame();
    // Stops the very routine that is running. It still gets as far as its next co_await, so the
    // word is noted but nothing after that wait, nor anything in the outer routine.
    self->StopRoutines();
    self->Note(word);
    co_await NextFrame();
    self->Note("after the stop");
}

Routine IOuter(Ref<Witness> self)
{
    co_await IInner(self, "runs on to its next wait");
    self->Note("after the inner one");
}

TEST_F(SceneRuntime, RoutinesStopFromInsideAndWithTheirObject)
{
    const Ref<Witness> a = Make("a"), b = Make("b");
    Step();
    const RoutineHandle nested = a->Run(IOuter(a));
    const RoutineHandle interrupted = b->Run(IOuter(b));
    // Switching the object off ends its routine for good: switching it on again does not revive
    // it, and in between Run gives an empty handle.
    b->Object().SetActive(false);
    EXPECT_FALSE(b->Run(IOuter(b)));
    b->Object().SetActive(true);
    trace.clear();
    Step(4);
    EXPECT_THAT(trace, ElementsAre("a runs on to its next wait"));
    EXPECT_FALSE(nested || interrupted);
}

TEST_F(SceneRuntime, WhatAHookTakesOutOfAFallingTreeGoesOn)
{
    const Ref<Witness> carrier = Make("carrier");
    const Ref<SceneObject> ground = SceneObject::Create("ground");
    carrier->onDisable = [&] {
        for (const Ref<Witness>& rider : carrier->Object().GetAllInChildren<Witness>(true)) {
            // The search also returns the carrier itself, which must not be moved.
            if (rider != carrier)
                rider->Object().SetParent(ground);
        }
    };
    // Switching off comes first because the carrier is needed again for the second round, which
    // destroys it.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "switched off");
        const Ref<Witness> rider = Make("rider", carrier->Object());
        Step();
        trace.clear();
        // A long wait that would end if the rider were disabled even for a moment, so a live
        // handle shows it never was.
        const RoutineHandle waiting = rider->After(10, [] {});
        if (destroyed)
            carrier->Object().Destroy();
        else
            carrier->Object().SetActive(false);
        Step();
        EXPECT_EQ(rider->Parent(), ground);
        EXPECT_TRUE(rider->Live());
        EXPECT_TRUE(waiting);
        EXPECT_THAT(trace, testing::Not(testing::Contains("rider disable")));
        rider->Object().Destroy();
        if (!destroyed)
            carrier->Object().SetActive(true);
    }
    EXPECT_FALSE(carrier);
}

TEST_F(SceneRuntime, PosesSurviveMirroringAndScaleZero)
{
    const Ref<SceneObject> parent = SceneObject::Create("parent"), child = SceneObject::Create("child");
    parent->SetPosition(Vec2(10, 0));
    parent->SetLocalScale(Vec2(-2, 2));
    child->SetPosition(Vec2(4, 2));
    child->SetRotation(90);
    const Affine before = child->Pose();
    child->SetParent(parent);
    EXPECT_EQ(child->Pose(), before);
    // Found by undoing the parent's pose: (4 - 10) / -2 = 3 and 2 / 2 = 1.
    EXPECT_EQ(child->LocalPosition(), Vec3(3, 1, 0));

    parent->SetLocalScale(0);
    // At scale 0 no local position leads to (5, 5), so the child stays on the parent at (10, 0)
    // and keeps its local (3, 1). The half turn about y then mirrors x, which gives 10 - 3 = 7.
    child->SetPosition(Vec2(5, 5));
    EXPECT_EQ(child->Position(), Vec3(10, 0, 0));
    parent->SetLocalScale(1);
    parent->SetLocalAngles({0, 180, 0});
    EXPECT_EQ(child->Position(), Vec3(7, 1, 0));
    EXPECT_EQ(parent->Right(), kLeft);
}

TEST_F(SceneRuntime, AMoveTellsEachChildThatWasReadSinceItWasLastTold)
{
    // More children than there are bits to tell them apart.
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    std::vector<Ref<PoseWatcher>> children;
    for (int i = 0; i < 150; ++i)
        children.push_back(SceneObject::Create("child", parent)->Add<PoseWatcher>());
    // Expected totals, added up over all the rounds because the watchers are never reset.
    std::vector<int> told(children.size());
    float x = 0;
    // Every stride-th child is read before a move.
    for (const size_t stride : {1, 2, 3, 7, 150, 150}) {
        // Once only the first is read, it reads the last while it is told, as a hook should not: the last is told in
        // the same move.
        const bool reachesOut = stride == children.size();
        if (reachesOut)
            children.front()->onTold = [&] { children.back()->Position(); };
        for (size_t i = 0; i < children.size(); ++i) {
            const bool read = i % stride == 0;
            if (read)
                EXPECT_EQ(children[i]->Position(), Vec3(x, 0, 0));
            // A child that nobody read since it was last told gets no call, so its total stays the
            // same.
            told[i] += read || (reachesOut && i + 1 == children.size());
        }
        parent->SetPosition(Vec2(++x, 0));
        for (size_t i = 0; i < children.size(); ++i)
            ASSERT_EQ(children[i]->told, told[i]) << "child " << i << ", stride " << stride;
    }
    // Children that were not told must still give the right position once they are read.
    for (const Ref<PoseWatcher>& child : children)
        EXPECT_EQ(child->Position(), Vec3(x, 0, 0));
}

TEST_F(SceneRuntime, AMoveTellsEveryComponentThatListensWhereverItSits)
{
    // Few listeners or many, among others, shifted as others and listeners go.
    for (const int listeners : {1, 2, 3, 14}) {
        SCOPED_TRACE(listeners);
        const Ref<SceneObject> object = SceneObject::Create("object");
        std::vector<Ref<PoseWatcher>> watchers;
        std::vector<Ref<Witness>> others;
        // Puts witnesses before and after each watcher, so the listeners never sit side by side in
        // the object's list.
        for (int i = 0; i < listeners; ++i) {
            others.push_back(object->Add<Witness>());
            watchers.push_back(object->Add<PoseWatcher>());
            others.push_back(object->Add<Witness>());
            others.push_back(object->Add<Witness>());
        }
        for (int move = 1; move <= 3; ++move) {
            // Without this read the object would not be told of the next move.
            object->Position();
            object->SetPosition(Vec2(static_cast<float>(move), 0));
            for (const Ref<PoseWatcher>& watcher : watchers)
                EXPECT_EQ(watcher->told, move);
            if (move == 2) {
                watchers.push_back(object->Add<PoseWatcher>());
                // The late watcher starts with the count of the others, so the same check fits it
                // on the third move.
                watchers.back()->told = move;
            }
            // Removing components from the front shifts the places of those behind. The step
            // carries the removal out, after which the emptied references can be dropped from both
            // lists.
            others.front()->DestroyComponent();
            if (move == 1)
                watchers.front()->DestroyComponent();
            Step();
            std::erase(others, nullptr);
            std::erase(watchers, nullptr);
        }
    }
}

TEST_F(SceneRuntime, ClearingTheSceneSparesKeptObjects)
{
    const Ref<Witness> passing = Make("passing");
    // A child of the object that is cleared, so being kept must also save it from its parent's
    // end.
    const Ref<Witness> kept = Make("kept", passing->Object());
    kept->Object().KeepAcrossScenes();
    world.ClearScene();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept->Live());
}

TEST(PerWorldState, DoesNotReachTheNextWorld)
{
    // Bound once and used across both worlds: the reference stays valid while the value behind it
    // goes back to 5 with the new world.
    static int& coins = PerWorld(5);
    static Event<> event;
    {
        const World first;
        coins = 9;
        event.Add([] {});
    }
    const World second;
    EXPECT_EQ(coins, 5);
    EXPECT_TRUE(event.Empty());
}

TEST(EnumNames, CoverNegativeValuesAndGaps)
{
    EXPECT_THAT(EnumValues<Mood>(), ElementsAre(Mood::Sour, Mood::Calm, Mood::Wild));
    EXPECT_EQ(EnumName(Mood::Wild), "Wild");
    // A value without a name is written as its number, and a name that is not in the enum parses
    // to nothing.
    EXPECT_EQ(EnumName(static_cast<Mood>(3)), "3");
    EXPECT_EQ(ParseEnum<Mood>("Tame"), std::nullopt);
}

} // namespace
} // namespace kivra
