#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// A sliding door that opens or closes each time its key is sent, whatever the state.
class ObjectDoor final : public Component {
public:
    static void Describe(Schema<ObjectDoor>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override { Tween::KillAll(m_door); }
    void OnTrigger(const std::string& key, bool state, Ref<SceneObject> source);

    Routine IOpen();
    void Close();
    Tween Slide(float y);
    Routine IShowCamera();

    std::string m_key;
    float m_time = 1;
    /// The panel's local y when open.
    float m_distance = 4;
    /// Its first move is shown through `m_virtualCamera`.
    bool m_activeCamera = false;
    MaskMode m_maskInteraction = MaskMode::VisibleInside;
    Ref<SceneObject> m_door;
    Ref<BoxCollider> m_collider;
    Ref<Sprite> m_sprite;
    Ref<SceneObject> m_virtualCamera;
    bool m_openFirst = false;
    Sound m_audioOpen;

    bool m_state = false;
    bool m_first = false;
    HeldSound m_sound;
    RoutineHandle m_opening;
};

/// A locked double door, which calls for its key when the hero brings it.
class ObjectDoorKey final : public Component {
public:
    static void Describe(Schema<ObjectDoorKey>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnOpen(const std::string& key, bool state, Ref<SceneObject> source);
    void PartHalves();

    std::string m_key;
    Ref<SceneObject> m_top;
    Ref<SceneObject> m_bot;
    Ref<BoxCollider> m_topCollider;
    Ref<BoxCollider> m_botCollider;
    Sound m_audioOpen;
    Ref<Sprite> lockIcon;

    bool m_stop = false;
    /// The key is on its way.
    bool m_trigger = false;
    Ref<BoxCollider> m_collider;
    HeldSound m_sound;
};

/// A barricade that is beaten to pieces.
class ObjectBreakableDoor final : public KVObjectInteractive {
public:
    static void Describe(Schema<ObjectBreakableDoor>& schema);

    void OnHit(DamageDealerInfo& hit) override;

private:
    void OnCreate() override;
    void Dead() override;
    void OnDeadFinish() override { Object().Destroy(); }
    void SpawnDebris();

    /// Drawn flying to the right.
    Ref<SceneObject> m_effectBroken;
    Ref<SceneObject> m_effectSpawnPos;

    DamageDealerInfo m_damageDealer;
};

} // namespace kivra
