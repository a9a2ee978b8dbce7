/*
 * Turns lists, dictionaries and grouped tuples into separator-joined texts and back. Setters join
 * and store; most getters go through Read, which fetches the text, hands it to a parser and falls
 * back to the default when the parser throws std::invalid_argument. The parsers are layered: Split
 * and Items cut the text, SplitEntry cuts one entry, and ParseInt checks each number. One bad
 * entry therefore rejects the whole text, not just that entry.
 */
#include "game/core/saves/PlayerPrefsExtension.h"

#include "engine/base/Log.h"
#include "engine/saves/Preferences.h"

#include <charconv>
#include <fmt/format.h>

namespace kivra {

namespace {

using TupleList = PlayerPrefsExtension::TupleList;

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one piece means that empty text yields one empty piece, and "a," yields "a"
    // and "".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// Needed wherever an empty collection is stored as empty text: Split would return one empty item,
// which ParseInt and SplitEntry reject.
std::vector<std::string> Items(std::string_view text, char separator)
{
    return text.empty() ? std::vector<std::string>{} : Split(text, separator);
}

std::pair<std::string, std::string> SplitEntry(std::string_view entry, char separator)
{
    const auto parts = Split(entry, separator);
    // "b:" passes with an empty second part, but "b" throws. Parts after the second are ignored.
    if (parts.size() < 2)
        throw std::invalid_argument(fmt::format("\"{}\" lacks '{}'", entry, separator));
    return {parts[0], parts[1]};
}

int ParseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Requires the whole text to be one int. "12x" stops before the end, while "", "+5", " 5" and
    // numbers beyond the range of int set an error code; "-1" is accepted.
    if (result.ec != std::errc{} || result.ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
    return value;
}

std::vector<int> ParseInts(std::string_view text, char separator)
{
    std::vector<int> numbers;
    for (const auto& item : Items(text, separator))
        numbers.push_back(ParseInt(item));
    return numbers;
}

std::pair<std::string, int> ParseTuple(std::string_view text)
{
    const auto [name, number] = SplitEntry(text, ':');
    return {name, ParseInt(number)};
}

// Keys keep the order of the text. A repeated key throws, so Read then uses the default for the
// whole dictionary.
template <class T, class ParseValue>
SavedDictionary<T> ParseDictionary(std::string_view text, ParseValue parseValue)
{
    SavedDictionary<T> dictionary;
    for (const auto& entry : Items(text, ';')) {
        const auto [key, value] = SplitEntry(entry, ':');
        // This check must precede operator[], which would add the key and hide whether it was
        // already there.
        if (dictionary.Find(key))
            throw std::invalid_argument(fmt::format("\"{}\" is listed twice", key));
        dictionary[key] = parseValue(value);
    }
    return dictionary;
}

// Parsers must report bad text as std::invalid_argument, the only exception caught here. The
// stored text is left as it is, so the warning returns on each read until a new value is set.
template <class Parse>
auto Read(std::string_view place, std::string_view defaultValue, Parse parse)
{
    try {
        return parse(Preferences::GetString(place, defaultValue));
    } catch (const std::invalid_argument& error) {
        Log::Warning("The saved value of \"{}\" is malformed ({}); using its default", place, error.what());
        // This parse runs outside the try block, so a malformed default throws to the caller.
        return parse(defaultValue);
    }
}

std::string JoinTuples(const TupleList& tuples)
{
    std::vector<std::string> entries;
    for (const auto& [name, number] : tuples)
        entries.push_back(fmt::format("{}:{}", name, number));
    return fmt::to_string(fmt::join(entries, ";"));
}

} // namespace

std::vector<std::string> PlayerPrefsExtension::GetListString(std::string_view savePlace, std::string_view defaultValue)
{
    // Any text is a valid list of strings, so there is nothing to reject and Read is not needed.
    return Split(Preferences::GetString(savePlace, defaultValue), ',');
}

void PlayerPrefsExtension::SetListString(std::string_view savePlace, const std::vector<std::string>& value)
{
    // An empty list and a list of one empty string both become "". GetListString reads that as one
    // empty item, GetNames as none.
    Preferences::SetString(savePlace, fmt::to_string(fmt::join(value, ",")));
}

std::vector<std::string> PlayerPrefsExtension::GetNames(std::string_view savePlace)
{
    return Items(Preferences::GetString(savePlace), ',');
}

std::vector<int> PlayerPrefsExtension::GetListInt(std::string_view savePlace, std::string_view defaultValue)
{
    return Read(savePlace, defaultValue, [](std::string_view text) { return ParseInts(text, ','); });
}

void PlayerPrefsExtension::SetListInt(std::string_view savePlace, const std::vector<int>& value)
{
    Preferences::SetString(savePlace, fmt::to_string(fmt::join(value, ",")));
}

std::vector<int> PlayerPrefsExtension::GetIndexList(std::string_view savePlace)
{
    // Malformed text has already become the empty default here, so the loop only has to deal with
    // negative numbers.
    auto indexes = GetListInt(savePlace);
    for (std::size_t entry = 0; entry < indexes.size(); ++entry) {
        if (indexes[entry] >= 0)
            continue;
        Log::Warning("The saved value of \"{}\" is negative at entry {}; using its default", savePlace, entry);
        // Replacing the entry instead of erasing it keeps the others in position: "3,-1,2" becomes
        // 3, 0, 2.
        indexes[entry] = 0;
    }
    return indexes;
}

SavedDictionary<int> PlayerPrefsExtension::GetDictionary(std::string_view place, std::string_view defaultValue)
{
    return Read(place, defaultValue, [](std::string_view text) { return ParseDictionary<int>(text, ParseInt); });
}

void PlayerPrefsExtension::SetDictionary(std::string_view place, const SavedDictionary<int>& dic)
{
    // A SavedDictionary<int> is derived from the same vector type as TupleList, so it can be
    // passed on directly.
    SetTupleList(place, dic);
}

SavedDictionary<std::vector<int>> PlayerPrefsExtension::GetDictionaryValueListInt(std::string_view place,
                                                                                  std::string_view defaultValue)
{
    return Read(place, defaultValue, [](std::string_view text) {
        // The hyphen separates numbers here, so they must not be negative: "1-2" gives 1 and 2,
        // but "-5" splits into "" and "5", and the empty piece is rejected.
        return ParseDictionary<std::vector<int>>(text, [](std::string_view list) { return ParseInts(list, '-'); });
    });
}

void PlayerPrefsExtension::SetDictionaryValueListInt(std::string_view place,
                                                     const SavedDictionary<std::vector<int>>& dic)
{
    std::vector<std::string> entries;
    for (const auto& [key, numbers] : dic)
        entries.push_back(fmt::format("{}:{}", key, fmt::join(numbers, "-")));
    Preferences::SetString(place, fmt::to_string(fmt::join(entries, ";")));
}

// Unlike a dictionary, this accepts repeated names and keeps every pair in order.
TupleList PlayerPrefsExtension::GetTupleList(std::string_view place, std::string_view defaultValue)
{
    return Read(place, defaultValue, [](std::string_view text) {
        TupleList tuples;
        for (const auto& entry : Items(text, ';'))
            tuples.push_back(ParseTuple(entry));
        return tuples;
    });
}

void PlayerPrefsExtension::SetTupleList(std::string_view place, const TupleList& tuple)
{
    Preferences::SetString(place, JoinTuples(tuple));
}

PlayerPrefsExtension::TupleGroups PlayerPrefsExtension::GetTupleForAutoGen(std::string_view place,
                                                                           std::string_view defaultValue)
{
    return Read(place, defaultValue, [](std::string_view text) {
        TupleGroups groups;
        // "1|a:2;b:3;/4|c:5;" splits into two groups. The first becomes number 1 with a=2 and b=3;
        // the empty piece after its last semicolon is skipped.
        for (const auto& group : Split(text, '/')) {
            if (group.empty())
                continue;
            const auto [number, entries] = SplitEntry(group, '|');
            groups.emplace_back(ParseInt(number), TupleList{});
            for (const auto& entry : Split(entries, ';'))
                if (!entry.empty())
                    groups.back().second.push_back(ParseTuple(entry));
        }
        return groups;
    });
}

void PlayerPrefsExtension::SetTupleForAutoGen(std::string_view place, const TupleGroups& tuple)
{
    std::vector<std::string> groups;
    // The closing semicolon is written only after actual entries, so group 7 without entries
    // becomes "7|", which reads back as an empty list.
    for (const auto& [number, entries] : tuple)
        groups.push_back(fmt::format("{}|{}{}", number, JoinTuples(entries), entries.empty() ? "" : ";"));
    Preferences::SetString(place, fmt::to_string(fmt::join(groups, "/")));
}

} // namespace kivra
