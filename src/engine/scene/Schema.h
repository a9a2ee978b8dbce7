#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <cstring>

namespace kivra {

/// What a class has said about itself in `Describe`, with the types erased.
/// `object` is a Component* for a component and points at the record itself otherwise.
struct Description {
    /// The bytes of a pointer to a member.
    using MemberBits = std::array<char, 2 * sizeof(void*)>;

    struct FieldType {
        void (*read)(const Value&, void* field, Reader&);
        Value (*write)(const void* field);
        void (*copy)(const void* from, void* to);
        void (*remap)(void* field, const CloneMap&);
    };
    struct Field {
        enum class Use { Optional, Required, Shown };

        std::string_view name;
        const FieldType* type;
        void* (*locate)(void* object, const MemberBits&);
        MemberBits member;
        Use use;

        void* In(const void* object) const { return locate(const_cast<void*>(object), member); }
    };
    struct Receiver {
        std::string_view name;
        /// False when the payload does not fit. With a null component, only tests that.
        bool (*call)(Component*, const MemberBits&, const Payload&);
        MemberBits method;
    };

    const Field* FindField(std::string_view fieldName) const;
    const Receiver* FindReceiver(std::string_view message) const;
    void AddField(const Field& field);
    void AddReceiver(const Receiver& receiver);

    void Read(const Value& value, void* object, Reader& reader) const;
    /// Reports missing required fields and failed checks.
    void Validate(const Value& source, void* object, Reader& reader) const;
    Value Write(const void* object) const;
    void Copy(const void* from, void* to) const;
    void Remap(void* object, const CloneMap& copies) const;

    std::string name;
    std::vector<std::string> bases;
    std::vector<Field> fields;
    std::vector<Receiver> receivers;
    std::vector<std::function<std::string(void* object)>> checks;
    /// Texts that a component's object must have in its name.
    std::vector<std::string_view> nameTexts;
};

/// Starts a routine that a message or an event has called for.
void StartRoutine(Component& owner, Routine routine);

namespace detail {

template <class Member>
Description::MemberBits ToBits(Member member)
{
    static_assert(sizeof member <= sizeof(Description::MemberBits));
    Description::MemberBits bits{};
    std::memcpy(bits.data(), &member, sizeof member);
    return bits;
}

template <class Member>
Member FromBits(const Description::MemberBits& bits)
{
    Member member;
    std::memcpy(&member, bits.data(), sizeof member);
    return member;
}

template <class T>
T& Unerase(void* object)
{
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T&>(*static_cast<Component*>(object));
    else
        return *static_cast<T*>(object);
}

template <class T>
inline constexpr Description::FieldType kFieldType{
    [](const Value& value, void* field, Reader& reader) { Codec<T>::Read(value, *static_cast<T*>(field), reader); },
    [](const void* field) -> Value { return Codec<T>::Write(*static_cast<const T*>(field)); },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* field, const CloneMap& copies) { RemapReferences(*static_cast<T*>(field), copies); }};

/// Calls a component's method; one that returns a Routine is run.
template <class T, class Method, class... Args>
void CallMethod(T& self, Method method, Args&... args)
{
    if constexpr (std::is_same_v<decltype((self.*method)(args...)), Routine>)
        StartRoutine(self, (self.*method)(args...));
    else
        (self.*method)(args...);
}

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

/// Hands the payload to `use` as an Arg, if it is one.
template <class Arg, class Use>
bool Unpack(const Payload& payload, Use use)
{
    if (payload.type && *payload.type == typeid(Arg)) {
        use(*static_cast<Arg*>(payload.data));
        return true;
    }
    std::conditional_t<std::is_base_of_v<Entity, Arg>, Arg*, std::optional<Arg>> argument{};
    if constexpr (std::is_base_of_v<Entity, Arg>) {
        argument = dynamic_cast<Arg*>(payload.entity);
    } else if constexpr (kIsRef<Arg>) {
        if (dynamic_cast<decltype(Arg().Get())>(payload.entity))
            argument = Arg::Unchecked(payload.entity);
    } else if constexpr (Encodable<Arg>) {
        if (payload.literal)
            argument = FromValue<Arg>(*payload.literal);
    }
    if (argument)
        use(*argument);
    return static_cast<bool>(argument);
}

template <class T, class Method, class... Arg>
bool Receive(Component* component, const Description::MemberBits& bits, [[maybe_unused]] const Payload& payload)
{
    const auto call = [&](auto&... argument) {
        if (component)
            CallMethod(static_cast<T&>(*component), FromBits<Method>(bits), argument...);
    };
    if constexpr (sizeof...(Arg) == 0) {
        call();
        return true;
    } else {
        return Unpack<std::remove_cvref_t<Arg>...>(payload, call);
    }
}

} // namespace detail

/// What `static void Describe(Schema<T>&)` fills in: the one declaration of a component's, asset's or record's designer
/// fields and of a component's messages. Names are string literals.
template <class T>
class Schema {
public:
    using Described = T;

    explicit Schema(Description& description) : m_description(description) {}

    /// Takes over all that a base class describes. Say it first. A class without a `Describe` of its own inherits one.
    template <class B>
    void Base()
    {
        static_assert(std::is_base_of_v<B, T> && std::is_polymorphic_v<B> == std::is_polymorphic_v<T>);
        m_description.bases.push_back(TypeName<B>());
        Schema<B>(m_description).Fill();
    }

    template <class M, class C>
    void Field(std::string_view name, M C::*member)
    {
        Add<M>(name, member, Description::Field::Use::Optional);
    }
    /// Content must give a reference, text or list that is not empty.
    template <class M, class C>
    void Required(std::string_view name, M C::*member)
    {
        Add<M>(name, member, Description::Field::Use::Required);
    }
    /// Run-time state that the playtest driver shows; content cannot set it and cloning does not copy it.
    template <class M, class C>
    void Shown(std::string_view name, M C::*member)
    {
        Add<M>(name, member, Description::Field::Use::Shown);
    }

    /// A method that named messages and designer-bound calls reach. It takes one parameter or none.
    template <class R, class C, class... Arg>
    void Message(std::string_view name, R (C::*method)(Arg...))
    {
        m_description.AddReceiver({name, detail::Receive<T, decltype(method), Arg...>, detail::ToBits(method)});
    }
    template <class R, class C, class... Arg>
    void Message(std::string_view name, R (C::*method)(Arg...) const)
    {
        m_description.AddReceiver({name, detail::Receive<T, decltype(method), Arg...>, detail::ToBits(method)});
    }

    /// A rule for content: `check(self)` returns what is wrong, or an empty text. A component's runs once its whole
    /// template is wired.
    template <class Function>
    void Check(Function check)
    {
        m_description.checks.push_back([check](void* self) -> std::string { return check(detail::Unerase<T>(self)); });
    }

    /// A rule for content: the component's object has this text in its name, for code that tells such objects by
    /// their names. Reported where the name is given.
    void NameContains(std::string_view text) { m_description.nameTexts.push_back(text); }

    void Fill() { FillFrom(&T::Describe); }

private:
    template <class Owner>
    void FillFrom(void (*describe)(Schema<Owner>&))
    {
        if constexpr (std::is_same_v<Owner, T>)
            describe(*this);
        else
            Base<Owner>();
    }

    template <class M>
    static void* Locate(void* object, const Description::MemberBits& bits)
    {
        return &(detail::Unerase<T>(object).*detail::FromBits<M T::*>(bits));
    }

    template <class M>
    void Add(std::string_view name, M T::*member, Description::Field::Use use)
    {
        m_description.AddField({name, &detail::kFieldType<M>, Locate<M>, detail::ToBits(member), use});
    }

    Description& m_description;
};

template <class SchemaReference>
using DescribedBy = typename std::remove_reference_t<SchemaReference>::Described;

template <class T>
const Description& DescriptionOf()
{
    static const Description description = [] {
        Description result{TypeName<T>()};
        Schema<T>(result).Fill();
        return result;
    }();
    return description;
}

/// A record with a `Describe` is a mapping of its fields.
template <class T>
    requires(requires { &T::Describe; } && !std::is_base_of_v<Entity, T>)
struct Codec<T> {
    static void Read(const Value& value, T& out, Reader& reader)
    {
        DescriptionOf<T>().Read(value, &out, reader);
        DescriptionOf<T>().Validate(value, &out, reader);
    }
    static Value Write(const T& value) { return DescriptionOf<T>().Write(&value); }
    static void Remap(T& value, const CloneMap& copies) { DescriptionOf<T>().Remap(&value, copies); }
};

template <class T>
AssetType MakeAssetType()
{
    return {TypeName<T>(), []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); },
            [](const Value& fields, Asset& asset, Reader& reader) {
                Codec<T>::Read(fields, static_cast<T&>(asset), reader);
            }};
}

} // namespace kivra

/// Lets content say `asset: Class`. Once, in the class's source file.
#define REGISTER_ASSET(Class) static const bool kRegistered##Class = AssetType::Register(MakeAssetType<Class>())

/// Inside `Describe(Schema<T>& schema)`: a designer field or a message that is named as its member is.
#define FIELD(member) schema.Field(#member, &DescribedBy<decltype(schema)>::member)
#define REQUIRED(member) schema.Required(#member, &DescribedBy<decltype(schema)>::member)
#define MESSAGE(method) schema.Message(#method, &DescribedBy<decltype(schema)>::method)
