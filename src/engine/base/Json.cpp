/*
 * Converts between JSON text and Value trees, with nlohmann's ordered_json in between to keep
 * members in order. One recursive Convert serves each direction. Errors from the parser and from
 * the nesting check both end up in ParseJson's catch, which turns them into an empty result.
 */
#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

namespace kivra {

namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion and so the stack. The root is at depth 0, so a value at depth 200 passes
// and one at 201 throws.
constexpr int kDeepestNesting = 200;
// 2 to the power 53: up to here a double holds every whole number exactly.
constexpr double kLargestExactWhole = 9007199254740992.0;

Value Convert(const Json& json, int depth)
{
    if (depth > kDeepestNesting)
        throw std::runtime_error("nested too deeply");
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        Value::List items;
        for (const Json& item : json)
            items.push_back(Convert(item, depth + 1));
        return items;
    }
    if (json.is_object()) {
        Value::Map members;
        for (auto member = json.begin(); member != json.end(); ++member)
            members.push_back({member.key(), Convert(member.value(), depth + 1)});
        return members;
    }
    return {};
}

Json Convert(const Value& value)
{
    if (value.IsBool())
        return value.AsBool();
    if (value.IsNumber()) {
        const double number = value.AsNumber();
        // Lets 3.0 be written as 3. The bound also keeps the cast to int64_t in range; infinities
        // fail it, and NaN fails the comparison with its floor.
        const bool whole = number == std::floor(number) && std::abs(number) <= kLargestExactWhole;
        return whole ? Json(static_cast<int64_t>(number)) : Json(number);
    }
    if (value.IsText())
        return value.AsText();
    Json json = value.IsList() ? Json::array() : value.IsMap() ? Json::object() : Json();
    for (const Value& item : value.Items())
        json.push_back(Convert(item));
    for (const Value::Member& member : value.Members())
        json[member.key] = Convert(member.value);
    return json;
}

} // namespace

std::optional<Value> ParseJson(std::string_view text, std::string* error)
{
    try {
        return Convert(Json::parse(text), 0);
    } catch (const std::exception& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

std::string ToJson(const Value& value)
{
    // Invalid UTF-8 is replaced, where the default handler would throw. The -1 keeps the output on
    // one line.
    return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace kivra
