#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// Mistakes that the game survives, such as using an empty reference. A player plays on; a test fails.
class Faults {
public:
    static void Report(const std::string& message);
    /// Since the last world was created; still readable after it has ended.
    static int Count();
    /// The first few.
    static const std::vector<std::string>& Messages();
    static void Clear();
};

} // namespace kivra
