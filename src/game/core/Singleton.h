#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// The base of a service `T` that exists once in a world and outlives every scene. Later copies remove themselves.
template <class T>
class Singleton : public Component {
public:
    /// Empty before the first is created and after it is destroyed.
    static Ref<T> Instance() { return s_instance; }

protected:
    void OnCreate() override { InitializeSingleton(); }
    void OnDestroy() override { Log::Info("{} destroyed", Type().Name()); }

private:
    bool InitializeSingleton()
    {
        if (s_instance == this)
            return true;
        if (s_instance) {
            Log::Info("Multiple {0} detected in the scene. Only one {0} can exist at a time. The duplicate {0} will be "
                      "destroyed.",
                      Type().Name());
            Object().Destroy();
            return false;
        }
        Log::Info("{} created singleton (KeepAcrossScenes)", Type().Name());
        s_instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        return true;
    }

    inline static Ref<T>& s_instance = PerWorld<Ref<T>>();
};

} // namespace kivra
