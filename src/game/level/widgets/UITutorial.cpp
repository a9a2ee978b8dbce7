/*
 * Grows a sign when the player enters the trigger, keeps it bobbing through a tween that restarts
 * itself, and shrinks it again shortly after the player leaves.
 */
#include "game/level/widgets/UITutorial.h"

#include "engine/physics/Collider.h"

namespace kivra {
namespace {

constexpr float kShownScale = 0.7f;
constexpr float kMoveTime = 0.5f;
constexpr float kLeaveDelay = 0.2f;

} // namespace

REGISTER_COMPONENT(UITutorial);

void UITutorial::Describe(Schema<UITutorial>& schema)
{
    FIELD(m_originalScale);
    FIELD(offsetDistanceY);
    schema.Check(
        [](const UITutorial& self) { return self.Object().ChildCount() > 0 ? "" : "needs a child, the sign"; });
}

void UITutorial::OnStart()
{
    m_tutorialBanner = Object().Child(0);
    m_tutorialBanner->SetLocalScale(m_originalScale);
}

void UITutorial::OnTriggerEnter(Collider& other)
{
    // The tag is tested first, so other colliders don't use up m_canCollided. A second entry
    // before the flag returns starts no second bobbing.
    if (!other.Object().HasTag("Player") || !std::exchange(m_canCollided, false))
        return;
    Tween::Scale(m_tutorialBanner, kShownScale, kMoveTime).Ease(Ease::Linear);
    Bob();
}

void UITutorial::OnTriggerExit(Collider& other)
{
    if (!other.Object().HasTag("Player"))
        return;
    After(kLeaveDelay, [this] {
        m_canCollided = true;
        currentTween.Kill();
        Tween::Scale(m_tutorialBanner, m_originalScale, kMoveTime).Ease(Ease::Linear);
    });
}

void UITutorial::Bob()
{
    currentTween.Kill();
    // Each stroke starts from the present height: with an offset of 0.3 the sign goes from 2 to
    // 2.3, then back to 2.
    const float y = m_tutorialBanner->Position().y + (isMovingUp ? offsetDistanceY : -offsetDistanceY);
    currentTween = Tween::MoveY(m_tutorialBanner, y, kMoveTime).Ease(Ease::Linear).OnComplete([this] {
        isMovingUp = !isMovingUp;
        Bob();
    });
}

} // namespace kivra
