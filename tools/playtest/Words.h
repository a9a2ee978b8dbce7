#pragma once

#include "engine/scene/SceneObject.h"

#include <charconv>

namespace kivra {

/// The words of one command, read from left to right. One that is missing or unfit throws std::invalid_argument.
class Words {
public:
    explicit Words(std::string_view line) : m_rest(line) {}

    bool Empty() const { return m_rest.find_first_not_of(kBlanks) == std::string_view::npos; }

    /// All that is left, which may hold spaces.
    std::string Rest()
    {
        if (Empty())
            throw std::invalid_argument("an argument is missing");
        const size_t first = m_rest.find_first_not_of(kBlanks);
        const size_t last = m_rest.find_last_not_of(kBlanks);
        return std::string(std::exchange(m_rest, {}).substr(first, last - first + 1));
    }

    std::string Word()
    {
        if (Empty())
            throw std::invalid_argument("an argument is missing");
        m_rest.remove_prefix(m_rest.find_first_not_of(kBlanks));
        const std::string word(m_rest.substr(0, m_rest.find_first_of(kBlanks)));
        m_rest.remove_prefix(word.size());
        return word;
    }

    template <class T>
    T Number()
    {
        const std::string word = Word();
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
            throw std::invalid_argument(fmt::format("'{}' is not a fitting number", word));
        return number;
    }

    Vec2 Point() { return {Number<float>(), Number<float>()}; }

    bool Either(std::string_view yes, std::string_view no)
    {
        const std::string word = Word();
        if (word != yes && word != no)
            throw std::invalid_argument(fmt::format("expected {} or {}, not '{}'", yes, no, word));
        return word == yes;
    }

    /// By its id, or by its name, which may go on with a path.
    SceneObject& Object();

private:
    static constexpr std::string_view kBlanks = " \t\r";

    std::string_view m_rest;
};

} // namespace kivra
