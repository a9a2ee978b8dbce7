#pragma once

#include "engine/scene/Codec.h"

namespace kivra {

/// A number that depends on another, straight between its keys and level beyond them. Content: `{0: 1, 0.5: 2}`.
struct Curve {
    /// 0 without keys.
    float Evaluate(float at) const
    {
        const auto next = keys.upper_bound(at);
        if (next == keys.begin())
            return keys.empty() ? 0 : next->second;
        const auto& [from, value] = *std::prev(next);
        return next == keys.end() ? value : Mix(value, next->second, InverseLerp(from, next->first, at));
    }

    std::map<float, float> keys;
};

template <>
struct Codec<Curve> {
    static void Read(const Value& value, Curve& out, Reader& reader)
    {
        Codec<decltype(out.keys)>::Read(value, out.keys, reader);
    }
    static Value Write(const Curve& curve) { return ToValue(curve.keys); }
};

} // namespace kivra
