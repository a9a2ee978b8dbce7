#pragma once

#include "engine/base/Value.h"

namespace kivra {

/// What happened, for tests and the playtest driver: named events and device calls. Off unless one of them asks.
class Journal {
public:
    struct Entry {
        int frame = 0;
        std::string name;
        Value::List args;
    };

    /// The setting outlasts the world; the entries do not.
    static void Enable(bool enabled);
    static bool Enabled();
    static void Record(std::string_view name, Value::List args = {});
    static const std::vector<Entry>& Entries();
    static int Count(std::string_view name);
    /// Hands the entries over and starts afresh.
    static std::vector<Entry> Take();
};

} // namespace kivra
