/*
 * Stores a tree of values in which the kind says which storage counts: flags and numbers share one
 * field, while text, lists and mappings have their own. Writing through Set or Append first turns
 * the value into the needed kind, dropping what it held as another. Reads of a missing key give
 * null instead of failing. Origins travel with copies but take no part in comparison.
 */
#include "engine/base/Value.h"

#include "engine/base/Math.h"

#include <charconv>

namespace kivra {

namespace {

double ShortestDecimal(float number)
{
    char text[32];
    double widened = number;
    // Written and read back as text: widening 0.1f directly would give 0.10000000149 instead of
    // 0.1.
    std::from_chars(text, std::to_chars(text, std::end(text), number).ptr, widened);
    return widened;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : m_kind(Kind::Bool), m_number(flag) {}
Value::Value(double number) : m_kind(Kind::Number), m_number(number) {}
Value::Value(float number) : Value(ShortestDecimal(number)) {}
Value::Value(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(List items) : m_kind(Kind::List), m_items(std::move(items)) {}
Value::Value(Map members) : m_kind(Kind::Map), m_members(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other)
{
    // The copy is complete before anything here is destroyed, so a failed allocation leaves this
    // value as it was.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept
{
    // Taken out first: `other` may be a part of this value.
    Value taken(std::move(other));
    std::destroy_at(this);
    return *std::construct_at(this, std::move(taken));
}

int Value::AsInt(int fallback) const
{
    return IsNumber() ? TruncateToInt(m_number) : fallback;
}

const Value* Value::Find(std::string_view key) const
{
    // A linear search in stored order, so the first of any duplicate keys wins.
    for (const Member& member : m_members) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

Value* Value::Find(std::string_view key)
{
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const
{
    // One shared null that outlives the call, so lookups can be chained through keys that are
    // absent.
    static const Value missing;
    const Value* found = Find(key);
    return found ? *found : missing;
}

Value& Value::Set(std::string_view key, Value value)
{
    // `value` is the function's own copy, so it survives this even when it was copied from a part
    // of this value. The returned reference lasts only until the members are next added to or
    // erased.
    Become(Kind::Map);
    if (Value* existing = Find(key))
        return *existing = std::move(value);
    m_members.push_back({std::string(key), std::move(value)});
    return m_members.back().value;
}

void Value::Erase(std::string_view key)
{
    const auto found =
        std::find_if(m_members.begin(), m_members.end(), [&](auto& member) { return member.key == key; });
    if (found != m_members.end())
        m_members.erase(found);
}

void Value::Append(Value value)
{
    Become(Kind::List);
    m_items.push_back(std::move(value));
}

void Value::Become(Kind kind)
{
    // A value already of this kind keeps its content, which lets repeated Set and Append calls
    // build it up.
    if (m_kind == kind)
        return;
    m_kind = kind;
    // Every storage is emptied, because operator== compares them all whatever the kind.
    m_number = 0;
    m_text.clear();
    m_items.clear();
    m_members.clear();
}

void Value::SetOrigin(std::string_view file, int line)
{
    // Values point into this set rather than each holding the name. Its elements do not move when
    // others are added, and none is removed.
    static std::set<std::string, std::less<>> files;
    const auto known = files.find(file);
    m_file = known != files.end() ? &*known : &*files.emplace(file).first;
    m_line = line;
}

void Value::CopyOrigin(const Value& other)
{
    m_file = other.m_file;
    m_line = other.m_line;
}

std::string Value::Origin() const
{
    return m_file ? fmt::format("{}:{}", *m_file, m_line) : std::string();
}

bool Value::operator==(const Value& other) const
{
    return m_kind == other.m_kind && m_number == other.m_number && m_text == other.m_text && m_items == other.m_items &&
           m_members == other.m_members;
}

} // namespace kivra
