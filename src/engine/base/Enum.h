#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// The enumerators of one `enum class`, in order of value. Nothing needs declaring: they are read from the compiler's
/// spelling of each value from -1 up to kEnumLimit.
struct EnumTable {
    struct Entry {
        int value;
        std::string name;
    };

    explicit EnumTable(std::string_view spelling);
    /// The number as text when no enumerator has it.
    std::string Name(int value) const;
    std::optional<int> Find(std::string_view name) const;

    std::vector<Entry> entries;
};

/// Specialise for an enumeration with larger values.
template <class E>
inline constexpr int kEnumLimit = 127;

namespace detail {

template <auto... Spelled>
const char* SpellValues()
{
    return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
const char* SpellEnum(std::integer_sequence<int, Index...>)
{
    return SpellValues<static_cast<E>(Index - 1)...>();
}

template <class Spelled>
const char* SpellType()
{
    return __PRETTY_FUNCTION__;
}

std::string TypeNameFrom(std::string_view spelling);

} // namespace detail

template <class E>
const EnumTable& EnumTableOf()
{
    static const EnumTable table(detail::SpellEnum<E>(std::make_integer_sequence<int, kEnumLimit<E> + 2>()));
    return table;
}

template <class E>
std::string EnumName(E value)
{
    return EnumTableOf<E>().Name(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = EnumTableOf<E>().Find(name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().entries)
        values.push_back(static_cast<E>(entry.value));
    return values;
}

/// A class's name without its namespace.
template <class T>
std::string TypeName()
{
    return detail::TypeNameFrom(detail::SpellType<T>());
}

} // namespace kivra
