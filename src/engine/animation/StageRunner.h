#pragma once

#include "engine/scene/World.h"

namespace kivra {

/// Calls `Update` on the enlisted components at one stage of every frame. They may come and go meanwhile.
template <class T, Stage At>
class StageRunner final : public System {
public:
    static void Add(T& component) { World::Use<StageRunner>().m_components.emplace_back(component); }
    static void Remove(T& component)
    {
        auto& components = World::Use<StageRunner>().m_components;
        std::replace(components.begin(), components.end(), Ref<T>(component), Ref<T>());
    }

    void Run(Stage stage) override
    {
        if (stage != At)
            return;
        for (size_t i = 0, count = m_components.size(); i < count; ++i) {
            if (T* component = m_components[i].Get())
                Contained(component, [&] { component->Update(); });
        }
        std::erase_if(m_components, [](const Ref<T>& component) { return !component; });
    }

private:
    std::vector<Ref<T>> m_components;
};

} // namespace kivra
