/*
 * Turns a designer's call texts into targets, messages and arguments, and carries them out. Read
 * settles each target and checks with Receives that something takes the call, so mistakes are
 * reported on loading. InvokeWith later offers each call to the target's receivers first and falls
 * back on the built-in SetActive and Destroy. Write gives the texts back, and Remap points a
 * clone's calls at the copies.
 */
#include "engine/scene/BoundCalls.h"

#include "engine/scene/Component.h"

namespace kivra {

namespace {

constexpr std::string_view kSetActive = "SetActive";
constexpr std::string_view kDestroy = "Destroy";

/// Without an argument any receiver will do, since the caller may bring one.
bool Receives(const SceneObject& object, std::string_view message, const Value& argument)
{
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Description::Receiver* receiver = object.ComponentAt(i).Type().describe().FindReceiver(message);
        if (receiver && (argument.IsNull() || receiver->call(nullptr, receiver->method, {.literal = &argument})))
            return true;
    }
    // The built-in SetActive needs true or false in the content, as InvokeWith does not take it
    // from the payload.
    return message == kDestroy || (message == kSetActive && argument.IsBool());
}

} // namespace

void BoundCalls::InvokeWith(const Payload& payload) const
{
    // Works on a copy, since a call may change or destroy the field that holds the list.
    for (const Call& call : std::vector(m_calls)) {
        if (!call.target)
            continue;
        if (call.target->Deliver(call.message, call.argument.IsNull() ? payload : Payload{.literal = &call.argument}))
            continue;
        if (call.message == kSetActive)
            call.target->SetActive(call.argument.AsBool());
        else if (call.message == kDestroy)
            call.target->Destroy();
    }
}

void Codec<BoundCalls>::Read(const Value& value, BoundCalls& out, Reader& reader)
{
    out.m_calls.clear();
    for (const Value& entry : value.IsList() || value.IsNull() ? value.Items() : Value::List{value}) {
        if (!reader.Expect(entry.IsText(), entry, "a call"))
            continue;
        BoundCalls::Call call;
        std::string text = entry.AsText();
        // "@menu SelectTab(2)" gives the argument 2, the message SelectTab and the path @menu. The
        // parentheses go first, so that a space inside them is not taken for the one before the
        // message. An argument that is not JSON stays a text, and () means none.
        if (const size_t open = text.find('('); open != std::string::npos && text.ends_with(')')) {
            const std::string argument = text.substr(open + 1, text.size() - open - 2);
            call.argument = argument.empty() ? Value() : ParseJson(argument).value_or(argument);
            text.resize(open);
        }
        const size_t space = text.rfind(' ');
        // Without a space, npos + 1 is 0 and the whole text is the message.
        call.message = text.substr(space + 1);
        if (space != std::string::npos) {
            Value path = text.substr(0, space);
            path.CopyOrigin(entry);
            if (!(call.target = reader.FindObject(path)))
                continue;
        } else {
            call.target = reader.origin;
            while (call.target && !Receives(*call.target, call.message, call.argument))
                call.target = call.target->Parent();
        }
        if (call.target && Receives(*call.target, call.message, call.argument))
            out.m_calls.push_back(std::move(call));
        else
            reader.Error(entry, fmt::format("nothing takes the call \"{}\"", entry.AsText()));
    }
}

Value Codec<BoundCalls>::Write(const BoundCalls& calls)
{
    Value::List texts;
    for (const BoundCalls::Call& call : calls.m_calls) {
        // The target is written out, so a call that was found by searching upward reads back with
        // a fixed path.
        texts.push_back(fmt::format("{} {}({})", call.target ? call.target->Path() : "", call.message,
                                    call.argument.IsNull() ? "" : ToJson(call.argument)));
    }
    return texts;
}

void Codec<BoundCalls>::Remap(BoundCalls& calls, const CloneMap& copies)
{
    for (BoundCalls::Call& call : calls.m_calls)
        RemapReferences(call.target, copies);
}

} // namespace kivra
