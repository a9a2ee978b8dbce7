/*
 * Converts between Values and the plain field types, and holds helpers for the codec templates of
 * the header. PlainCodec forwards to the ReadPlain or WritePlain overload for its type. What does
 * not fit is reported through the Reader instead of thrown, so one pass can collect several
 * errors, and a refused number or flag keeps what the field held before.
 */
#include "engine/scene/Codec.h"

namespace kivra {

namespace {

template <class Whole>
    requires std::is_integral_v<Whole>
void ReadPlain(const Value& value, Whole& out, Reader& reader)
{
    using Limits = std::numeric_limits<Whole>;
    const double number = value.AsNumber();
    // Checked before the cast, which is undefined out of range. The upper bound is exclusive
    // because the largest int64_t becomes 2^63 as a double, one too many; for an int the bound is
    // 2147483648, so 2147483647 still passes.
    const bool fits = number >= static_cast<double>(Limits::min()) && number < static_cast<double>(Limits::max()) + 1;
    if (reader.Expect(value.IsNumber() && number == std::floor(number) && fits, value, "a whole number"))
        out = static_cast<Whole>(number);
}

template <class Real>
    requires std::is_floating_point_v<Real>
void ReadPlain(const Value& value, Real& out, Reader& reader)
{
    if (reader.Expect(value.IsNumber(), value, "a number"))
        out = static_cast<Real>(value.AsNumber());
}

// bool is an integral type too, but a plain function wins over the template, so 0 and 1 are
// refused here.
void ReadPlain(const Value& value, bool& out, Reader& reader)
{
    if (reader.Expect(value.IsBool(), value, "true or false"))
        out = value.AsBool();
}

void ReadPlain(const Value& value, std::string& out, Reader& reader)
{
    // Scalars without quotes are welcome: true becomes "true", and null an empty text.
    if (reader.Expect(!value.IsList() && !value.IsMap(), value, "a text"))
        out = value.IsNull() ? std::string() : detail::KeyText(value);
}

/// A list of at least `least` numbers, into as many of `parts`.
void ReadNumbers(const Value& value, std::initializer_list<float*> parts, size_t least, std::string_view expected,
                 Reader& reader)
{
    const Value::List& items = value.Items();
    // Fewer items than parts leave the rest as they were: [1, 0, 0] for a color keeps its alpha.
    if (!reader.Expect(items.size() >= least && items.size() <= parts.size(), value, expected))
        return;
    for (size_t i = 0; i < items.size(); ++i)
        ReadPlain(items[i], *parts.begin()[i], reader);
}

void ReadPlain(const Value& value, Vec2& out, Reader& reader)
{
    if (value.IsNumber())
        out = {value.AsFloat(), value.AsFloat()};
    else
        ReadNumbers(value, {&out.x, &out.y}, 2, "[x, y]", reader);
}

void ReadPlain(const Value& value, Vec3& out, Reader& reader)
{
    if (value.IsNumber())
        out = Vec3::All(value.AsFloat());
    else
        ReadNumbers(value, {&out.x, &out.y, &out.z}, 2, "[x, y] or [x, y, z]", reader);
}

void ReadPlain(const Value& value, Color& out, Reader& reader)
{
    // Text that does not parse goes on to ReadNumbers, whose message names both forms.
    if (const std::optional<Color> color = Color::Parse(value.AsText()))
        out = *color;
    else
        ReadNumbers(value, {&out.r, &out.g, &out.b, &out.a}, 3, "\"#rrggbb\" or [r, g, b, a]", reader);
}

void ReadPlain(const Value& value, Rect& out, Reader& reader)
{
    ReadNumbers(value, {&out.min.x, &out.min.y, &out.max.x, &out.max.y}, 4, "[left, bottom, right, top]", reader);
}

void ReadPlain(const Value& value, AssetKey& out, Reader& reader)
{
    reader.CheckKey(value);
    // The key is stored whatever the check above found.
    out.key = value.AsText();
}

void ReadPlain(const Value& value, Value& out, Reader&)
{
    out = value;
}

Value WritePlain(const auto& value)
{
    // Serves the types that convert to Value by themselves; the overloads below win for theirs.
    return value;
}

Value WritePlain(Vec2 v)
{
    return Value::List{v.x, v.y};
}

Value WritePlain(Vec3 v)
{
    return Value::List{v.x, v.y, v.z};
}

Value WritePlain(Color c)
{
    return Value::List{c.r, c.g, c.b, c.a};
}

Value WritePlain(Rect r)
{
    return Value::List{r.min.x, r.min.y, r.max.x, r.max.y};
}

Value WritePlain(const AssetKey& reference)
{
    return reference.key;
}

} // namespace

template <class T>
void PlainCodec<T>::Read(const Value& value, T& out, Reader& reader)
{
    ReadPlain(value, out, reader);
}

template <class T>
Value PlainCodec<T>::Write(const T& value)
{
    return WritePlain(value);
}

// The members of PlainCodec are defined in this source file, so a type without its line here
// compiles elsewhere but fails to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<uint32_t>;
template struct PlainCodec<int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;
template struct PlainCodec<AssetKey>;
template struct PlainCodec<Value>;

int detail::ReadEnum(const Value& value, const EnumTable& table, int fallback, Reader& reader)
{
    if (value.IsNumber())
        return value.AsInt();
    if (const std::optional<int> known = table.Find(value.AsText()))
        return *known;
    std::string names;
    for (const EnumTable::Entry& entry : table.entries)
        names += (names.empty() ? "" : ", ") + entry.name;
    reader.Error(value, fmt::format("unknown enumerator {}; there are {}", ToJson(value), names));
    // Codec<E> passes the field's present value as the fallback, so an unknown name changes
    // nothing.
    return fallback;
}

Value detail::KeyValue(const Value::Member& member)
{
    // The key "2" becomes the number 2, as an int key needs. "1.2.3" passes this test too but is
    // no JSON, so it stays a text.
    const bool numeric = member.key.find_first_not_of("-.0123456789") == std::string::npos;
    Value key = numeric ? ParseJson(member.key).value_or(member.key) : Value(member.key);
    // A member's key is a bare string without a position, so errors about it point to its value.
    key.CopyOrigin(member.value);
    return key;
}

std::string detail::KeyText(const Value& key)
{
    return key.IsText() ? key.AsText() : ToJson(key);
}

Value detail::WriteReference(const WeakRef& ref)
{
    // A reference that leads nowhere is written as null.
    return ref ? Value(ref.GetEntity()->Path()) : Value();
}

} // namespace kivra
