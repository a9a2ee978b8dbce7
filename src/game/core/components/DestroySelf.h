#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Removes a short-lived effect three seconds after it starts, or as soon as it is switched off.
class DestroySelf final : public Component {
private:
    void OnStart() override;
    void OnDisable() override;
};

} // namespace kivra
