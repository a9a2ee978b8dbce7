/*
 * Small cutscene parts, most of which act when their object is switched on: they set the camera's
 * blend time, tint sprites, or dress an actor as the hero. The two doubles share HeroDouble, which
 * also listens for skin changes, and differ in when they first dress and which skin they read.
 */
#include "game/level/cutscenes/CutsceneProps.h"

#include "engine/animation/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/GameUtils.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"

namespace kivra {

REGISTER_COMPONENT(CinemachineBlendController);
REGISTER_COMPONENT(ChangeBackgroundColor);
REGISTER_COMPONENT(PlayerDummy);
REGISTER_COMPONENT(PlayerKivraDummy);
REGISTER_COMPONENT(CutSceneRescue);
REGISTER_COMPONENT(CutSceneSkin);

void CinemachineBlendController::Describe(Schema<CinemachineBlendController>& schema)
{
    FIELD(m_blendTime);
    FIELD(m_hasToBeDisable);
}

void CinemachineBlendController::OnCreate()
{
    // Only objects marked m_hasToBeDisable react; the others stay on while the cutscene ends.
    Listen(CutSceneController::beginFinishEvent, [this] {
        if (m_hasToBeDisable)
            Object().SetActive(false);
    });
}

void CinemachineBlendController::OnEnable()
{
    GameController::UpdateBlendTime(m_blendTime);
}

void ChangeBackgroundColor::Describe(Schema<ChangeBackgroundColor>& schema)
{
    FIELD(m_targetColor);
    FIELD(m_changeTime);
    FIELD(m_renderers);
}

void ChangeBackgroundColor::OnEnable()
{
    // The sprites fade side by side, one tween each, and an empty list changes nothing.
    for (const Ref<Sprite>& sprite : m_renderers)
        Tween::Tint(sprite, m_targetColor, m_changeTime);
}

void HeroDouble::Describe(Schema<HeroDouble>& schema)
{
    FIELD(m_syncSkin);
    REQUIRED(m_spine);
}

void HeroDouble::OnCreate()
{
    Listen(GameController::changeSkinEvent, &HeroDouble::Wear);
}

void HeroDouble::Wear(const std::string& skin)
{
    // This gate covers the first dressing as well as later changes: with m_syncSkin off, the actor
    // keeps the skin it has in the scene.
    if (m_syncSkin)
        GameExtension::SetSkin(*m_spine, skin);
}

void PlayerDummy::OnStart()
{
    // Dresses once, a frame after the start; from then on only the skin event changes it.
    After(NextFrame(), [this] { Wear(MainModel::currentSkin); });
}

void PlayerKivraDummy::OnEnable()
{
    // Reads the skin afresh at each enable, so a double that was off during a change catches up.
    Wear(MainModel::CurrentSkin());
}

void CutSceneRescue::Describe(Schema<CutSceneRescue>& schema)
{
    FIELD(m_skin);
    MESSAGE(OnRescue);
}

void CutSceneSkin::Describe(Schema<CutSceneSkin>& schema)
{
    FIELD(m_skin);
    FIELD(m_isTry);
    MESSAGE(OnSkin);
}

} // namespace kivra
