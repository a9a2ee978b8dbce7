#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The log, on standard error.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error, Off };

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// Lines below this level are not printed. It starts as the KIVRA_LOG variable says ("debug", "info", "warning",
    /// "error", "off"), else as Warning.
    static void SetLevel(Level level);

    /// Collects every line of any level for as long as it lives.
    class Capture {
    public:
        Capture();
        Capture(const Capture&) = delete;
        ~Capture();
        bool Contains(std::string_view text) const;

        std::vector<std::string> lines;
    };

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

} // namespace kivra
