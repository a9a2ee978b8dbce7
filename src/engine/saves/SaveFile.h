#pragma once

#include "engine/saves/Preferences.h"

#include <filesystem>

namespace kivra {

/// The preference store on disk: one file that is replaced whole, its last good copy, and the folder's lock.
class SaveFile {
public:
    /// Throws std::runtime_error if the folder is unusable or locked.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// A damaged file is set aside and reported, and the last good copy read instead.
    Preferences::Entries Read();
    /// Throws std::system_error on failure, which leaves the old save as it was.
    void Write(const Preferences::Entries& entries);

private:
    void Replace(const Preferences::Entries& entries, bool keepCopy);

    std::filesystem::path m_path;
    std::filesystem::path m_copyPath;
    int m_folder = -1; // descriptor that holds the lock
};

} // namespace kivra
