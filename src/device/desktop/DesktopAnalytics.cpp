/*
 * Turns analytics and attribution calls into records of the Script, with parameters flattened to
 * "name=value" texts. Analytics events are also appended to a log file in the preferences folder,
 * where the values keep their JSON types. Attribution writes no file; its Start answers the
 * listener with fixed conversion data or the error.
 */
#include "device/desktop/DesktopAnalytics.h"

#include "engine/base/Log.h"
#include "engine/saves/Preferences.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace kivra {
namespace {

Script::Arguments WithParameters(Script::Arguments arguments, const TextParameters& parameters)
{
    for (const auto& [name, value] : parameters)
        arguments.push_back(name + "=" + value);
    return arguments;
}

} // namespace

void DesktopAnalytics::CheckDependencies(Answer answer)
{
    m_script.Request("Analytics.CheckDependencies", {}, std::move(answer));
}

void DesktopAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    Script::Arguments arguments{name};
    nlohmann::json line{{"event", name}};
    for (const AnalyticsParameter& parameter : parameters) {
        // Runs for whichever type the variant holds. A whole number 3 named "level" is recorded as
        // "level=3" and written as the JSON number 3, not as text.
        const auto add = [&](const auto& value) {
            arguments.push_back(fmt::format("{}={}", parameter.name, value));
            line["parameters"][parameter.name] = value;
        };
        std::visit(add, parameter.value);
    }
    m_script.Record("Analytics.LogEvent", arguments);
    // Invalid UTF-8 in a name or value is replaced; by default, dump would throw on it.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopAnalytics::Append(const std::string& line)
{
    // Until the preferences have a folder, events are recorded but not written.
    if (Preferences::Folder().empty())
        return;
    const auto path = std::filesystem::path(Preferences::Folder()) / kFileName;

    std::error_code error;
    // A missing file sets the error, which skips the rename, and the append below creates it.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With the limit of 262144 bytes, a file of 262100 and a line of 50 make 262150, so the old
    // file is moved away and the line starts a new one.
    if (!error && size + line.size() >= maxFileBytes)
        std::filesystem::rename(path, path.string() + ".old", error);

    // The flush by endl makes a failed write show here, not later when the stream is destroyed.
    const bool failed = !(std::ofstream(path, std::ios::app) << line << std::endl);
    // Warns once per run of failures; a write that succeeds arms the warning again.
    if (failed && !m_writeFailed)
        Log::Warning("Cannot write analytics to {}", path.string());
    m_writeFailed = failed;
}

void DesktopAttribution::Start(const Settings& settings, std::optional<Listener> listener)
{
    // The account key stays out of the record.
    m_script.Request("Attribution.Start", {settings.host, settings.applicationId}, [listener](const Outcome& outcome) {
        // The request is recorded with or without a listener. The listener's openData and
        // openFailed are not called here.
        if (!listener)
            return;
        if (outcome)
            listener->conversionData(R"({"status":"organic"})");
        else
            listener->conversionFailed(outcome.error);
    });
}

void DesktopAttribution::Log(const std::string& callback, const std::string& data)
{
    m_script.Record("Attribution.Log", {callback, data});
}

void DesktopAttribution::SendEvent(const std::string& name, const TextParameters& parameters)
{
    m_script.Record("Attribution.SendEvent", WithParameters({name}, parameters));
}

void DesktopAttribution::LogAdRevenue(const AdRevenue& revenue)
{
    // An amount of 0.5 in USD is recorded as "0.5 USD".
    const std::string amount = fmt::format("{} {}", revenue.amount, revenue.currency);
    m_script.Record("Attribution.LogAdRevenue", WithParameters({revenue.platform, amount}, revenue.extra));
}

} // namespace kivra
