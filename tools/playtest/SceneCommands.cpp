/*
 * Commands that inspect and edit scene objects directly, feed keys and taps, and control the
 * clock, the screen and the stepping of frames. Those that take an object resolve it through
 * Words::Object, defined here, which accepts an id or a name with an optional path. In this group
 * only step advances the world, so a tap sent by one line needs a later step or wait to play out.
 */
#include "tools/playtest/Driver.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Body.h"
#include "engine/render/Screen.h"
#include "engine/saves/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/window/Input.h"

namespace kivra {
namespace {

constexpr int kTapFinger = 0;
/// A drawn frame of this size on each side still fits in memory at once.
constexpr int kLargestScreenSide = 4096;

Value Summary(const SceneObject& object)
{
    return Value::Map{{"id", object.Id()},
                      {"name", object.Name()},
                      {"x", object.Position().x},
                      {"y", object.Position().y},
                      {"active", object.Active()}};
}

Value Find(Words& words)
{
    const std::string className = words.Word();
    const auto isOne = [&](const ComponentType* type) { return type->IsA(className); };
    // Checked against the known types first, so a misspelt class throws, while a known class with
    // nothing in the world answers an empty list.
    if (std::ranges::none_of(ComponentType::All(), isOne))
        throw std::invalid_argument(fmt::format("unknown class '{}'", className));

    Value::List objects;
    // Compares only with the object listed last, which is enough as long as components of one
    // object come one after another: two matches in a row on object 7 give one entry.
    for (const Ref<Component>& component : World::FindAll<Component>(true))
        if (isOne(&component->Type()) && (objects.empty() || objects.back()["id"] != Value(component->Object().Id())))
            objects.push_back(Summary(component->Object()));
    return Value::Map{{"objects", std::move(objects)}};
}

Value Get(Words& words)
{
    const SceneObject& object = words.Object();
    // The body has to sit on the object itself, while the skeleton and the label are also looked
    // for below it. Whatever is not found is answered as null.
    const Ref<Body> body = object.Get<Body>();
    const Ref<Skeleton> skeleton = object.GetInChildren<Skeleton>();
    const Ref<Label> label = object.GetInChildren<Label>();

    Value answer = Summary(object);
    answer.Set("velocity", body ? ToValue(body->Velocity()) : Value());
    answer.Set("animation", skeleton ? skeleton->Animation() : Value());
    answer.Set("text", label ? label->Text() : Value());
    Value& children = answer.Set("children", Value::List());
    for (const Ref<SceneObject>& child : object.Children())
        children.Append(child->Id());
    Value& components = answer.Set("components", Value::Map());
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        const std::string& name = component->Type().Name();
        // The first component of a type is stored under the plain type name. A further one gets
        // '#' and its content label added, so that it does not overwrite the first.
        components.Set(components.Find(name) ? name + '#' + component->ContentLabel() : name,
                       component->Type().describe().Write(component.Get()));
    }
    return answer;
}

// Returns the first match in GetAll order, so with several components of the class, set changes
// that one. The reference belongs to the object's component and is not a copy.
Component& ComponentOf(const SceneObject& object, const std::string& className)
{
    for (const Ref<Component>& component : object.GetAll<Component>())
        if (component->Type().IsA(className))
            return *component;
    throw std::invalid_argument(fmt::format("'{}' has no {}", object.Name(), className));
}

Value Set(Words& words)
{
    SceneObject& object = words.Object();
    Component& component = ComponentOf(object, words.Word());
    const std::string fieldName = words.Word();
    const Description::Field* field = component.Type().describe().FindField(fieldName);
    if (!field)
        throw std::invalid_argument(fmt::format("{} has no field '{}'", component.Type().Name(), fieldName));
    std::string error;
    // Takes everything after the field name, so the JSON may hold spaces. Unlike wait, it has no
    // fallback to plain text: a string needs its JSON quotes, otherwise the parse error is thrown.
    const std::optional<Value> value = ParseJson(words.Rest(), &error);
    if (!value)
        throw std::invalid_argument(error);

    // Tried on a spare first, so that a bad value leaves the field as it was.
    const std::unique_ptr<Component> spare = component.Type().create();
    // The spare must stay first in the list: a failed read throws before the loop reaches the real
    // component. Each pass has its own Reader with the same origin, so both read the value under
    // the same conditions.
    for (Component* target : {spare.get(), &component}) {
        Reader reader;
        reader.origin = object;
        field->type->read(*value, field->In(target), reader);
        if (!reader.Finish())
            throw std::invalid_argument(reader.errors.front());
    }
    return {};
}

Value ListTemplates(Words&)
{
    Value::List templates;
    for (const std::string& key : Assets::TemplateKeys()) {
        Value::List classes;
        for (const Ref<Component>& component : Assets::Template(key)->GetAll<Component>())
            classes.push_back(component->Type().Name());
        templates.push_back(Value::Map{{"key", key}, {"components", std::move(classes)}});
    }
    return Value::Map{{"templates", std::move(templates)}};
}

Value SpawnTemplate(Words& words)
{
    const std::string key = words.Word();
    const Ref<SceneObject> source = Assets::Template(key);
    if (!source)
        throw std::invalid_argument(fmt::format("unknown template '{}'", key));
    // The command gives only x and y; z comes from the template, so the copy keeps its depth. The
    // parent is the level, or null outside one.
    const Ref<SceneObject> copy = Instantiate(source, Vec3(words.Point(), source->LocalPosition().z), Driver::Level());
    return Value::Map{{"id", copy ? Value(copy->Id()) : Value()}};
}

Value Move(Words& words)
{
    SceneObject& object = words.Object();
    object.SetPosition(words.Point());
    return {};
}

Value PressKey(Words& words)
{
    // The direction comes before the name because Rest takes all that is left, which lets a key
    // name contain spaces.
    const bool down = words.Either("down", "up");
    const std::string name = words.Rest();
    const std::optional<Key> key = Input::KeyNamed(name);
    if (!key)
        throw std::invalid_argument(fmt::format("unknown key '{}'", name));
    Input::SetKey(*key, down);
    return {};
}

Value TapObject(Words& words)
{
    Driver::Tap(words.Object());
    return {};
}

Value TakeEvents(Words&)
{
    Value::List events;
    for (Journal::Entry& entry : Journal::Take())
        events.push_back(
            Value::Map{{"frame", entry.frame}, {"name", std::move(entry.name)}, {"args", std::move(entry.args)}});
    return Value::Map{{"events", std::move(events)}};
}

Value ListPreferences(Words&)
{
    // Stays a default Value when nothing is stored, which Execute answers as an empty map.
    Value all;
    for (const auto& [key, entry] : Preferences::All())
        all.Set(key, std::visit([](const auto& value) { return Value(value); }, entry));
    return all;
}

Value AdvanceClock(Words& words)
{
    // Moves the clock without stepping a frame.
    Clock::AdvanceNow(words.Number<double>());
    return {};
}

Value Shoot(Words& words)
{
    if (const std::string file = words.Rest(); !Screen::Screenshot(file))
        throw std::runtime_error(fmt::format("cannot write {}", file));
    return {};
}

Value ResizeScreen(Words& words)
{
    const int width = words.Number<int>();
    const int height = words.Number<int>();
    // Both limits are inclusive: sides of 1 and 4096 pass, while 0 and 4097 throw before the
    // screen is touched.
    if (width < 1 || height < 1)
        throw std::invalid_argument("a screen needs a width and a height of at least 1");
    if (width > kLargestScreenSide || height > kLargestScreenSide)
        throw std::invalid_argument(fmt::format("a screen is at most {0}x{0}", kLargestScreenSide));
    Screen::Resize(width, height);
    return {};
}

/// Breadth first, an active one before any other.
Ref<SceneObject> FindByName(const SceneObject& top, std::string_view name)
{
    Ref<SceneObject> inactive;
    std::vector<Ref<SceneObject>> queue{top.Children()};
    // Walked by index, with the entry copied out, because push_back may reallocate the queue and
    // would invalidate iterators and references into it. The top object itself is not tested, only
    // what lies below it.
    for (size_t i = 0; i < queue.size(); ++i) {
        const Ref<SceneObject> object = queue[i];
        if (object->Name() == name && object->Active())
            return object;
        if (object->Name() == name && !inactive)
            inactive = object;
        for (Ref<SceneObject>& child : object->Children())
            queue.push_back(std::move(child));
    }
    return inactive;
}

} // namespace

SceneObject& Words::Object()
{
    const std::string word = Word();
    const size_t slash = word.find('/');
    const std::string first = word.substr(0, slash);
    // A leading digit means an id, and Number must use up the whole part, so "12a" throws instead
    // of being tried as a name. The cast is needed because isdigit is undefined for negative char
    // values, which non-ASCII bytes may be.
    Ref<SceneObject> object = std::isdigit(uint8_t(first[0])) ? World::FindById(Words(first).Number<uint64_t>())
                                                              : FindByName(World::Current().Top(), first);
    // Only the first slash splits the word: "A/B/C" looks up A in the whole world and then the
    // path "B/C" from there.
    if (object && slash != std::string::npos)
        object = object->Find(word.substr(slash + 1));
    if (!object)
        throw std::invalid_argument(fmt::format("there is no object {}", word));
    return *object;
}

void Driver::Tap(const SceneObject& object)
{
    // The screen point is worked out once, at the time of the call, so the tap does not follow an
    // object that moves afterwards.
    Input::PressFinger(kTapFinger, Canvas::ScreenPoint(object));
    Input::ReleaseFinger(kTapFinger);
}

void Driver::AddSceneCommands()
{
    m_commands.insert({{"find", Find},
                       {"get", Get},
                       {"set", Set},
                       {"templates", ListTemplates},
                       {"spawn", SpawnTemplate},
                       {"move", Move},
                       {"key", PressKey},
                       {"tap", TapObject},
                       {"events", TakeEvents},
                       {"prefs", ListPreferences},
                       {"clock", AdvanceClock},
                       {"shot", Shoot},
                       {"size", ResizeScreen}});
    m_commands["state"] = [this](Words&) { return State(); };
    m_commands["step"] = [this](Words& words) {
        // Being unsigned, the count rejects "-1" as unfit, and 0 just answers the current state.
        // Stepping stops early once the world has an exit status.
        for (auto frames = words.Number<unsigned>(); frames > 0 && !World::Current().ExitStatus(); --frames)
            World::Current().Step();
        return State();
    };
}

} // namespace kivra
