#include "engine/base/PerWorld.h"

namespace kivra {

namespace {

auto& KeptState()
{
    // Never freed: static references point into it until the process ends.
    static auto* kept = new std::vector<std::pair<void*, void (*)(void*)>>();
    return *kept;
}

} // namespace

void detail::KeepPerWorld(void* state, void (*reset)(void*))
{
    KeptState().emplace_back(state, reset);
}

void ResetPerWorldState()
{
    for (size_t i = 0; i < KeptState().size(); ++i)
        KeptState()[i].second(KeptState()[i].first);
}

} // namespace kivra
