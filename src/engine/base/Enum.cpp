/*
 * Reads enumerator and type names out of the text that __PRETTY_FUNCTION__ gives for a template.
 * SpelledArgument cuts out the argument and LastWord drops qualifiers and casts. The constructor
 * fills `entries` once, and Name and Find search it in order.
 */
#include "engine/base/Enum.h"

#include <cctype>

namespace kivra {

namespace {

/// The identifier or number that the text ends with.
std::string_view LastWord(std::string_view text)
{
    size_t start = text.size();
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '_'))
        --start;
    return text.substr(start);
}

/// What a function's spelling gives for its parameter "Spelled".
std::string_view SpelledArgument(std::string_view spelling)
{
    spelling.remove_prefix(spelling.find("Spelled = ") + std::string_view("Spelled = ").size());
    return spelling.substr(0, spelling.rfind(']'));
}

} // namespace

EnumTable::EnumTable(std::string_view spelling)
{
    // "<(Mode)-1, Mode::Normal, Mode::Boss, (Mode)2, ...>"
    std::string_view values = SpelledArgument(spelling);
    // Drops the closing '>'. The opening '<' may stay, as LastWord reads from the end.
    values.remove_suffix(1);
    // Starts at -1 because SpellEnum spells Index - 1; the two must agree.
    for (int value = -1; !values.empty(); ++value) {
        const size_t comma = std::min(values.find(','), values.size());
        const std::string_view word = LastWord(values.substr(0, comma));
        // A value without an enumerator is spelled as a cast: "(Mode)2" ends in the word "2", and
        // no identifier starts with a digit.
        if (!word.empty() && !std::isdigit(static_cast<unsigned char>(word.front())))
            entries.push_back({value, std::string(word)});
        values.remove_prefix(std::min(comma + 1, values.size()));
    }
}

std::string EnumTable::Name(int value) const
{
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry != entries.end() ? entry->name : std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name) const
{
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry != entries.end() ? std::optional(entry->value) : std::nullopt;
}

std::string detail::TypeNameFrom(std::string_view spelling)
{
    const std::string_view qualified = SpelledArgument(spelling);
    // Cutting at '<' first makes "kivra::Pool<kivra::Item>" give "Pool", not an empty word.
    return std::string(LastWord(qualified.substr(0, qualified.find('<'))));
}

} // namespace kivra
