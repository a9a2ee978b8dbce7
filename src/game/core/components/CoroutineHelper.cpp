/*
 * Runs the routines it is given on one shared object, created on demand and kept across scenes.
 */
#include "game/core/components/CoroutineHelper.h"

namespace kivra {

RoutineHandle CoroutineHelper::NewCoroutine(Routine routine)
{
    if (!m_go) {
        m_go = SceneObject::Create("corountine");
        m_go->KeepAcrossScenes();
    }
    return m_go->GetOrAdd<CoroutineHelper>()->StartTimer(std::move(routine));
}

} // namespace kivra
