/*
 * Reads whole files, replaces them in one step, and computes checksums through zlib and the MD5
 * library.
 */
#include "engine/assets/Files.h"

#include <filesystem>
#include <fstream>

#include <md5.h>
#include <unistd.h>
#include <zlib.h>

namespace kivra {

std::optional<std::string> ReadFile(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A read that comes up short counts as failure, while an empty file gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes)
{
    // The path is made absolute because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The temporary lies beside the target so that the rename stays on one file system; the
    // process id keeps two processes from sharing it.
    const std::string temporary = fmt::format("{}.{}.tmp", path, getpid());
    // The flush brings write errors out here, before the old file is replaced, and the stream
    // closes at the end of this condition.
    if (!std::ofstream(temporary, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw std::runtime_error(fmt::format("cannot write {}", path));
    std::filesystem::rename(temporary, path);
}

uint32_t Crc32(std::string_view bytes)
{
    return uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string Md5(std::string_view bytes)
{
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace kivra
