#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The key-value store of the player's progress and settings. It lives in memory, for as long as the World,
/// until `Open` gives it a folder. A key that is missing or holds another kind of value reads as the fallback.
class Preferences {
public:
    using Entry = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Loads the save of `folder`, which is created if need be, and keeps it from now on. Throws
    /// std::runtime_error, worded for the player, if the folder is unusable or another running copy holds it.
    static void Open(const std::string& folder);
    /// The folder given to `Open`; empty while the store is in memory only.
    static const std::string& Folder();
    /// $XDG_DATA_HOME/kivra, or ~/.local/share/kivra.
    static std::string DefaultFolder();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);
    static const Entries& All();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Has the store written at the end of this frame, so the changes of one frame are saved together or not at
    /// all. Changes that were never flushed are written when the World ends.
    static void Flush();
};

} // namespace kivra
