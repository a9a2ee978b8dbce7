#pragma once

namespace kivra {

/// The mass of the hero's body, which a propel or a pool raises for a while.
inline constexpr float kHeroMass = 5;

} // namespace kivra
