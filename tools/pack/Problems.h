#pragma once

#include "engine/base/Value.h"

namespace kivra {

/// Everything that is wrong with the content, gathered so that one run reports it all.
class Problems {
public:
    /// A mistake inherited by many templates is still listed once.
    void Add(std::string_view file, int line, std::string_view what)
    {
        Add(fmt::format("{}:{}: {}", file, line, what));
    }
    void Add(const Value& at, std::string_view what)
    {
        Add(at.Origin().empty() ? std::string(what) : fmt::format("{}: {}", at.Origin(), what));
    }
    void Add(std::string message)
    {
        if (m_seen.insert(message).second)
            m_messages.push_back(std::move(message));
    }

    bool Empty() const { return m_messages.empty(); }
    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
    std::set<std::string> m_seen;
};

} // namespace kivra
