#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Runs routines that must go on after the object that starts them is destroyed.
class CoroutineHelper final : public Component {
public:
    /// The routine must not use its starter without a Ref: make it static or free.
    static RoutineHandle NewCoroutine(Routine routine);
    RoutineHandle StartTimer(Routine routine) { return Run(std::move(routine)); }

private:
    inline static Ref<SceneObject> m_go;
};

} // namespace kivra
