#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/SceneObject.h"

namespace kivra {

/// A field in which a designer lists calls to make. Content gives one text or a list of them:
///
///     Close                      the nearest object, from this one upward, that has such a message
///     "@menu SelectTab(2)"       a target, as in any reference, and an argument
///     ./glow SetActive(false)    every object takes SetActive and Destroy
///
/// The calls reach inactive objects too.
class BoundCalls {
public:
    bool Empty() const { return m_calls.empty(); }
    void Invoke() const { InvokeWith({}); }
    /// Calls without an argument of their own get this one, if they take it.
    template <class T>
    void Invoke(T&& payload) const
    {
        InvokeWith(Payload::Of(payload));
    }

private:
    friend struct Codec<BoundCalls>;
    struct Call {
        Ref<SceneObject> target;
        std::string message;
        Value argument;
    };

    void InvokeWith(const Payload& payload) const;

    std::vector<Call> m_calls;
};

template <>
struct Codec<BoundCalls> {
    static void Read(const Value& value, BoundCalls& out, Reader& reader);
    static Value Write(const BoundCalls& calls);
    static void Remap(BoundCalls& calls, const CloneMap& copies);
};

} // namespace kivra
