#pragma once

#include "engine/scene/Schema.h"

namespace kivra {

/// How far a bone is from rest.
struct BoneState {
    /// In heights of the figure.
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
    /// Reveals a hidden part.
    float shown = 0;

    void Add(const BoneState& other, float strength = 1);
    /// Turns the shorter way.
    static BoneState Blend(const BoneState& from, const BoneState& to, float t);
};

using BoneIndices = std::map<std::string, int, std::less<>>;

/// An animation: other motions played together, curves of its own on top, and events.
class Motion {
public:
    struct NamedEvent {
        float time;
        std::string name;
    };
    using Lookup = std::function<std::shared_ptr<const Motion>(const Value& name)>;

    /// `source` is a mapping or another motion's name; `lookup` reports the names it does not know.
    Motion(const Value& source, const Lookup& lookup, Reader& reader);

    float Length() const { return m_length; }
    float MixTime() const { return m_mix; }
    bool AllowsAmbient() const { return m_ambient; }
    /// In order of time.
    const std::vector<NamedEvent>& Events() const { return m_events; }

    /// Adds its state at `phase` (0 to 1) to the bones that the pose has.
    void Apply(float phase, const BoneIndices& bones, std::vector<BoneState>& pose, float strength = 1) const;

private:
    struct Source;
    struct BoneCurves {
        static void Describe(Schema<BoneCurves>& schema);

        std::vector<float> x, y, r, s, sx, sy, a, show;
    };

    void InheritTiming(const Motion& base);
    void ReadEvents(const Source& fields, const Value& source, Reader& reader);
    float Sample(const std::vector<float>& curve, float phase, float rest) const;

    std::vector<std::shared_ptr<const Motion>> m_bases;
    std::map<std::string, BoneCurves> m_bones;
    std::vector<float> m_times;
    std::vector<NamedEvent> m_events;
    Vec2 m_range{0, 1};
    int m_repeat = 1;
    float m_strength = 1;
    float m_length = 1;
    /// The phase of one repetition at which a blow lands.
    float m_strike = 0.5f;
    float m_mix = 0.08f;
    bool m_ambient = true;
};

} // namespace kivra
