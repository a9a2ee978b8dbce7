#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The time left to keep a tried skin and weapon. It starts when it is first asked for, and is saved.
class KeepComboCountdown {
public:
    /// Seconds; 0 or less once it has run out.
    static double Remaining();
    /// "23:59:59", or "1d 0h" from a day on.
    static std::string Format(double seconds);
    /// Withdraws the offer.
    static void Expire();
};

} // namespace kivra
