#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The names of the 32 layers that objects lie on. Layer 0 is "Default".
class Layers {
public:
    static constexpr int kCount = 32;

    /// The layer of that name; the lowest free one if the name is new. Lasts for the process.
    static int Register(std::string_view name);
    /// Names a layer whose number matters.
    static int Register(std::string_view name, int layer);
    static std::optional<int> Find(std::string_view name);
    static const std::string& Name(int layer);
};

} // namespace kivra
