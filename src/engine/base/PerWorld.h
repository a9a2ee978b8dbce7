#pragma once

#include "engine/base/Standard.h"

namespace kivra {

namespace detail {
void KeepPerWorld(void* state, void (*reset)(void* state));
}

/// Static state that goes back to its first value when a world begins or ends, so that nothing leaks from one run or
/// test into the next. Only for initialising a static reference: `inline static int& coin = PerWorld(0);`
template <class T>
T& PerWorld(T initial)
{
    using Pair = std::pair<T, const T>;
    auto* state = new Pair(initial, initial);
    detail::KeepPerWorld(state, [](void* kept) { static_cast<Pair*>(kept)->first = static_cast<Pair*>(kept)->second; });
    return state->first;
}

/// `inline static auto& names = PerWorld<std::vector<std::string>>();`
template <class T>
T& PerWorld()
{
    auto* state = new T();
    detail::KeepPerWorld(state, [](void* kept) {
        std::destroy_at(static_cast<T*>(kept));
        ::new (kept) T();
    });
    return *state;
}

void ResetPerWorldState();

} // namespace kivra
