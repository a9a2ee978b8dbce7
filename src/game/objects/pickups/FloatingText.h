#pragma once

#include "engine/ui/Label.h"

namespace kivra {

/// Shows the text upright where it is, lets it rise to the world height `toY`, fades it with its icon, if it has one,
/// and destroys it: one second in all.
void FloatAway(Ref<Label> label, std::string text, float toY);

} // namespace kivra
