#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace kivra {

/// Keyed changes of objects' properties, for animators and timelines. Content maps "[path] property" to its keys:
///
///     scale: {0: 1, 0.2: 1.3, 0.5: 1, ease: OutQuad}
///     ./glow Sprite.color: {0: "#fff0", 1: "#fff"}
///
/// A property is x, y, at, rotation, scale, scaleX, scaleY, active or Class.field. Numbers, lists of numbers and
/// colours blend (linearly unless `ease` is given); anything else switches at its key.
class PropertyCurves {
public:
    /// Sets the values of the time `now`. A curve is left alone before its first key, and once `before` is past its
    /// last.
    void Apply(SceneObject& root, float before, float now) const;
    /// What its first curve changes; empty without curves.
    Ref<SceneObject> FirstTarget(SceneObject& root) const
    {
        return m_curves.empty() ? nullptr : root.Find(m_curves[0].path);
    }
    /// The time of the last key.
    float Length() const;
    /// What is wrong with using them on this object, or an empty text.
    std::string Check(SceneObject& root) const;

private:
    friend struct Codec<PropertyCurves>;
    struct Key {
        float time;
        Value value;
    };
    struct Curve {
        std::string path;
        std::string property;
        std::vector<Key> keys;
        Ease ease = Ease::Linear;

        Value At(float time) const;
    };

    std::vector<Curve> m_curves;
};

template <>
struct Codec<PropertyCurves> {
    static void Read(const Value& value, PropertyCurves& out, Reader& reader);
    static Value Write(const PropertyCurves& curves);
};

} // namespace kivra
