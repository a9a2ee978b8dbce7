/*
 * Stores the preferences as one JSON object and replaces that file whole, so that an interrupted
 * write leaves the old save in place. The constructor locks the folder, Read parses the save or
 * falls back to its copy, and both Write and the repair of a damaged save go through Replace. The
 * descriptor m_folder holds the lock for the object's lifetime and also serves to sync the rename.
 */
#include "engine/saves/SaveFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

namespace kivra {
namespace {

namespace fs = std::filesystem;

// No result means the file is absent or not a JSON object, which differs from an object without
// entries. A bad value costs only its own key: 3000000000 does not fit an int, so it is dropped
// with a warning.
std::optional<Preferences::Entries> Parse(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    const auto json = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (!json.is_object())
        return std::nullopt;

    Preferences::Entries entries;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            entries[key] = value.get<std::string>();
        else if (value.is_number_float())
            entries[key] = value.get<float>();
        else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()))
            entries[key] = value.get<int>();
        else
            Log::Warning("{}: ignoring the unreadable value of \"{}\"", path.string(), key);
    }
    return entries;
}

std::string Serialise(const Preferences::Entries& entries)
{
    auto json = nlohmann::json::object();
    for (const auto& entry : entries)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Malformed UTF-8 is replaced because dump would otherwise throw an exception that is no
    // std::system_error, which PreferenceStore::Write does not catch.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void WriteAndSync(const fs::path& path, std::string_view text)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "we"), std::fclose);
    // The fflush must come before the fsync, which sees only what has left the buffer of stdio.
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0 ||
        ::fsync(::fileno(file.get())) != 0)
        throw std::system_error(errno, std::generic_category(), path.string());
}

fs::path UnusedName(const fs::path& stem)
{
    fs::path path = stem;
    // Gives x.damaged, then x.damaged-2, then x.damaged-3, so files set aside earlier are kept.
    for (int number = 2; fs::exists(path); ++number)
        path = fmt::format("{}-{}", stem.string(), number);
    return path;
}

} // namespace

SaveFile::SaveFile(const fs::path& folder)
    : m_path(folder / "preferences.json"), m_copyPath(folder / "preferences.json.bak")
{
    std::error_code error;
    fs::create_directories(folder, error);
    m_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw std::runtime_error(fmt::format("cannot use the save folder {}: {}", folder.string(), reason));
    }
    // The destructor does not run when the constructor throws, hence the close by hand.
    if (::flock(m_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(m_folder);
        throw std::runtime_error(fmt::format("another running copy of the game is using {}", folder.string()));
    }
}

SaveFile::~SaveFile()
{
    ::close(m_folder);
}

Preferences::Entries SaveFile::Read()
{
    if (!fs::exists(m_path))
        return {};
    if (auto entries = Parse(m_path))
        return std::move(*entries);

    const auto copy = Parse(m_copyPath);
    const fs::path aside = UnusedName(m_path.string() + ".damaged");
    Log::Error("The save {} is damaged and was set aside as {}; {}", m_path.string(), aside.filename().string(),
               copy ? "using the last good copy" : "there is no good copy, so the game starts afresh");
    // The file stays in place until it is replaced: a missing save would mean a new game.
    const auto entries = copy.value_or(Preferences::Entries{});
    fs::copy_file(m_path, aside);
    // Keeps no copy: the file being replaced is the damaged one, and it would take the place of
    // the good copy.
    Replace(entries, false);
    return entries;
}

void SaveFile::Write(const Preferences::Entries& entries)
{
    Replace(entries, true);
}

void SaveFile::Replace(const Preferences::Entries& entries, bool keepCopy)
{
    const fs::path temporary = m_path.string() + ".tmp";
    WriteAndSync(temporary, Serialise(entries));
    if (keepCopy) {
        // Best effort: there is nothing to keep on the first write, and not every file system has links.
        std::error_code error;
        // A link cannot be made over an existing name. The rename below changes only what m_path
        // refers to, so the link goes on holding the old content.
        fs::remove(m_copyPath, error);
        fs::create_hard_link(m_path, m_copyPath, error);
        if (error)
            fs::copy_file(m_path, m_copyPath, error);
    }
    // Swaps the finished file in at one stroke; syncing the folder afterwards makes the rename
    // itself last.
    fs::rename(temporary, m_path);
    ::fsync(m_folder);
}

} // namespace kivra
