/*
 * Checks two holders of a single value: a component that allows one instance in a world, and a
 * value computed on first use. The singleton outlives the scene it came from, but gives way when
 * it is destroyed or the world is replaced.
 */
#include "game/core/Singleton.h"

#include "game/core/LazyValue.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

class Lighthouse final : public Singleton<Lighthouse> {};
REGISTER_COMPONENT(Lighthouse);

using SingletonTest = SceneTest;

TEST_F(SingletonTest, TheFirstOutlivesItsScenesButNotItsWorld)
{
    Log::Capture log;
    const Ref<SceneObject> scene = Load("children: {first: {Lighthouse: {}}, second: {Lighthouse: {}}}");
    Step();
    // Both have left the scene: the first was moved out to survive, the second was removed as a
    // duplicate.
    EXPECT_EQ(scene->ChildCount(), 0);
    EXPECT_TRUE(log.Contains("Multiple Lighthouse detected in the scene. Only one Lighthouse can exist at a time."));
    World::Current().ClearScene();
    EXPECT_EQ(Lighthouse::Instance()->Object().Name(), "first");

    // Destroying the instance frees the place for the next one to load.
    Lighthouse::Instance()->Object().DestroyNow();
    Load("{name: heir, Lighthouse: {}}");
    EXPECT_EQ(Lighthouse::Instance()->Object().Name(), "heir");

    NewWorld();
    EXPECT_FALSE(Lighthouse::Instance());
    Load("{name: newcomer, Lighthouse: {}}");
    EXPECT_EQ(Lighthouse::Instance()->Object().Name(), "newcomer");
}

TEST(LazyValueTest, ComputesUntilItSucceedsAndNeverOnceSet)
{
    int runs = 0;
    // Throws on the first run and returns the run's number after that, so a result of 2 means
    // exactly one retry.
    const auto initializer = [&] { return ++runs == 1 ? throw std::runtime_error("not yet") : runs; };
    LazyValue<int> computed(initializer);
    EXPECT_THROW(computed.Get(), std::runtime_error);
    EXPECT_EQ(computed.Get(), 2);
    EXPECT_EQ(computed.Get(), 2);

    LazyValue<int> assigned(initializer);
    assigned.Set(7);
    EXPECT_EQ(assigned.Get(), 7);
    // Still 2: the assigned value never ran the initializer.
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace kivra
