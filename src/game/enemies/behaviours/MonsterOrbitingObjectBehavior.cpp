/*
 * Keeps a ring of objects in a container that turns by an endless tween and is carried after the
 * monster frame by frame. The container leaves the monster's hierarchy at the first start, so the
 * monster's own turning does not reach the ring. Filling and scattering are routines with waits,
 * in which objects, container or zone may vanish, so they test for these again. OnDead removes
 * what no longer hangs from the monster.
 */
#include "game/enemies/behaviours/MonsterOrbitingObjectBehavior.h"

#include "engine/tween/Tween.h"

namespace kivra {
namespace {

constexpr float kFullTurn = 360;

} // namespace

REGISTER_COMPONENT(MonsterOrbitingObjectBehavior);

void MonsterOrbitingObjectBehavior::Describe(Schema<MonsterOrbitingObjectBehavior>& schema)
{
    REQUIRED(m_objectTemplate);
    REQUIRED(m_container);
    FIELD(m_scatterZone);
    FIELD(m_startOnAwake);
    FIELD(m_radius);
    FIELD(m_speed);
    FIELD(m_spawnDelay);
    FIELD(m_objectCount);
    FIELD(m_objectFaceOutward);
    FIELD(m_scatterDelay);
    MESSAGE(StartBehavior);
    MESSAGE(PauseBehavior);
    MESSAGE(ResumeBehavior);
    MESSAGE(ScatterObjects);
    MESSAGE(OnDead);
}

void MonsterOrbitingObjectBehavior::OnCreate()
{
    // Read while the container is still a child; once it has been moved out, OnFrame needs this
    // offset to place it.
    m_posOffset = m_container->LocalPosition();
    if (m_scatterZone)
        m_scatterZone->Object().SetParent(Parent());
    if (m_startOnAwake)
        StartBehavior();
}

void MonsterOrbitingObjectBehavior::StartBehavior()
{
    if (!m_container)
        return;
    m_spawning.Stop();
    m_spawning = Run(ISpawn());
    // A later call refills the ring but must not add a second spin.
    if (std::exchange(m_start, true))
        return;
    m_container->SetParent(Parent());
    // At 90 degrees per second a turn takes 4 seconds.
    if (m_speed > 0)
        Tween::Spin(m_container, m_container->LocalRotation() - kFullTurn, kFullTurn / m_speed)
            .Ease(Ease::Linear)
            .Loops(Tween::kForever);
}

Routine MonsterOrbitingObjectBehavior::ISpawn()
{
    // Objects scattered earlier are no longer children and survive the refill.
    for (int i = m_container->ChildCount() - 1; i >= 0; --i)
        m_container->Child(i).Destroy();
    m_objectList.clear();
    for (int i = 0; i < m_objectCount && m_container; ++i) {
        // Four objects get 0, -90, -180 and -270 degrees, beginning at the top.
        const float angle = -kFullTurn / float(m_objectCount) * float(i);
        const Ref<SceneObject> object = Instantiate(m_objectTemplate, m_container);
        object->SetLocalPosition(Vec3(kUp.Rotated(angle) * m_radius));
        if (m_objectFaceOutward)
            object->SetLocalRotation(angle);
        object->SetActive(true);
        m_objectList.push_back(object);
        co_await Seconds(m_spawnDelay);
    }
}

void MonsterOrbitingObjectBehavior::OnFrame()
{
    if (m_container && !m_pause)
        m_container->SetPosition(Position() + m_posOffset);
}

void MonsterOrbitingObjectBehavior::SetPaused(bool paused)
{
    m_pause = paused;
    if (m_container)
        m_container->SetActive(!paused);
}

std::vector<Ref<SceneObject>> MonsterOrbitingObjectBehavior::ScatterObjects()
{
    if (!m_scatterZone)
        return {};
    // The routine works on its own copy, so a refill that clears m_objectList does not disturb it.
    Run(IScatter(m_objectList));
    return m_objectList;
}

Routine MonsterOrbitingObjectBehavior::IScatter(std::vector<Ref<SceneObject>> objects)
{
    for (const Ref<SceneObject>& object : objects) {
        if (!object || !m_scatterZone)
            continue;
        const Vec2 half = m_scatterZone->Size() / 2;
        const Vec2 spot{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
        object->SetPosition(m_scatterZone->Position() + m_scatterZone->Offset() + spot);
        object->SetParent(Parent());
        co_await Seconds(m_scatterDelay);
    }
}

void MonsterOrbitingObjectBehavior::OnDead()
{
    // Reached by message and again from OnDestroy, hence the tests.
    if (m_container)
        m_container->Destroy();
    if (m_scatterZone)
        m_scatterZone->Object().Destroy();
}

} // namespace kivra
