/*
 * Turns content into curves of timed keys and plays them onto a tree of objects. Read sorts the
 * keys and drops curves without one, and the rest of the code leans on both: At searches the keys
 * in order, while Apply and Length take the first and last without a check. On each Apply a
 * curve's path is looked up from the root, and its property is tried first among the built-in
 * object setters, then as a component's field. Check makes the same two lookups ahead of time, so
 * that a wrong name can be reported before playing.
 */
#include "engine/animation/PropertyCurves.h"

#include "engine/scene/Component.h"

namespace kivra {
namespace {

using Setter = void (*)(SceneObject&, const Value&);

// A single number fills every axis, while a list sets x and y and keeps the current z. A list of
// fewer than two items changes nothing.
Vec3 VectorOf(const Value& value, Vec3 current)
{
    if (value.IsNumber())
        return Vec3::All(value.AsFloat());
    const Value::List& items = value.Items();
    return items.size() < 2 ? current : Vec3(items[0].AsFloat(), items[1].AsFloat(), current.z);
}

// clang-format off
const std::map<std::string, Setter, std::less<>> kObjectProperties = {
    {"x",        [](SceneObject& it, const Value& v) { it.SetLocalPosition(Vec2(v.AsFloat(), it.LocalPosition().y)); }},
    {"y",        [](SceneObject& it, const Value& v) { it.SetLocalPosition(Vec2(it.LocalPosition().x, v.AsFloat())); }},
    {"at",       [](SceneObject& it, const Value& v) { it.SetLocalPosition(VectorOf(v, it.LocalPosition())); }},
    {"rotation", [](SceneObject& it, const Value& v) { it.SetLocalRotation(v.AsFloat()); }},
    {"scale",    [](SceneObject& it, const Value& v) { it.SetLocalScale(VectorOf(v, it.LocalScale())); }},
    {"scaleX",   [](SceneObject& it, const Value& v) { it.SetLocalScale(Vec2(v.AsFloat(), it.LocalScale().y)); }},
    {"scaleY",   [](SceneObject& it, const Value& v) { it.SetLocalScale(Vec2(it.LocalScale().x, v.AsFloat())); }},
    {"active",   [](SceneObject& it, const Value& v) { it.SetActive(v.AsBool()); }},
};
// clang-format on

/// A designer field of one of an object's components, named "Class.field".
struct FieldSlot {
    // Stays null when nothing matches; `component` is meaningful only when this is set.
    const Description::Field* field = nullptr;
    Component* component = nullptr;

    // Splits at the first dot and stops at the first component that both is of the class and has
    // the field. Without a dot the loop does not run.
    FieldSlot(SceneObject& object, std::string_view property)
    {
        const size_t dot = property.find('.');
        for (int i = 0; dot != property.npos && !field && i < object.ComponentCount(); ++i) {
            component = &object.ComponentAt(i);
            if (component->Type().IsA(property.substr(0, dot)))
                field = component->Type().describe().FindField(property.substr(dot + 1));
        }
    }
};

// Works through lists item by item, so [0, 10] towards [4, 20] at 0.5 gives [2, 15]. Values that
// cannot be paired keep `from`, which makes them switch when the next key is reached.
Value Blend(const Value& from, const Value& to, float t)
{
    if (from.IsNumber() && to.IsNumber())
        return Mix(from.AsNumber(), to.AsNumber(), t);
    if (!from.IsList() || from.Items().size() != to.Items().size())
        return from;
    Value::List items;
    for (size_t i = 0; i < from.Items().size(); ++i)
        items.push_back(Blend(from.Items()[i], to.Items()[i], t));
    return items;
}

/// Colours are kept as lists, which blend.
Value Blendable(const Value& value)
{
    // The conversion happens once, on reading, so Write gives a colour back as four numbers and
    // not as its text.
    const std::optional<Color> color = Color::Parse(value.AsText());
    return color ? Value::List{color->r, color->g, color->b, color->a} : value;
}

} // namespace

Value PropertyCurves::Curve::At(float time) const
{
    // Finds the first key later than `time`. With keys 0: 1 and 0.2: 1.3, time 0.1 lies halfway,
    // which gives 1.15 with linear easing. The time must not be before the first key, or next[-1]
    // would reach in front of the list; Apply sees to that.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end())
        return keys.back().value;
    const Key& last = next[-1];
    return Blend(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
}

void PropertyCurves::Apply(SceneObject& root, float before, float now) const
{
    for (const Curve& curve : m_curves) {
        // The step that crosses the last key still applies its value. With a last key at 0.5,
        // going from 0.4 to 0.6 sets the final value, and the following step, from 0.6, leaves the
        // property to others.
        if (now < curve.keys.front().time || before >= curve.keys.back().time)
            continue;
        const Ref<SceneObject> object = root.Find(curve.path);
        if (!object)
            continue;
        if (const auto setter = kObjectProperties.find(curve.property); setter != kObjectProperties.end()) {
            setter->second(*object, curve.At(now));
        } else if (const FieldSlot slot(*object, curve.property); slot.field) {
            Reader reader;
            reader.origin = object;
            // The value goes through the field's own reader, as content does, so a value of the
            // wrong kind comes out as an error in `reader`.
            slot.field->type->read(curve.At(now), slot.field->In(slot.component), reader);
            if (!reader.Finish())
                Faults::Report(fmt::format("{} {}: {}", object->Path(), curve.property, reader.errors.front()));
        }
    }
}

float PropertyCurves::Length() const
{
    float length = 0;
    for (const Curve& curve : m_curves)
        length = std::max(length, curve.keys.back().time);
    return length;
}

std::string PropertyCurves::Check(SceneObject& root) const
{
    for (const Curve& curve : m_curves) {
        const Ref<SceneObject> object = root.Find(curve.path);
        if (!object)
            return fmt::format("there is no object '{}' to animate", curve.path);
        if (!kObjectProperties.contains(curve.property) && !FieldSlot(*object, curve.property).field)
            return fmt::format("'{}' has no property '{}'", curve.path, curve.property);
    }
    return {};
}

void Codec<PropertyCurves>::Read(const Value& value, PropertyCurves& out, Reader& reader)
{
    out.m_curves.clear();
    reader.Expect(value.IsMap(), value, "a mapping of properties to their keys");
    for (const auto& [name, keys] : value.Members()) {
        // The last space separates path and property, so a path may contain spaces. Without a
        // space the path is "." and npos + 1 wraps to 0, which takes the whole name as the
        // property.
        const size_t space = name.rfind(' ');
        PropertyCurves::Curve curve{space == name.npos ? "." : name.substr(0, space), name.substr(space + 1)};
        for (const Value::Member& key : keys.Members()) {
            if (key.key == "ease")
                Codec<Ease>::Read(key.value, curve.ease, reader);
            else if (const Value time = detail::KeyValue(key); reader.Expect(time.IsNumber(), key.value, "a time"))
                curve.keys.push_back({time.AsFloat(), Blendable(key.value)});
        }
        // Content may list its times in any order, but the search in At needs them ascending.
        std::ranges::sort(curve.keys, {}, &PropertyCurves::Key::time);
        if (reader.Expect(!curve.keys.empty(), keys, "a mapping of times to values"))
            out.m_curves.push_back(std::move(curve));
    }
}

Value Codec<PropertyCurves>::Write(const PropertyCurves& curves)
{
    Value mapping{Value::Map()};
    for (const PropertyCurves::Curve& curve : curves.m_curves) {
        // The path is written even when it is ".", and ". scale" reads back the same as "scale".
        Value& keys = mapping.Set(curve.path + " " + curve.property, {});
        for (const PropertyCurves::Key& key : curve.keys)
            keys.Set(ToJson(key.time), key.value);
        keys.Set("ease", ToValue(curve.ease));
    }
    return mapping;
}

} // namespace kivra
