/*
 * Plays the states of a graph on the component's object. An update moves each layer's playhead,
 * applies the keys and events in the time just crossed, then takes at most one transition, asked
 * for by `Play` or allowed by the parameters. Setters and `Play` only store what the next update
 * reads. `m_values` and `m_heads` run parallel to the graph's parameters and layers and are sized
 * on first use. Messages and listeners may deactivate the object midway, which resets both, so the
 * steps test for that before going on.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"

namespace kivra {
namespace {

using Runner = StageRunner<Animator, Stage::Animators>;
using Test = AnimatorGraph::Condition::Test;

/// Any time before a state's start.
constexpr float kBeforeStart = -1;
constexpr float kSlack = 1e-5f;

// Every parameter is stored as a float, bools and triggers as 0 or 1, so one comparison serves all
// types.
bool Holds(const AnimatorGraph::Condition& condition, float value)
{
    switch (condition.test) {
    case Test::Equal:
        return value == condition.operand;
    case Test::NotEqual:
        return value != condition.operand;
    case Test::Less:
        return value < condition.operand;
    case Test::Greater:
        return value > condition.operand;
    }
    return false;
}

} // namespace

REGISTER_COMPONENT(Animator);

const AnimatorGraph& Animator::Graph() const
{
    // Content that lost its graph has been reported; it then animates nothing rather than crash.
    static const AnimatorGraph kEmpty;
    return m_graph ? *m_graph : kEmpty;
}

void Animator::Describe(Schema<Animator>& schema)
{
    schema.Base<Component>();
    schema.Field("graph", &Animator::m_graph);
    FIELD(speed);
    FIELD(unscaled);
    schema.Message("Play", &Animator::OnPlay);
    schema.Message("SetTrigger", &Animator::OnSetTrigger);
    schema.Check([](Animator& animator) -> std::string {
        if (!animator.m_graph)
            return "an Animator needs a graph";
        for (const AnimatorGraph::Layer& layer : animator.m_graph->layers) {
            for (const auto& [name, state] : layer.states) {
                if (std::string problem = state.keys.Check(animator.Object()); !problem.empty())
                    return problem;
            }
        }
        return {};
    });
}

int Animator::StringToHash(std::string_view name)
{
    // std::hash promises equal results only within one run of the program, so the number must not
    // be saved.
    return static_cast<int>(std::hash<std::string_view>()(name));
}

float Animator::GetFloat(std::string_view name) const
{
    // Looked up first, so that an unknown name throws even while no values exist yet and the
    // answer would be 0.
    const int index = IndexOf(name);
    return m_values.empty() ? 0 : m_values[index];
}

std::vector<std::string> Animator::Triggers() const
{
    std::vector<std::string> names;
    for (const auto& [name, type] : Graph().parameters) {
        if (type == AnimatorGraph::ParameterType::Trigger)
            names.push_back(name);
    }
    return names;
}

void Animator::Play(std::string_view state, int layer)
{
    const std::optional<int> index = Graph().layers.at(layer).Find(state);
    if (!index)
        throw std::invalid_argument(fmt::format("the animator has no state '{}'", state));
    // Overwrites a request still waiting, so the last `Play` before an update wins.
    Head(layer).requested = *index;
}

std::string_view Animator::CurrentState(int layer) const
{
    if (m_heads.empty() || m_heads.at(layer).state < 0)
        return {};
    return Graph().layers[layer].states[m_heads[layer].state].first;
}

void Animator::OnEnable()
{
    Runner::Add(*this);
}

void Animator::OnDisable()
{
    Runner::Remove(*this);
    // Disabling the component while its object stays active keeps parameters and playheads, so it
    // resumes where it was. Otherwise the heads return to state -1, which also drops a waiting
    // request.
    if (!Object().Active()) {
        std::ranges::fill(m_values, 0);
        std::ranges::fill(m_heads, Playhead());
    }
}

int Animator::IndexOf(std::string_view parameter) const
{
    if (const std::optional<int> index = Graph().FindParameter(parameter))
        return *index;
    throw std::invalid_argument(fmt::format("the animator has no parameter '{}'", parameter));
}

float& Animator::Parameter(std::string_view name)
{
    // New entries start at 0 and existing ones keep their value. The returned reference lasts only
    // until the vector grows.
    m_values.resize(Graph().parameters.size());
    return m_values[IndexOf(name)];
}

Animator::Playhead& Animator::Head(int layer)
{
    m_heads.resize(Graph().layers.size());
    return m_heads.at(layer);
}

void Animator::Update()
{
    m_values.resize(Graph().parameters.size());
    const float seconds = (unscaled ? Clock::RealDelta() : Clock::Delta()) * speed;
    for (int layer = 0; layer < std::ssize(Graph().layers) && Live(); ++layer) {
        Playhead& head = Head(layer);
        if (head.state >= 0) {
            const float before = std::exchange(head.time, head.time + seconds);
            Animate(layer, before, head.time);
        } else if (head.requested < 0) {
            // A layer that has not started enters its first state, unless `Play` already asked for
            // one; then `NextState` hands that out and the first state is skipped.
            Enter(layer, 0);
        }
        // The step above may have deactivated the object and set the head's state to -1, which
        // `NextState` would use as an index.
        if (const int next = Live() ? NextState(layer) : -1; next >= 0)
            Enter(layer, next);
    }
}

int Animator::NextState(int layer)
{
    Playhead& head = m_heads[layer];
    // A request beats all transitions, ignores their times and conditions, and leaves triggers
    // set.
    if (head.requested >= 0)
        return std::exchange(head.requested, -1);

    const AnimatorGraph::Layer& graph = Graph().layers[layer];
    const AnimatorGraph::State& state = graph.states[head.state].second;
    const auto isTrigger = [&](const AnimatorGraph::Condition& condition) {
        return Graph().parameters[condition.parameter].second == AnimatorGraph::ParameterType::Trigger;
    };
    const auto holds = [&](const AnimatorGraph::Condition& it) { return Holds(it, m_values[it.parameter]); };

    // Any-state transitions come before the state's own, and within each list the first that fits
    // wins.
    for (const auto* transitions : {&graph.anyTransitions, &state.transitions}) {
        for (const AnimatorGraph::Transition& transition : *transitions) {
            // Without a trigger, an any-state transition would enter its own state anew every frame.
            const bool restarts = transitions == &graph.anyTransitions && transition.target == head.state;
            // Time in the state is never wrapped, so in a loop of 1 s "after 3" means three
            // rounds. The slack absorbs rounding in summed frame times: 0.499995 passes for 0.5.
            if ((restarts && std::ranges::none_of(transition.conditions, isTrigger)) ||
                head.time + kSlack < (transition.atEnd ? state.length : transition.exitTime) ||
                !std::ranges::all_of(transition.conditions, holds))
                continue;
            // Uses up just the triggers this transition names; others stay set for a later one.
            for (const AnimatorGraph::Condition& condition : transition.conditions) {
                if (isTrigger(condition))
                    m_values[condition.parameter] = 0;
            }
            return transition.target;
        }
    }
    return -1;
}

void Animator::Enter(int layer, int state)
{
    const auto& states = Graph().layers[layer].states;
    Playhead& head = m_heads[layer];
    if (head.state >= 0)
        stateExited(states[head.state].first, layer);
    // A listener to the exit may have deactivated the object; entering now would undo the reset of
    // the heads.
    if (!Object().Active())
        return;
    head.state = state;
    head.time = 0;
    stateEntered(states[state].first, layer);
    // Starting before 0 includes keys and events at time 0 itself. If the listener above
    // deactivated the object, the head is at -1 and `Animate` returns.
    Animate(layer, kBeforeStart, 0);
}

void Animator::Animate(int layer, float before, float now)
{
    if (m_heads[layer].state < 0 || before == now)
        return;
    const AnimatorGraph::State& state = Graph().layers[layer].states[m_heads[layer].state].second;
    const auto show = [&](float from, float to) {
        state.keys.Apply(Object(), from, to);
        for (const auto& [time, message] : state.events) {
            // The span excludes its start and includes its end, so an event on the border of two
            // frames is sent once.
            if (from < time && time <= to && Object().Active() && !Object().Send(message))
                Faults::Report(fmt::format("{}: nothing receives the animation event '{}'", Path(), message));
        }
    };
    // Splits a span that crosses the loop's end. With length 1, going from 0.8 to 2.3 shows 0.8 to
    // 1, then a full round from before 0 to 1, then before 0 to 0.3. Restarting before 0 repeats
    // what lies at time 0 in each round. The entering call, with `before` below 0, skips this.
    if (state.loop && state.length > 0 && before >= 0) {
        const float cycleStart = std::floor(before / state.length) * state.length;
        before -= cycleStart;
        for (now -= cycleStart; now >= state.length; now -= state.length)
            show(std::exchange(before, kBeforeStart), state.length);
    }
    show(before, now);
}

} // namespace kivra
