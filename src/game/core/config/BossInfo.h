#pragma once

#include "engine/base/Standard.h"

namespace kivra {

class Picture;

/// A boss as the boss collection lists it.
struct BossInfo {
    std::string bossName;
    int unlockLevel = 0; // overall number of its first level
    std::shared_ptr<Picture> avatar;
};

} // namespace kivra
