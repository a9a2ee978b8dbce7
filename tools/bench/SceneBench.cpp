#include "engine/scene/Component.h"

#include <benchmark/benchmark.h>

namespace {

int64_t allocations = 0;

} // namespace

// Counts every allocation of this program. The sanitizers bring their own operators.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}
#endif

namespace kivra {
namespace {

class Scenery final : public Component {
    void OnCreate() override {}
};

class Spinner final : public Component {
    void OnStart() override { Run(IBlink()); }
    void OnFrame() override { Object().Rotate(1); }
    Routine IBlink()
    {
        for (;;)
            co_await Seconds(0.1f);
    }
};

/// A frame of a hundred busy objects among a number of idle ones.
void QuietFrame(benchmark::State& state)
{
    World world;
    for (int i = 0; i < state.range(); ++i)
        SceneObject::Create("idle")->Add<Scenery>();
    for (int i = 0; i < 100; ++i)
        SceneObject::Create("busy")->Add<Spinner>();
    world.Step();
    // Blocks from the scene's pool are allocations too, though most come from no call to the heap.
    const auto asked = [] { return allocations + Pool::Shared().Taken(); };
    int64_t inFrames = 0;
    for (auto _ : state) {
        const int64_t before = asked();
        world.Step();
        inFrames += asked() - before;
    }
    state.counters["allocations"] = static_cast<double>(inFrames);
}
BENCHMARK(QuietFrame)->Arg(0)->Arg(10000);

} // namespace
} // namespace kivra
