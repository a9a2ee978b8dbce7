#pragma once

#include "engine/saves/Preferences.h"

namespace kivra {

/// The saved steps of the evolve tree's tutorial. The first coin purchase completes all three.
struct EvolveTutorial {
    static constexpr const char* kOpenPopup = "click_1st_evolve";
    static constexpr const char* kOpenFrame = "click_2rd_click";
    static constexpr const char* kBuy = "click_3st_click";

    static bool Pending(const char* step) { return Preferences::GetInt(step) == 0; }
};

} // namespace kivra
