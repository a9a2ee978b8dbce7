/*
 * Zones that change what the camera does once the hero's collider touches them. One switches its
 * own virtual camera on and off as he enters and leaves, and one sends a zoom ratio to
 * GameController. The third plays a timed show with the input off, started from OnTriggerEnter if
 * its key is empty and from GameController::triggerEvent otherwise.
 */
#include "game/objects/scenery/CameraZones.h"

#include "engine/scene/World.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/level/cutscenes/CutsceneProps.h"

namespace kivra {

namespace {

constexpr float kShowCameraDepth = -5;
constexpr float kBlendBackTime = 1;

} // namespace

REGISTER_COMPONENT(ObjectCameraPath);
REGISTER_COMPONENT(ObjectZoomCamera);
REGISTER_COMPONENT(KVObjectTriggerVirtualCamera);

void ObjectCameraPath::Describe(Schema<ObjectCameraPath>& schema)
{
    REQUIRED(m_virtualCamera);
}

void ObjectCameraPath::OnStart()
{
    if (const Ref<SceneObject> target = World::FindByTag("camera-follow"))
        m_virtualCamera->follow = target;
}

void ObjectCameraPath::Switch(const Collider& other, bool on)
{
    if (IsHero(other))
        m_virtualCamera->Object().SetActive(on);
}

void ObjectZoomCamera::Describe(Schema<ObjectZoomCamera>& schema)
{
    FIELD(m_ratio);
    FIELD(m_time);
}

void ObjectZoomCamera::Zoom(const Collider& other, float ratio) const
{
    // Leaving passes a ratio of 1, so the zoom goes to 1 and not to whatever it was before the
    // zone.
    if (IsHero(other))
        GameController::ZoomCamera(ratio, m_time);
}

void KVObjectTriggerVirtualCamera::Describe(Schema<KVObjectTriggerVirtualCamera>& schema)
{
    FIELD(m_key);
    FIELD(m_blendTime);
    FIELD(m_showTime);
    REQUIRED(m_blendController);
    REQUIRED(m_virtualCamera);
}

void KVObjectTriggerVirtualCamera::UpdateCamPos(Vec3 des)
{
    // Keeps the depth of `des` for GetCamPos, while the camera itself is held at kShowCameraDepth.
    m_virtualCameraPosition = des;
    m_virtualCamera->SetPosition(Vec3(des.XY(), kShowCameraDepth));
}

void KVObjectTriggerVirtualCamera::OnStart()
{
    m_blendController->SetBlendTime(m_blendTime);
    Listen(GameController::triggerEvent, &KVObjectTriggerVirtualCamera::OnTrigger);
}

void KVObjectTriggerVirtualCamera::OnTriggerEnter(Collider& other)
{
    if (m_key.empty() && !m_actived && IsHero(other))
        Run(IShow());
}

void KVObjectTriggerVirtualCamera::OnTrigger(const std::string& key, bool state, Ref<SceneObject>)
{
    // A show without a key is started by the hero alone, not even by a trigger with the empty key.
    if (!m_actived && !m_key.empty() && key == m_key && state)
        Run(IShow());
}

Routine KVObjectTriggerVirtualCamera::IShow()
{
    // Set before the wait, so triggers that arrive during the show are refused. Nothing clears it,
    // so there is one show per object.
    m_actived = true;
    GameController::ActiveInput(false);
    m_virtualCamera->SetActive(true);
    // The blend towards the place counts as well: with the defaults, 3 + 3 gives 6 seconds without
    // input.
    co_await Seconds(m_blendTime + m_showTime);
    // A cutscene that is running by now keeps the input off.
    if (!MainModel::inCutscene)
        GameController::ActiveInput(true);
    m_virtualCamera->SetActive(false);
    GameController::UpdateBlendTime(kBlendBackTime);
}

} // namespace kivra
