/*
 * Keeps the running tweens and implements the handle that steers them. The system's list owns the
 * states, while a Tween holds a weak pointer, so a handle may outlive its tween. Settings and
 * controls go through With, which skips a state that is gone or no longer alive. A tween that is
 * put into a sequence is handed over to it and leaves the list at the end of the next run.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

namespace kivra {
namespace {

/// Owns the tweens and runs them in the order they were made.
class TweenSystem final : public System {
public:
    void Run(Stage stage) override
    {
        if (stage != Stage::Tweens)
            return;
        // Those that callbacks add wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the state, not to its slot in the list, so it stays valid when a callback
            // adds a tween and the list is moved in memory.
            TweenState& tween = *tweens[i];
            if (tween.isPart || !tween.IsAlive())
                continue;
            try {
                tween.Update();
            } catch (...) {
                // An exception ends this tween alone; the ones after it still run in this frame.
                tween.killed = true;
                ReportException(tween.target.GetEntity());
            }
        }
        // Removal waits until the loop is over, so indices stay right while callbacks run. Parts
        // are dropped here too, but the sequence's own pointer keeps them.
        std::erase_if(tweens, [](const auto& tween) { return tween->isPart || !tween->IsAlive(); });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

void AddPart(TweenState& sequence, double at, std::shared_ptr<TweenState> part)
{
    if (!part)
        return;
    part->isPart = true;
    // `at` is in the sequence's time. A part placed at 1 with a delay of 0.5 and a length of 2 is
    // stored at 1.5 and stretches the sequence to at least 3.5. Delay and length are read here, so
    // they must be set before the part is added.
    at += part->delay;
    sequence.duration = std::max(sequence.duration, at + part->TotalLength());
    sequence.parts.push_back({at, std::move(part)});
}

} // namespace

int Tween::LiveCount()
{
    const TweenSystem* system = World::Existing<TweenSystem>();
    return system ? static_cast<int>(std::ranges::count_if(
                        system->tweens, [](const auto& tween) { return !tween->isPart && tween->IsAlive(); }))
                  : 0;
}

template <class Change>
Tween Tween::With(Change change) const
{
    // The locked pointer keeps the state in memory while the change is applied.
    if (const auto state = m_state.lock(); state && state->IsAlive())
        change(*state);
    return *this;
}

Tween Tween::Make(const Entity& target, float seconds, std::function<Motion()> begin)
{
    const auto state = std::make_shared<TweenState>();
    state->target = WeakRef(&target);
    // A negative length counts as 0.
    state->duration = seconds > 0 ? seconds : 0;
    state->begin = std::move(begin);
    // The list holds the lasting reference; the handle returned below has a weak one.
    World::Use<TweenSystem>().tweens.push_back(state);
    Tween tween;
    tween.m_state = state;
    return tween;
}

Tween Tween::Sequence(const Entity& owner)
{
    // Starts with length 0 and no motion of its own; AddPart lengthens it.
    return Make(owner, 0, nullptr).Ease(Ease::Linear);
}

Tween Tween::Append(Tween part) const
{
    // Places the part at the end of the whole sequence, not of the last part. After a part of 1
    // second joined by one of 3, the next starts at 3.
    return With([&](TweenState& it) { AddPart(it, it.duration, part.m_state.lock()); });
}

Tween Tween::Join(Tween part) const
{
    return With([&](TweenState& it) {
        // The stored time includes the last part's delay, so it is taken off again and both delays
        // count from the same moment. The last part may also be an interval, a callback or a
        // joined part.
        AddPart(it, it.parts.empty() ? 0 : it.parts.back().at - it.parts.back().tween->delay, part.m_state.lock());
    });
}

Tween Tween::AppendInterval(float seconds) const
{
    // The pause is a tween without motion that takes up time in the sequence.
    return With([&](TweenState& it) { Append(Make(*it.target.GetEntity(), seconds, nullptr)); });
}

Tween Tween::AppendCallback(Callback action) const
{
    // A part of length 0 whose completion calls the action.
    return With([&](TweenState& it) { Append(Make(*it.target.GetEntity(), 0, nullptr).OnComplete(action)); });
}

// clang-format off
Tween Tween::Ease(kivra::Ease ease) const { return With([&](TweenState& it) { it.ease = ease; }); }
Tween Tween::Delay(float seconds) const { return With([&](TweenState& it) { it.delay = std::max(seconds, 0.0f); }); }
Tween Tween::SpeedBased() const { return With([](TweenState& it) { it.speedBased = true; }); }
Tween Tween::Unscaled() const { return With([](TweenState& it) { it.unscaled = true; }); }
Tween Tween::KeepAlive() const { return With([](TweenState& it) { it.keepAlive = true; }); }
Tween Tween::TimeScale(float scale) const { return With([&](TweenState& it) { it.timeScale = scale; }); }

Tween Tween::OnStart(Callback action) const { return With([&](TweenState& it) { it.onStart = action; }); }
Tween Tween::OnPlay(Callback action) const { return With([&](TweenState& it) { it.onPlay = action; }); }
Tween Tween::OnPause(Callback action) const { return With([&](TweenState& it) { it.onPause = action; }); }
Tween Tween::OnUpdate(Callback action) const { return With([&](TweenState& it) { it.onUpdate = action; }); }
Tween Tween::OnLoop(Callback action) const { return With([&](TweenState& it) { it.onLoop = action; }); }
Tween Tween::OnComplete(Callback action) const { return With([&](TweenState& it) { it.onComplete = action; }); }
Tween Tween::OnRewind(Callback action) const { return With([&](TweenState& it) { it.onRewind = action; }); }

Tween Tween::Play() const { return With([](TweenState& it) { it.SetPlaying(true); }); }
Tween Tween::Pause() const { return With([](TweenState& it) { it.SetPlaying(false); }); }
Tween Tween::PlayForward() const { return With([](TweenState& it) { it.backward = false; }).Play(); }
Tween Tween::PlayBackward() const { return With([](TweenState& it) { it.backward = true; }).Play(); }
Tween Tween::Restart() const { return Seek(0).PlayForward(); }
Tween Tween::Seek(float seconds, int pass) const { return With([&](TweenState& it) { it.Seek(seconds, pass); }); }
// Marks the tween and leaves its removal to the system, so a callback may kill its own tween.
void Tween::Kill() const { With([](TweenState& it) { it.killed = true; }); }
// clang-format on

Tween Tween::Loops(int passes, LoopType type) const
{
    return With([&](TweenState& it) {
        it.passes = passes;
        it.loopType = type;
    });
}

Tween Tween::OnWaypoint(std::function<void(int)> action) const
{
    return With([&](TweenState& it) { it.onWaypoint = action; });
}

void Tween::KillAll(const Entity& target)
{
    KillAll(WeakRef(&target));
}

void Tween::KillAll(const WeakRef& target)
{
    // Marks without removing, so this can be called from a callback while the list is being run.
    // Parts are left to their sequence, even if they move this target.
    for (const auto& tween : World::Use<TweenSystem>().tweens)
        tween->killed |= tween->target == target && !tween->isPart;
}

bool Tween::Alive() const
{
    const auto state = m_state.lock();
    return state && state->IsAlive();
}

bool Tween::Playing() const
{
    return Alive() && m_state.lock()->IsPlaying();
}

bool Tween::Backward() const
{
    return Alive() && m_state.lock()->backward;
}

float Tween::Duration() const
{
    return Alive() ? static_cast<float>(m_state.lock()->duration) : 0;
}

Wait Tween::Finished() const
{
    // Captures a copy of the handle, so the caller's own may go away during the wait. A killed or
    // finished tween ends the wait, and so does a paused one.
    return Until([tween = *this] { return !tween.Playing(); });
}

} // namespace kivra
