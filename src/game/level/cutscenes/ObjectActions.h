#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Timeline;

/// A cutscene: takes the controls away and plays the timeline on its object between letterbox bars.
class ObjectActions final : public Component {
public:
    enum class State { None, Begin, BeginFinish, Finish };

    static void Describe(Schema<ObjectActions>& schema);

    /// The timeline's ending signal: what follows it plays behind the closed bars.
    void OnBeginFinish();
    /// The timeline's last signal.
    void OnFinish();

    std::string triggerKey;
    float transitionDuration = 2;
    bool activeBeginTransition = true;
    bool activeFinishTransition = true;
    bool stopMusic = true;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    void OnKey(const std::string& key, bool state, const Ref<SceneObject>& source);
    Routine IDelayStart();
    void OnNextAction();
    void OnPause(bool pause);
    void OnUpdateSpeed(float speed);
    void OnActiveGroups(bool active, const std::vector<std::string>& groups);
    void OnSkip();
    void OnBallHurt(bool isDead);
    std::optional<float> FinishTime() const;
    void OpenBars();

    bool m_canSkip = false;

    Ref<Timeline> m_playable;
    State m_state = State::None;
    bool m_ballDead = false;
    bool m_ending = false;
    bool m_actived = false;
};

/// Plays the timeline on its object once, while the game goes on.
class ObjectCutsceneIndependent final : public Component {
public:
    static void Describe(Schema<ObjectCutsceneIndependent>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Play();

    std::string m_triggerKey;

    bool m_played = false;
};

} // namespace kivra
