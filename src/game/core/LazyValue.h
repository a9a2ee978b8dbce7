#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// A value that is computed on its first read, unless it has been set before.
template <class T>
class LazyValue {
public:
    using InitializerDelegate = std::function<T()>;

    explicit LazyValue(InitializerDelegate initializer) : m_initializer(std::move(initializer)) {}

    const T& Get()
    {
        ForceInit();
        return *m_value;
    }

    void Set(T value) { m_value = std::move(value); }

    void ForceInit()
    {
        if (!m_value)
            m_value = m_initializer();
    }

private:
    std::optional<T> m_value;
    InitializerDelegate m_initializer;
};

} // namespace kivra
