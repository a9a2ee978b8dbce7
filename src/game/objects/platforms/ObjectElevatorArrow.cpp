/*
 * Runs a lift from its own pressure plate and shows its state. A change of the key's state sends
 * the platform forward at full speed or back at a reduced one, and switches the pictures and the
 * arrow with it. After a return, the frame update watches for the platform to stop and then turns
 * the arrow forward again.
 */
#include "game/objects/platforms/ObjectElevatorArrow.h"

#include "game/core/hubs/GameController.h"
#include "game/objects/mechanisms/Plates.h"

namespace kivra {

REGISTER_COMPONENT(ObjectElevatorArrow);

void ObjectElevatorArrow::Describe(Schema<ObjectElevatorArrow>& schema)
{
    FIELD(m_key);
    REQUIRED(m_press);
    FIELD(m_slowSpeedRatio);
    REQUIRED(m_platformRenderer);
    REQUIRED(m_circleRenderer);
    REQUIRED(m_arrowRenderer);
    FIELD(m_platformSprites);
    FIELD(m_circleSprites);
    FIELD(m_sizeX);
    FIELD(m_pressCollider);
}

void ObjectElevatorArrow::OnCreate()
{
    // Gives the plate the key that OnTrigger compares with, so the two can't differ.
    m_press->SetKey(m_key);
    m_movingPlatform = Get<KVMovingPlatform>();
    m_boxCollider = Get<BoxCollider>();
    ShowLook(false);
    UpdateBox();
    Listen(GameController::triggerEvent, &ObjectElevatorArrow::OnTrigger);
}

void ObjectElevatorArrow::OnTrigger(const std::string& key, bool state, const Ref<SceneObject>&)
{
    if (key != m_key || state == m_state)
        return;
    m_state = state;
    if (state)
        MoveForward();
    else
        MoveBackward();
}

// Drops a pending check for the end of a return, and undoes the slower ratio that MoveBackward
// leaves on the platform. A direct call doesn't touch `m_state`, so the next event is still
// compared with the last key state.
void ObjectElevatorArrow::MoveForward()
{
    m_checkStop = false;
    m_movingPlatform->MoveForward();
    m_movingPlatform->UpdateVelocity(1);
    ShowLook(true);
    UpdateArrow(true);
}

void ObjectElevatorArrow::MoveBackward()
{
    m_checkStop = true;
    m_movingPlatform->MoveBackward();
    // At a ratio of 0.2 the way back takes five times as long.
    m_movingPlatform->UpdateVelocity(m_slowSpeedRatio);
    ShowLook(false);
    UpdateArrow(false);
}

void ObjectElevatorArrow::OnFrame()
{
    if (!m_checkStop || m_movingPlatform->Started())
        return;
    UpdateArrow(true);
    m_checkStop = false;
}

// The flag serves as the index: false picks the idle picture, true the active one.
void ObjectElevatorArrow::ShowLook(bool active)
{
    m_platformRenderer->picture = m_platformSprites[active];
    m_circleRenderer->picture = m_circleSprites[active];
}

void ObjectElevatorArrow::UpdateArrow(bool isForward)
{
    const std::vector<Vec2>& nodes = m_movingPlatform->worldNodes();
    // With fewer than two nodes there is no stretch to point along, and the arrow keeps its
    // rotation.
    if (nodes.size() > 1)
        m_arrowRenderer->Object().SetRotation((isForward ? nodes[1] - nodes[0] : nodes[0] - nodes[1]).Angle());
}

void ObjectElevatorArrow::UpdateBox()
{
    // The colliders end up narrower than the picture: a width of 5.515625 gives boxes of 5.015625.
    // Either box may be absent.
    constexpr float kOverhang = 0.5f;
    m_platformRenderer->SetWidth(m_sizeX);
    for (const Ref<BoxCollider>& box : {m_boxCollider, m_pressCollider}) {
        if (box)
            box->SetSize({m_sizeX - kOverhang, box->Size().y});
    }
}

} // namespace kivra
