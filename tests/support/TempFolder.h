/*
 * Gives a test a folder of its own under the system's temporary directory, which the constructor
 * makes, Write fills and the destructor deletes with its contents.
 */
#pragma once

#include "engine/assets/Files.h"

#include <filesystem>

namespace kivra {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder() : m_path(std::filesystem::temp_directory_path() / "kivra-XXXXXX")
    {
        // mkdtemp writes the generated name over the X's in m_path itself.
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("cannot make " + m_path);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(m_path); }

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return fmt::format("{}/{}", m_path, name); }
    void Write(std::string_view name, std::string_view bytes) const { ReplaceFile(*this / name, bytes); }

private:
    std::string m_path;
};

} // namespace kivra
