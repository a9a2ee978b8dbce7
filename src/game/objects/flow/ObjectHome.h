#pragma once

#include "engine/animation/Skeleton.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// The goal house: walking in finishes the level.
class ObjectHome final : public Component {
public:
    static void Describe(Schema<ObjectHome>& schema);

    /// These open and close the door, until the hero has entered.
    void EnterArea();
    void ExitArea();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnOpened();

    Ref<SceneObject> m_finishPoint;
    Ref<SceneObject> m_startFinishPont;
    Ref<Skeleton> m_skeleton;
    Sound m_audioOpen;
    Sound m_audioWheel;

    bool m_stop = false;
    HeldSound m_soundWheel;
};

/// The zone around the goal house in which its door stands open.
class ObjectHomeChild final : public Component {
public:
    static void Describe(Schema<ObjectHomeChild>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<ObjectHome> m_home;
};

} // namespace kivra
