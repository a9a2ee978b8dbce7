/*
 * A checkpoint that works once, at the hero's first touch. Prepare records the poses of the listed
 * objects, OnTriggerEnter registers the revival point, and OnLoadCheckPoint writes the poses back.
 * Two flags steer this: m_saved blocks a second use, while m_active marks the current checkpoint
 * and is dropped on checkedPointEvent.
 */
#include "game/objects/flow/ObjectSavePoint.h"

#include "engine/render/Particles.h"
#include "engine/ui/Label.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/objects/pickups/HealPickups.h"
#include "game/objects/platforms/KeyedPaths.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 5;
constexpr int kFlagDelayFrames = 3;
constexpr Color kUnseen = kWhite.WithAlpha(0);

} // namespace

REGISTER_COMPONENT(ObjectSavePoint);

void ObjectSavePoint::Describe(Schema<ObjectSavePoint>& schema)
{
    FIELD(m_resetObjects);
    FIELD(m_skeleton);
    FIELD(m_effect);
    FIELD(m_text);
    FIELD(m_audio);
    FIELD(m_healValue);
    FIELD(m_objectHeal);
    FIELD(m_invisible);
    schema.Check([](const ObjectSavePoint& point) {
        return point.m_healValue > 0 && !point.m_objectHeal ? "m_healValue needs m_objectHeal" : "";
    });
}

void ObjectSavePoint::OnCreate()
{
    Listen(GameController::checkedPointEvent, &ObjectSavePoint::OnChecked);
    Listen(GameController::loadSavePointEvent, &ObjectSavePoint::OnLoadCheckPoint);
}

void ObjectSavePoint::OnStart()
{
    // The poses are read a frame late, so that moves which the listed objects make while starting
    // in this frame are included.
    After(NextFrame(), [this] { Prepare(); });
}

void ObjectSavePoint::Prepare()
{
    if (m_skeleton)
        m_skeleton->Loop("idle");
    m_saved = m_active = false;
    for (const Ref<SceneObject>& object : m_resetObjects) {
        if (!object)
            continue;
        // The values are local, so an object returns to its place relative to its parent, wherever
        // that has moved.
        m_cache.push_back({object, object->LocalPosition(), object->LocalAngles(), object->LocalScale()});
        if (const auto ground = object->Get<ObjectMoveableGround>())
            ground->canReset = true;
        else if (const auto path = object->Get<ObjectElevatorPath>())
            path->canReset = true;
    }
    if (m_invisible)
        Conceal();
}

void ObjectSavePoint::Conceal()
{
    // Only colours change here: an invisible checkpoint still saves, heals and plays its
    // animation. OnTriggerEnter leaves out its sound.
    if (m_skeleton)
        m_skeleton->color = kUnseen;
    if (const Ref<Particles> particles = m_effect ? m_effect->Get<Particles>() : nullptr)
        particles->color = kUnseen;
    if (const Ref<Label> label = m_text ? m_text->Get<Label>() : nullptr)
        label->color = kUnseen;
}

void ObjectSavePoint::OnTriggerEnter(Collider& other)
{
    if (m_saved || !IsHero(other))
        return;
    if (!m_invisible)
        SoundManager::PlaySound3D(m_audio, kHearingDistance, false, Position());
    if (m_skeleton)
        Run(IRaiseFlag());
    for (const Ref<SceneObject>& shown : {m_effect, m_text}) {
        if (shown)
            shown->SetActive(true);
    }
    GameController::SavePoint(Position() + kUp);
    // Set after the call, because OnChecked clears m_active: an event raised during SavePoint
    // would undo an earlier assignment.
    m_saved = m_active = true;
    // The check in Describe rules out a positive value without m_objectHeal, so the reference is
    // used untested.
    if (m_healValue > 0)
        Instantiate(m_objectHeal, Position() + kUp, Parent())->Init(m_healValue, other.Object());
}

Routine ObjectSavePoint::IRaiseFlag()
{
    for (int frame = 0; frame < kFlagDelayFrames; ++frame)
        co_await NextFrame();
    m_skeleton->Play("on").ThenLoop("on_loop");
}

void ObjectSavePoint::OnLoadCheckPoint()
{
    // This asks for m_active and not m_saved, since earlier checkpoints stay saved but must not
    // move their objects.
    if (!m_active)
        return;
    for (const auto& [object, position, rotation, scale] : m_cache) {
        if (!object)
            continue;
        object->SetLocalPosition(position);
        object->SetLocalAngles(rotation);
        object->SetLocalScale(scale);
    }
}

} // namespace kivra
