/*
 * Serves remote values from a JSON file or a given text. Fetch parses the source into m_fetched,
 * Activate copies that to m_active, and lookups try m_active before m_defaults. All values are
 * held as text, and each getter passes its own converter to Get, where a failed conversion moves
 * on to the next map.
 */
#include "device/desktop/DesktopRemoteValues.h"

#include "engine/assets/Application.h"
#include "engine/base/Log.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace kivra {
namespace {

nlohmann::json ParseFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("the file cannot be opened");
    return nlohmann::json::parse(file);
}

std::optional<std::string> AsText(const std::string& text)
{
    return text;
}

std::optional<std::int64_t> AsNumber(const std::string& text)
{
    std::int64_t number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be a number that fits. "12" gives 12, while "12.5" stops at the point
    // and " 12" at the blank, so both give nothing.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

std::optional<bool> AsBool(const std::string& text)
{
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

} // namespace

void DesktopRemoteValues::UseFile(std::string path)
{
    m_path = std::move(path);
    // A text given earlier would otherwise win over the file in Read.
    m_text.reset();
}

void DesktopRemoteValues::UseText(std::string json)
{
    // Only names the source in warnings, as Read parses m_text when it is set.
    m_path = "the given text";
    m_text = std::move(json);
}

void DesktopRemoteValues::Fetch(Answer answer)
{
    // The source is read when the answer comes, so a UseFile or UseText call made after the
    // request still takes effect.
    m_script.Request("RemoteValues.Fetch", {}, [this, answer = std::move(answer)](const Outcome& outcome) {
        answer(outcome ? Read() : outcome);
    });
}

Outcome DesktopRemoteValues::Read()
{
    // With no path set, the shipped file is used.
    const std::string source = m_path.empty() ? Application::Folder("remote-values.json") : m_path;
    try {
        const nlohmann::json values = m_text ? nlohmann::json::parse(*m_text) : ParseFile(source);
        if (!values.is_object())
            throw std::runtime_error("expected one JSON object");
        // Cleared only after the parse and the object check, so an unreadable source leaves the
        // last fetched values in place.
        m_fetched.clear();
        for (const auto& item : values.items()) {
            // A null is left out, so the key falls back to its default. Strings are stored without
            // quotes and the rest as JSON text: 3 becomes "3" and true becomes "true", which
            // AsNumber and AsBool can read.
            if (!item.value().is_null())
                m_fetched[item.key()] =
                    item.value().is_string() ? item.value().get<std::string>() : item.value().dump();
        }
        return {};
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the remote values from {}: {}", source, error.what());
        return Outcome::Failure(error.what());
    }
}

void DesktopRemoteValues::Activate(Answer answer)
{
    m_script.Request("RemoteValues.Activate", {}, [this, answer = std::move(answer)](const Outcome& outcome) {
        if (outcome)
            m_active = m_fetched;
        answer(outcome);
    });
}

template <class T>
T DesktopRemoteValues::Get(const std::string& key, std::optional<T> (*convert)(const std::string&)) const
{
    for (const Texts* texts : {&m_active, &m_defaults}) {
        const auto found = texts->find(key);
        if (found == texts->end())
            continue;
        if (const std::optional<T> value = convert(found->second))
            return *value;
        // Reached when the text does not convert. If "speed" is active as "fast" with the default
        // "5", GetNumber warns about "fast" and returns 5.
        Log::Warning("The remote value {} cannot be \"{}\"", key, found->second);
    }
    return {};
}

std::string DesktopRemoteValues::GetText(const std::string& key) const
{
    return Get(key, AsText);
}

std::int64_t DesktopRemoteValues::GetNumber(const std::string& key) const
{
    return Get(key, AsNumber);
}

bool DesktopRemoteValues::GetBool(const std::string& key) const
{
    return Get(key, AsBool);
}

} // namespace kivra
