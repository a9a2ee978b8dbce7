#pragma once

#include "engine/base/Clock.h"

namespace kivra {

/// Times as texts in the save, the same whatever the device's language. Unreadable texts give nothing.
struct SavedTime {
    /// A preference that holds a number of seconds in decimal.
    static double ReadSeconds(std::string_view key, double fallback);

    /// "12/31/2030"
    static std::string FormatDate(const CalendarTime& time);
    static std::optional<CalendarTime> ParseDate(const std::string& text);
    /// "12/31/2030 23:59:59"
    static std::string FormatDateTime(const CalendarTime& time);
    static std::optional<CalendarTime> ParseDateTime(const std::string& text);

    static CalendarTime Now() { return CalendarTime::FromSeconds(Clock::LocalNow()); }
};

} // namespace kivra
