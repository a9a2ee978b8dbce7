#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Sends a message that something has to take, and logs an error if nothing does.
template <class... Argument>
void SendRequired(SceneObject& target, std::string_view message, Argument&&... argument)
{
    if (!target.Send(message, argument...))
        Log::Error("the message '{}' has no receiver on {}", message, target.Path());
}

} // namespace kivra
