#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// A JSON-like tree: packed content, saved records and the driver's answers. Mappings keep their order.
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    using Map = std::vector<Member>;
    enum class Kind { Null, Bool, Number, Text, List, Map };

    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(double number);
    template <class T>
        requires std::is_integral_v<T>
    Value(T number) : Value(static_cast<double>(number))
    {
    }
    /// Keeps the shortest decimal form: 0.1f becomes 0.1.
    Value(float number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(List items);
    Value(Map members);
    /// Keeps pointers from turning into bools.
    Value(const void*) = delete;
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsNumber() const { return m_kind == Kind::Number; }
    bool IsText() const { return m_kind == Kind::Text; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }

    /// A value of another kind reads as the fallback, or as empty.
    bool AsBool(bool fallback = false) const { return IsBool() ? m_number != 0 : fallback; }
    double AsNumber(double fallback = 0) const { return IsNumber() ? m_number : fallback; }
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsNumber(fallback)); }
    int AsInt(int fallback = 0) const;
    const std::string& AsText() const { return m_text; }
    const List& Items() const { return m_items; }
    const Map& Members() const { return m_members; }
    /// For changing a list or a mapping in place.
    List& Items() { return m_items; }
    Map& Members() { return m_members; }

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Null when the key is missing.
    const Value& operator[](std::string_view key) const;
    /// Makes this a mapping if it is not one. Returns the stored value.
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    /// Makes this a list if it is not one.
    void Append(Value value);

    /// Where content source said this, for error messages.
    void SetOrigin(std::string_view file, int line);
    void CopyOrigin(const Value& other);
    /// "file:line", or empty.
    std::string Origin() const;

    /// Ignores origins.
    bool operator==(const Value& other) const;

private:
    void Become(Kind kind);

    Kind m_kind = Kind::Null;
    int m_line = 0;
    const std::string* m_file = nullptr;
    double m_number = 0;
    std::string m_text;
    List m_items;
    Map m_members;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

/// Empty when the text is not JSON; `error` then says why.
std::optional<Value> ParseJson(std::string_view text, std::string* error = nullptr);
/// One line. Whole numbers are written without a fraction.
std::string ToJson(const Value& value);

} // namespace kivra
