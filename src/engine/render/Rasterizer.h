#pragma once

#include "engine/render/DrawList.h"

namespace kivra {

/// Paints a draw list on the CPU into rows of opaque 0xAARRGGBB pixels, `stride` pixels apart. SDL's own software
/// renderer neither filters turned pictures nor skips their empty parts, which makes it both rougher and slower.
void Rasterize(const DrawList& list, uint32_t* pixels, int stride);

} // namespace kivra
