#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace kivra {

/// A button in the floor that sends a trigger key.
class FloorPlate : public Component {
public:
    static void Describe(Schema<FloorPlate>& schema);

    std::string m_key;

protected:
    /// Sounds, turns on and moves down.
    void Sink(Callback onDown = {});
    /// Without a button `then` runs at once.
    void Animate(std::string_view animation, Callback then = {});

    bool m_on = false;

private:
    Ref<Skeleton> m_button;
    Sound m_audio;
};

/// A plate that is down for as long as something stands on it.
class ObjectSwitchPress final : public FloorPlate {
public:
    static void Describe(Schema<ObjectSwitchPress>& schema);

    void SetKey(std::string key) { m_key = std::move(key); }
    void ResetState();

private:
    void OnStart() override { ResetState(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Accepts(const Collider& other) const;

    bool m_playerAcceptOnly = false;
    bool m_oneWayOnly = false;

    std::vector<Ref<Collider>> m_colliders;
};

/// One of a level's plates that are pressed in turn; only the one whose turn it is shows.
class ObjectPressGroup final : public FloorPlate {
public:
    static void Describe(Schema<ObjectPressGroup>& schema);

    /// The turn outlasts a revival.
    void ResetState() {}

private:
    void OnCreate() override;
    void OnEnable() override { Arm(); }
    void OnStart() override { Object().SetActive(HasTurn()); }
    void OnTriggerEnter(Collider& other) override;

    bool HasTurn() const { return m_priority == m_turn; }
    void OnUpdate();
    void Arm();
    void PassTurn();

    inline static int& m_turn = PerWorld(0);
    inline static int& m_total = PerWorld(0);
    inline static Event<> updateEvt;

    int m_priority = 0;
    /// The next plate shows only after a pause, and then the key is sent again, with false.
    bool m_delayExcute = false;

    RoutineHandle m_arming;
};

} // namespace kivra
