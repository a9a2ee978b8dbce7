#pragma once

#include "game/combat/KVObjectInteractive.h"
#include "game/core/hubs/GameController.h"

namespace kivra {

/// What makes the levers of one kind follow the one that the hero touched last, the master, if they share its sync key.
template <class Base>
class MirroredLever : public Base {
protected:
    void ListenToOtherLevers(Ref<SceneObject> handle)
    {
        this->Listen(s_masterEvent, [this](Ref<SceneObject> master) { m_master = master == &this->Object(); });
        this->Listen(s_syncTransformEvent, [this, handle](Vec3 position, Vec3 angles, const std::string& key, bool on) {
            if (!handle || m_master || key != m_syncKey)
                return;
            handle->SetLocalPosition(position);
            handle->SetLocalAngles(angles);
            m_on = on;
        });
    }

    void BecomeMaster() { s_masterEvent.Raise(this->Object()); }
    void SharePose(const SceneObject& handle)
    {
        s_syncTransformEvent.Raise(handle.LocalPosition(), handle.LocalAngles(), m_syncKey, m_on);
    }

    std::vector<std::string> m_keys;
    std::string m_syncKey = "SYNC-KEY-1";
    bool m_invert = false;

    bool m_on = false;
    bool m_master = false;

private:
    inline static Event<Vec3, Vec3, std::string, bool> s_syncTransformEvent;
    inline static Event<Ref<SceneObject>> s_masterEvent;
};

/// A lever on a hinge, which the hero pushes over with its body.
class ObjectSwitch final : public MirroredLever<Component> {
public:
    static void Describe(Schema<ObjectSwitch>& schema);

    /// Puts the handle to its off side.
    void InitDirection();
    void ResetState();

private:
    void OnCreate() override { InitDirection(); }
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Announce(bool on);

    Ref<SceneObject> m_switchJoin;
    Sound m_audio;
};

/// Marks the handle of a pushed lever.
class ObjectSwitchChild final : public Component {};

/// A lever that flips whenever it is hit.
class KVObjectSwitch final : public MirroredLever<KVObjectInteractive> {
public:
    static void Describe(Schema<KVObjectSwitch>& schema);

    void OnHit(DamageDealerInfo& hit) override;
    void ResetState();

private:
    void OnCreate() override;
    void TurnHandle();

    bool m_alwaysTrue = false;
    Ref<SceneObject> m_switch;
    float m_switchTime = 0.3f;

    Tween m_tweener;
    float m_startAngle = 0;
};

} // namespace kivra
