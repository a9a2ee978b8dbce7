/*
 * Holds the player's saved values in memory and decides when they go to disk. The accessors work
 * on the one PreferenceStore that the World keeps: setters and deletes mark it changed, Flush
 * marks a write as due, and the Save stage hands the whole map to SaveFile. Open has to come
 * before setting what must last, since it replaces the entries rather than merging into them.
 */
#include "engine/saves/Preferences.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/saves/SaveFile.h"
#include "engine/scene/World.h"

namespace kivra {

namespace {

constexpr double kRetrySeconds = 2;

/// The entries of one world, and when they go to disk.
class PreferenceStore final : public System {
public:
    ~PreferenceStore() override { Write(); }

    void Run(Stage stage) override
    {
        if (stage == Stage::Save && flushDue && Clock::ExactRealTime() >= m_retryAt)
            Write();
    }

    template <class T>
    T Get(std::string_view key, T fallback)
    {
        const auto entry = entries.find(key);
        if (entry == entries.end())
            return fallback;
        // The kind must match exactly: an int 3 read with GetFloat gives the fallback, as nothing
        // is converted.
        if (const T* value = std::get_if<T>(&entry->second))
            return *value;
        if (m_reported.emplace(key).second)
            Log::Warning("The saved value of \"{}\" is of the wrong kind; using its default", key);
        return fallback;
    }

    void Set(std::string_view key, Preferences::Entry value)
    {
        const auto entry = entries.find(key);
        // Equal entries also have the same kind, so replacing int 1 by float 1 counts as a change,
        // while repeating a value causes no disk write.
        if (entry != entries.end() && entry->second == value)
            return;
        entries.insert_or_assign(std::string(key), std::move(value));
        changed = true;
    }

    Preferences::Entries entries;
    std::string folder;
    std::unique_ptr<SaveFile> file;
    bool changed = false; // since the last write
    bool flushDue = false;

private:
    void Write()
    {
        try {
            if (file && changed)
                file->Write(entries);
            // Reached only if nothing was thrown. After a failure `changed` and `flushDue` stay as
            // they were, so Run tries a due write again once kRetrySeconds have passed.
            changed = flushDue = m_failing = false;
        } catch (const std::system_error& error) {
            // Logs the first failure of a streak; a successful write arms it again.
            if (!std::exchange(m_failing, true))
                Log::Error("Cannot save, and the previous save stays: {}", error.what());
            m_retryAt = Clock::ExactRealTime() + kRetrySeconds;
        }
    }

    std::set<std::string> m_reported;
    double m_retryAt = 0;
    bool m_failing = false;
};

PreferenceStore& Current()
{
    return World::Use<PreferenceStore>();
}

} // namespace

void Preferences::Open(const std::string& folder)
{
    auto file = std::make_unique<SaveFile>(folder);
    PreferenceStore& store = Current();
    // If the SaveFile constructor or Read throws, nothing in the store has been replaced yet and
    // the previous file stays in use.
    store.entries = file->Read();
    store.file = std::move(file);
    store.folder = folder;
    store.changed = false;
}

const std::string& Preferences::Folder()
{
    return Current().folder;
}

std::string Preferences::DefaultFolder()
{
    // A relative or empty XDG_DATA_HOME is passed over; without a HOME either, the result is
    // ./.local/share/kivra.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fmt::format("{}/kivra", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/kivra", home && *home ? home : ".");
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return Current().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return Current().Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Current().Get(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key)
{
    return All().contains(key);
}

const Preferences::Entries& Preferences::All()
{
    return Current().entries;
}

void Preferences::SetInt(std::string_view key, int value)
{
    Current().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Current().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Current().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key)
{
    // The |= keeps an earlier change marked when this key was not there to delete.
    Current().changed |= Current().entries.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll()
{
    Current().entries.clear();
    Current().changed = true;
}

void Preferences::Flush()
{
    Current().flushDue = true;
}

} // namespace kivra
