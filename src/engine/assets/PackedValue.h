#pragma once

#include "engine/base/Value.h"

namespace kivra {

/// The form in which a document lies in a bundle. Origins are not kept.
std::string PackValue(const Value& value);
/// Throws DamagedBytes.
Value UnpackValue(std::string_view bytes);

} // namespace kivra
