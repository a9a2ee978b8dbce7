/*
 * Poses bones from curves over a phase that runs from 0 to 1. A motion can build on other motions:
 * it takes its timing from the first, plays a range of each, and adds its own curves on top.
 * `Apply` adds to the pose it is given, so the caller must start from a rest pose. Events are kept
 * in seconds, sorted by time.
 */
#include "engine/animation/Motion.h"

namespace kivra {
namespace {

constexpr float kShortestLength = 0.001f;

/// A value that may be one item or a list of them.
std::span<const Value> OneOrMany(const Value& value)
{
    if (value.IsList())
        return value.Items();
    return {&value, value.IsNull() ? 0u : 1u};
}

/// The slope at a key between two segments, such that the curve never overshoots its keys.
float SmoothSlope(float before, float after)
{
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. Where the curve turns
    // or is flat the slope is 0, which also avoids dividing by 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

// Strength fades offset, rotation and scale, where a scale of 2 at strength 0.5 multiplies by 1.5.
// Opacity and `shown` count in full at any strength.
void BoneState::Add(const BoneState& other, float strength)
{
    offset += other.offset * strength;
    rotation += other.rotation * strength;
    scale = scale * Mix(Vec2(1, 1), other.scale, strength);
    opacity *= other.opacity;
    shown += other.shown;
}

BoneState BoneState::Blend(const BoneState& from, const BoneState& to, float t)
{
    return {Mix(from.offset, to.offset, t), from.rotation + DeltaAngle(from.rotation, to.rotation) * t,
            Mix(from.scale, to.scale, t), Mix(from.opacity, to.opacity, t), Mix(from.shown, to.shown, t)};
}

/// A motion as content writes it.
struct Motion::Source {
    static void Describe(Schema<Source>& schema)
    {
        FIELD(motion);
        FIELD(length);
        FIELD(strike);
        FIELD(mix);
        FIELD(ambient);
        FIELD(range);
        FIELD(repeat);
        FIELD(strength);
        FIELD(event);
        FIELD(events);
        FIELD(times);
        FIELD(bones);
        schema.Check([](const Source& self) -> std::string {
            if (self.repeat < 1 || self.length.value_or(1) <= 0)
                return "length and repeat must be above 0";
            // Equal neighbours are refused too, since slopes divide by the time between two keys.
            return std::ranges::adjacent_find(self.times, std::greater_equal()) == self.times.end() ? ""
                                                                                                    : "times must rise";
        });
    }

    Value motion;
    std::optional<float> length, strike, mix;
    std::optional<bool> ambient;
    Vec2 range{0, 1};
    int repeat = 1;
    float strength = 1;
    std::string event;
    std::vector<std::pair<std::string, Value>> events;
    std::vector<float> times;
    std::map<std::string, BoneCurves> bones;
};

void Motion::BoneCurves::Describe(Schema<BoneCurves>& schema)
{
    FIELD(x);
    FIELD(y);
    FIELD(r);
    FIELD(s);
    FIELD(sx);
    FIELD(sy);
    FIELD(a);
    FIELD(show);
}

Motion::Motion(const Value& source, const Lookup& lookup, Reader& reader)
{
    Source fields;
    if (source.IsMap())
        Codec<Source>::Read(source, fields, reader);
    else
        fields.motion = source;

    m_bones = std::move(fields.bones);
    m_times = std::move(fields.times);
    m_range = fields.range;
    // At least 1, because event times are divided by it.
    m_repeat = std::max(fields.repeat, 1);
    m_strength = fields.strength;
    for (const Value& name : OneOrMany(fields.motion))
        if (auto base = lookup(name))
            m_bases.push_back(std::move(base));
    // The order matters: inherited timing first, then the fields that content gave, which override
    // it, and events last, as they need the final length and strike.
    if (!m_bases.empty())
        InheritTiming(*m_bases.front());
    m_length = std::max(fields.length.value_or(m_length), kShortestLength);
    m_strike = fields.strike.value_or(m_strike);
    m_mix = fields.mix.value_or(m_mix);
    m_ambient = fields.ambient.value_or(m_ambient);
    ReadEvents(fields, source, reader);
}

void Motion::InheritTiming(const Motion& base)
{
    // A base of 2 s with range 0.25 to 0.75 and 3 repeats lasts 2 * 0.5 * 3 = 3 s, and a strike at
    // 0.5 stays at 0.5. A falling range plays backwards: with 1 to 0, a strike at 0.2 moves to
    // 0.8. A span of 0 holds one moment, so it keeps the base's length and inherits no strike.
    const float span = m_range.y - m_range.x;
    m_length = base.m_length * (span == 0 ? 1 : std::abs(span)) * float(m_repeat);
    if (span != 0)
        m_strike = Clamp01((base.m_strike - m_range.x) / span);
    m_mix = base.m_mix;
    m_ambient = base.m_ambient;
}

void Motion::ReadEvents(const Source& fields, const Value& source, Reader& reader)
{
    // Sent at the strike of each pass: 3 s, 3 repeats and strike 0.5 give 0.5, 1.5 and 2.5 s.
    for (int pass = 0; pass < m_repeat && !fields.event.empty(); ++pass)
        m_events.push_back({(float(pass) + m_strike) / float(m_repeat) * m_length, fields.event});
    for (const auto& [name, times] : fields.events)
        for (const Value& time : OneOrMany(times)) {
            // These are seconds within the whole motion, not within one pass.
            const float seconds = time.AsFloat(-1);
            if (seconds < 0 || seconds > m_length)
                reader.Error(source, fmt::format("the event '{}' must lie between 0 and {} s", name, m_length));
            m_events.push_back({seconds, name});
        }
    // Stable, so events at the same time keep the order they were added in.
    std::ranges::stable_sort(m_events, {}, &NamedEvent::time);
}

void Motion::Apply(float phase, const BoneIndices& bones, std::vector<BoneState>& pose, float strength) const
{
    // With 3 repeats, phase 0.5 becomes 1.5 and wraps to 0.5. Phase 1 is left alone, as wrapping
    // would show the first pose instead of the last.
    if (phase < 1)
        phase = Repeat(phase * float(m_repeat), 1);
    // `m_strength` weakens only the bases; the motion's own curves below use the caller's
    // strength.
    for (const auto& base : m_bases)
        base->Apply(Mix(m_range.x, m_range.y, phase), bones, pose, strength * m_strength);

    for (const auto& [name, curves] : m_bones) {
        const auto bone = bones.find(name);
        // Bones that the figure lacks are skipped, so one motion can serve different figures.
        if (bone == bones.end())
            continue;
        const auto at = [&](const std::vector<float>& curve, float rest) { return Sample(curve, phase, rest); };
        // The rest values, 1 for scale and opacity and 0 otherwise, make a missing curve leave the
        // pose unchanged.
        const BoneState state{{at(curves.x, 0), at(curves.y, 0)},
                              at(curves.r, 0),
                              Vec2(at(curves.sx, 1), at(curves.sy, 1)) * at(curves.s, 1),
                              at(curves.a, 1),
                              at(curves.show, 0)};
        pose[bone->second].Add(state, strength);
    }
}

float Motion::Sample(const std::vector<float>& curve, float phase, float rest) const
{
    if (curve.size() < 2)
        return curve.empty() ? rest : curve.front();

    const size_t last = curve.size() - 1;
    const auto timeOf = [&](size_t key) {
        // The shared times apply only to curves with as many keys; others are spread evenly, so 5
        // keys lie 0.25 apart.
        return m_times.size() == curve.size() ? m_times[key] : float(key) / float(last);
    };
    const auto slopeAfter = [&](size_t key) { return (curve[key + 1] - curve[key]) / (timeOf(key + 1) - timeOf(key)); };
    const auto slopeAt = [&](size_t key) {
        if (key != 0 && key != last)
            return SmoothSlope(slopeAfter(key - 1), slopeAfter(key));
        // Equal ends are taken for a loop: both get the slope that joins the last segment to the
        // first, so there is no kink when it repeats.
        if (curve.front() == curve.back())
            return SmoothSlope(slopeAfter(last - 1), slopeAfter(0));
        return slopeAfter(key == 0 ? 0 : last - 1);
    };

    size_t key = 0;
    // Stops at the last segment, so that `key + 1` stays a valid index even at phase 1.
    while (key + 1 < last && phase >= timeOf(key + 1))
        ++key;
    const float width = timeOf(key + 1) - timeOf(key);
    const float t = InverseLerp(timeOf(key), timeOf(key + 1), phase);
    // A cubic Hermite curve: an eased blend plus a term for the slopes, which vanishes at both
    // keys. Two keys 0 and 1 give a straight line: at t 0.25 it is 0.15625 + 0.09375 = 0.25.
    return Mix(curve[key], curve[key + 1], t * t * (3 - 2 * t)) +
           width * t * (1 - t) * (slopeAt(key) * (1 - t) - slopeAt(key + 1) * t);
}

} // namespace kivra
