/*
 * Sums the running camera shakes into one displacement. Raise records a shake with its start
 * times, and Offset works out each one's swing from its age, so nothing needs updating between
 * calls. Finished shakes are dropped in both.
 */
#include "engine/camera/Impulse.h"

namespace kivra {
namespace {

/// Swings per second, across and up; unequal, so that the view does not rock along one line.
constexpr Vec2 kFrequency{13, 17};

/// A shake that is running.
struct Shake {
    ImpulseDefinition definition;
    Vec2 velocity;
    // Both start times are kept, so Age stays right when the choice of clock changes during a
    // shake.
    double gameStart;
    double realStart;
};

auto& shakes = PerWorld<std::vector<Shake>>();
bool& ignoreTimeScale = PerWorld(false);

float Age(const Shake& shake)
{
    return static_cast<float>(ignoreTimeScale ? Clock::ExactRealTime() - shake.realStart
                                              : Clock::ExactTime() - shake.gameStart);
}

void DropFinished()
{
    std::erase_if(shakes, [](const Shake& shake) { return Age(shake) >= shake.definition.duration; });
}

} // namespace

REGISTER_COMPONENT(ImpulseSource);

void ImpulseDefinition::Describe(Schema<ImpulseDefinition>& schema)
{
    FIELD(shape);
    FIELD(duration);
    FIELD(attackTime);
    FIELD(sustainTime);
}

void ImpulseDefinition::Raise(Vec2 velocity) const
{
    DropFinished();
    // The definition is copied, so later changes to it do not alter a running shake.
    shakes.push_back({*this, velocity, Clock::ExactTime(), Clock::ExactRealTime()});
}

void Impulses::Clear()
{
    shakes.clear();
}

void Impulses::SetIgnoreTimeScale(bool ignore)
{
    ignoreTimeScale = ignore;
}

Vec2 Impulses::Offset()
{
    // Needed before the division below: a shake with a duration of 0 is removed here, and progress
    // stays under 1.
    DropFinished();
    Vec2 offset;
    for (const Shake& shake : shakes) {
        const float progress = Age(shake) / shake.definition.duration;
        // A quarter of the way through, an explosion has strength 0.75 and a rumble about 0.71,
        // which peaks at halfway.
        const float strength =
            shake.definition.shape == ImpulseShape::Explosion ? 1 - progress : std::sin(progress * kPi);
        const Vec2 phase = kFrequency * (2 * kPi * Age(shake));
        offset += shake.velocity * Vec2{std::cos(phase.x), std::cos(phase.y)} * strength;
    }
    return offset;
}

void ImpulseSource::Describe(Schema<ImpulseSource>& schema)
{
    FIELD(definition);
    FIELD(defaultVelocity);
}

} // namespace kivra
