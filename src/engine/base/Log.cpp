/*
 * Formats a line once, hands it to each live Capture and then to a spdlog logger on standard
 * error. Captures register themselves in `captures` while they live, and the logger applies the
 * printing level by itself.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace kivra {

namespace {

std::vector<Log::Capture*> captures;

// Indexed by Log::Level, so the order must match that enumeration.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                 spdlog::level::err, spdlog::level::off};

spdlog::logger& Logger()
{
    // Built on first use; KIVRA_LOG is read then and not again.
    static spdlog::logger logger = [] {
        spdlog::logger made("kivra", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        const char* level = std::getenv("KIVRA_LOG");
        made.set_level(level ? spdlog::level::from_str(level) : spdlog::level::warn);
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return logger;
}

} // namespace

void Log::SetLevel(Level level)
{
    Logger().set_level(kLevels[static_cast<int>(level)]);
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args)
{
    const spdlog::level::level_enum severity = kLevels[static_cast<int>(level)];
    // Saves the formatting when nobody wants the line. A live capture must get it even below the
    // printing level.
    if (captures.empty() && !Logger().should_log(severity))
        return;
    const std::string line = fmt::vformat(format, args);
    for (Capture* capture : captures)
        capture->lines.push_back(line);
    Logger().log(severity, spdlog::string_view_t(line));
}

Log::Capture::Capture()
{
    captures.push_back(this);
}

Log::Capture::~Capture()
{
    // The list holds bare pointers, so one left behind would dangle at the next Write.
    std::erase(captures, this);
}

bool Log::Capture::Contains(std::string_view text) const
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace kivra
