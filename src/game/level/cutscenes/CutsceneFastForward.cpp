/*
 * Fills an image evenly over m_condition seconds while the control is pressed and skips the
 * cutscene once it is full; a release or a disable empties it again.
 */
#include "game/level/cutscenes/CutsceneFastForward.h"

#include "engine/ui/Image.h"
#include "game/core/hubs/GameController.h"

namespace kivra {

REGISTER_COMPONENT(CutsceneFastForward);

void CutsceneFastForward::Describe(Schema<CutsceneFastForward>& schema)
{
    FIELD(m_condition);
    REQUIRED(m_process);
    REQUIRED(m_arrow);
}

void CutsceneFastForward::OnEnable()
{
    m_skiped = false;
    EndHold();
}

void CutsceneFastForward::OnPress(Vec2 /*point*/)
{
    // After a completed skip, presses do nothing until the object is enabled again.
    if (m_skiping || m_skiped)
        return;
    ShowHold(true);
    m_tweener = Tween::Fill(m_process, 1, m_condition).Ease(Ease::Linear).OnComplete([this] {
        GameController::SkipCutscene();
        m_skiped = true;
        EndHold();
    });
}

void CutsceneFastForward::ShowHold(bool holding)
{
    // A tween left running would go on filling the image after the reset and could still complete
    // the skip.
    m_tweener.Kill();
    m_skiping = holding;
    m_process->fillAmount = 0;
    m_process->SetEnabled(holding);
    m_arrow->SetEnabled(holding);
}

} // namespace kivra
