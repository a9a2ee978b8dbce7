#pragma once

#include "engine/animation/StageRunner.h"
#include "engine/scene/Component.h"

namespace kivra {

class AnimatorGraph;

/// Runs a graph of states, driven by named parameters, that animate properties and tell others where they are.
/// Parameters take effect at its next update, with at most one transition per layer and frame. An unknown name is a
/// fault. It starts over, with its parameters cleared, after its object was deactivated.
class Animator final : public Component {
public:
    static constexpr bool kWakesFirst = true;
    static void Describe(Schema<Animator>& schema);
    static int StringToHash(std::string_view name);

    void SetBool(std::string_view name, bool value) { Parameter(name) = value; }
    void SetInt(std::string_view name, int value) { Parameter(name) = static_cast<float>(value); }
    void SetFloat(std::string_view name, float value) { Parameter(name) = value; }
    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { Parameter(name) = 1; }
    void ResetTrigger(std::string_view name) { Parameter(name) = 0; }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    std::vector<std::string> Triggers() const;

    /// Enters the state, from its start, at the next update.
    void Play(std::string_view state, int layer = 0);
    /// Empty before the first update.
    std::string_view CurrentState(int layer = 0) const;

    /// With the state's name and layer. An exit precedes the enter that follows it.
    Event<const std::string&, int> stateEntered;
    Event<const std::string&, int> stateExited;
    float speed = 1;
    /// Runs in real time, also at time scale 0.
    bool unscaled = false;

private:
    friend StageRunner<Animator, Stage::Animators>;
    struct Playhead {
        int state = -1;
        int requested = -1;
        float time = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPlay(const std::string& state) { Play(state); }
    void OnSetTrigger(const std::string& name) { SetTrigger(name); }
    const AnimatorGraph& Graph() const;
    int IndexOf(std::string_view parameter) const;
    float& Parameter(std::string_view name);
    Playhead& Head(int layer);
    void Update();
    int NextState(int layer);
    void Enter(int layer, int state);
    void Animate(int layer, float before, float now);

    std::shared_ptr<AnimatorGraph> m_graph;

    std::vector<float> m_values;
    std::vector<Playhead> m_heads;
};

} // namespace kivra
