#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Creates the file's folder if need be. A reader never sees a half-written file. Throws when it cannot be written.
void ReplaceFile(const std::string& path, std::string_view bytes);

uint32_t Crc32(std::string_view bytes);
/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

} // namespace kivra
