/*
 * Reads and writes times as fixed-format texts. Parsing is strict because a date must format back
 * to exactly the text it came from.
 */
#include "game/core/saves/SavedTime.h"

#include "engine/base/Log.h"
#include "engine/saves/Preferences.h"

#include <charconv>
#include <cstdio>

namespace kivra {

/// Older saves have the decimal comma of the device's language.
double SavedTime::ReadSeconds(std::string_view key, double fallback)
{
    std::string text = Preferences::GetString(key);
    // std::from_chars accepts only a point, so "12,5" must become "12.5" first.
    std::ranges::replace(text, ',', '.');
    const char* end = text.data() + text.size();
    double seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // Empty text, trailing characters, "inf" and "nan" all give the fallback.
    return error == std::errc() && stop == end && std::isfinite(seconds) ? seconds : fallback;
}

std::string SavedTime::FormatDate(const CalendarTime& time)
{
    return fmt::format("{:02}/{:02}/{:04}", time.month, time.day, time.year);
}

std::optional<CalendarTime> SavedTime::ParseDate(const std::string& text)
{
    return ParseDateTime(text + " 00:00:00");
}

std::string SavedTime::FormatDateTime(const CalendarTime& time)
{
    return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(time), time.hour, time.minute, time.second);
}

std::optional<CalendarTime> SavedTime::ParseDateTime(const std::string& text)
{
    CalendarTime time;
    std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.month, &time.day, &time.year, &time.hour, &time.minute,
                &time.second);
    // sscanf alone is lenient. "1/2/2030 00:00:00" scans, but formats as "01/02/2030 00:00:00" and
    // is refused; incomplete text fails the same comparison.
    return time.IsValid() && FormatDateTime(time) == text ? std::optional(time) : std::nullopt;
}

} // namespace kivra
