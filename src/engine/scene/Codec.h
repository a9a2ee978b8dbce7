#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Value.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"

namespace kivra {

/// Reads values into fields, resolves their references and collects what is wrong.
class Reader {
public:
    /// Without a source, keys resolve through the world's.
    explicit Reader(AssetSource* assets = nullptr);

    void Error(const Value& at, std::string_view message);
    /// Reports that `at` is not the `expected` kind of value unless `matches`, which it returns.
    bool Expect(bool matches, const Value& at, std::string_view expected);

    /// ".", "./child", "../sibling", "@name" or a template's key. These report what they do not find.
    Ref<SceneObject> FindObject(const Value& reference);
    /// The object itself or its first component that `fits`; a "#label" at the end picks among several.
    Entity* FindEntity(const Value& reference, bool (*fits)(Entity&), const char* typeSpelling);
    std::shared_ptr<Asset> FindAsset(const Value& key);
    void CheckKey(const Value& key);

    /// Runs a check once everything that is being read is wired: at Finish.
    void Later(Callback check);
    /// Whether there was no error.
    bool Finish();

    /// The object that paths start from.
    Ref<SceneObject> origin;
    /// For saved records, which other versions of the game may have written.
    bool ignoreUnknownFields = false;
    /// "file:line: what is wrong".
    std::vector<std::string> errors;

private:
    Ref<SceneObject> FindObject(const Value& at, std::string_view reference);

    AssetSource* m_assets;
    std::vector<Callback> m_later;
};

/// Source entity to its copy, during cloning.
using CloneMap = std::unordered_map<const Entity*, Entity*>;

/// How a field type is read from and written as a Value. Specialise it with `Read`, `Write` and, when the type holds
/// references, `Remap`.
template <class T>
struct Codec {};

template <class T>
concept Encodable = requires { &Codec<T>::Write; };

template <class T>
Value ToValue(const T& value)
{
    return Codec<T>::Write(value);
}

template <class T>
void RemapReferences(T& value, const CloneMap& copies)
{
    if constexpr (requires { Codec<T>::Remap(value, copies); })
        Codec<T>::Remap(value, copies);
}

/// Empty when the value does not fit the type. Fields that a record does not know are ignored.
template <class T>
std::optional<T> FromValue(const Value& value)
{
    Reader reader;
    reader.ignoreUnknownFields = true;
    T result{};
    Codec<T>::Read(value, result, reader);
    return reader.Finish() ? std::optional<T>(std::move(result)) : std::nullopt;
}

/// The codec of a type whose functions are defined in a source file.
template <class T>
struct PlainCodec {
    static void Read(const Value& value, T& out, Reader& reader);
    static Value Write(const T& value);
};

// clang-format off
template <> struct Codec<bool> : PlainCodec<bool> {};
template <> struct Codec<int> : PlainCodec<int> {};
template <> struct Codec<uint32_t> : PlainCodec<uint32_t> {};
template <> struct Codec<int64_t> : PlainCodec<int64_t> {};
template <> struct Codec<float> : PlainCodec<float> {};
template <> struct Codec<double> : PlainCodec<double> {};
template <> struct Codec<std::string> : PlainCodec<std::string> {};
/// [x, y], or one number for both.
template <> struct Codec<Vec2> : PlainCodec<Vec2> {};
/// [x, y, z], [x, y] with z left as it is, or one number for all three.
template <> struct Codec<Vec3> : PlainCodec<Vec3> {};
/// "#rrggbb", "#rrggbbaa", their short forms, or [r, g, b, a].
template <> struct Codec<Color> : PlainCodec<Color> {};
/// [left, bottom, right, top].
template <> struct Codec<Rect> : PlainCodec<Rect> {};
template <> struct Codec<AssetKey> : PlainCodec<AssetKey> {};
template <> struct Codec<Value> : PlainCodec<Value> {};
// clang-format on

namespace detail {
int ReadEnum(const Value& value, const EnumTable& table, int fallback, Reader& reader);
/// A mapping's key as a value: a number if it reads as one.
Value KeyValue(const Value::Member& member);
std::string KeyText(const Value& key);
Value WriteReference(const WeakRef& ref);
} // namespace detail

/// An enumerator's name or number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Value& value, E& out, Reader& reader)
    {
        out = static_cast<E>(detail::ReadEnum(value, EnumTableOf<E>(), static_cast<int>(out), reader));
    }
    static Value Write(const E& value) { return EnumName(value); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& out, Reader& reader)
    {
        const auto fits = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
        out = Ref<T>::Unchecked(reader.FindEntity(value, fits, detail::SpellType<T>()));
    }
    static Value Write(const Ref<T>& ref) { return detail::WriteReference(ref); }
    static void Remap(Ref<T>& ref, const CloneMap& copies)
    {
        if (const auto copy = copies.find(ref.GetEntity()); copy != copies.end())
            ref = Ref<T>::Unchecked(copy->second);
    }
};

template <class T>
    requires std::is_base_of_v<Asset, T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& out, Reader& reader)
    {
        const std::shared_ptr<Asset> asset = reader.FindAsset(value);
        out = std::dynamic_pointer_cast<T>(asset);
        if (asset && !out)
            reader.Expect(false, value, "the key of a " + TypeName<T>());
    }
    static Value Write(const std::shared_ptr<T>& asset) { return asset ? Value(asset->Key()) : Value(); }
};

template <Encodable T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& out, Reader& reader)
    {
        if (value.IsNull())
            out.reset();
        else
            Codec<T>::Read(value, out.emplace(), reader);
    }
    static Value Write(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
    static void Remap(std::optional<T>& value, const CloneMap& copies)
    {
        if (value)
            RemapReferences(*value, copies);
    }
};

namespace detail {

template <class Items, class T>
struct ListCodec {
    static Value Write(const Items& items)
    {
        Value list{Value::List()};
        for (const T& item : items)
            list.Append(ToValue(item));
        return list;
    }
    static void Remap(Items& items, const CloneMap& copies)
        requires requires { &Codec<T>::Remap; }
    {
        for (T& item : items)
            Codec<T>::Remap(item, copies);
    }
};

template <class Pairs, class K, class T>
struct MappingCodec {
    static void Read(const Value& value, Pairs& out, Reader& reader)
    {
        out.clear();
        reader.Expect(value.IsMap(), value, "a mapping");
        if constexpr (requires { out.reserve(0); })
            out.reserve(value.Members().size());
        for (const Value::Member& member : value.Members()) {
            K key{};
            if constexpr (std::is_same_v<K, std::string>)
                key = member.key;
            else
                Codec<K>::Read(KeyValue(member), key, reader);
            Codec<T>::Read(member.value, out.insert(out.end(), {std::move(key), T{}})->second, reader);
        }
    }
    static Value Write(const Pairs& pairs)
    {
        Value mapping{Value::Map()};
        for (const auto& pair : pairs)
            mapping.Set(KeyText(ToValue(pair.first)), ToValue(pair.second));
        return mapping;
    }
    static void Remap(Pairs& pairs, const CloneMap& copies)
    {
        for (auto& pair : pairs)
            RemapReferences(pair.second, copies);
    }
};

} // namespace detail

template <Encodable T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>, T> {
    static void Read(const Value& value, std::vector<T>& out, Reader& reader)
    {
        reader.Expect(value.IsList(), value, "a list");
        out.assign(value.Items().size(), T{});
        for (size_t i = 0; i < out.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = false;
                Codec<bool>::Read(value.Items()[i], flag, reader);
                out[i] = flag;
            } else {
                Codec<T>::Read(value.Items()[i], out[i], reader);
            }
        }
    }
};

template <Encodable T, size_t N>
struct Codec<std::array<T, N>> : detail::ListCodec<std::array<T, N>, T> {
    static void Read(const Value& value, std::array<T, N>& out, Reader& reader)
    {
        if (!reader.Expect(value.Items().size() == N, value, "a list of " + std::to_string(N)))
            return;
        for (size_t i = 0; i < N; ++i)
            Codec<T>::Read(value.Items()[i], out[i], reader);
    }
};

template <Encodable K, Encodable T, class Less>
struct Codec<std::map<K, T, Less>> : detail::MappingCodec<std::map<K, T, Less>, K, T> {};

/// A mapping whose order matters.
template <Encodable K, Encodable T>
struct Codec<std::vector<std::pair<K, T>>> : detail::MappingCodec<std::vector<std::pair<K, T>>, K, T> {};

} // namespace kivra
