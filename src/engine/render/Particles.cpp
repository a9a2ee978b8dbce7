/*
 * Simulates and draws the particles of an emitter. Restart, reached through OnEnable or Play, only
 * sets flags and counters; OnLateFrame then moves the living particles, emits new ones and may
 * destroy the object once the effect is over. Particles live in world space, or in the object's
 * space when `m_local` is set, and Spawn, Bounds and Draw must agree on which. The random numbers
 * come from a stream shared by the emitters of a world.
 */
#include "engine/render/Particles.h"

namespace kivra {
namespace {

constexpr size_t kMostParticles = 1000;

RandomStream& dice = PerWorld<RandomStream>();

float Pick(Vec2 range)
{
    return Mix(range.x, range.y, dice.Fraction());
}

/// Up to half of `extent` to either side of 0.
float Jitter(float extent)
{
    return (dice.Fraction() - 0.5f) * extent;
}

} // namespace

REGISTER_COMPONENT(Particles);

void Particles::Describe(Schema<Particles>& schema)
{
    schema.Base<Drawable>();
    FIELD(lifetime);
    FIELD(size);
    FIELD(color);
    FIELD(startRotation);
    schema.Required("picture", &Particles::m_picture);
    schema.Field("burst", &Particles::m_burst);
    schema.Field("rate", &Particles::m_rate);
    schema.Field("duration", &Particles::m_duration);
    schema.Field("area", &Particles::m_area);
    schema.Field("direction", &Particles::m_direction);
    schema.Field("spread", &Particles::m_spread);
    schema.Field("speed", &Particles::m_speed);
    schema.Field("spin", &Particles::m_spin);
    schema.Field("gravity", &Particles::m_gravity);
    schema.Field("drag", &Particles::m_drag);
    schema.Field("startScale", &Particles::m_startScale);
    schema.Field("endScale", &Particles::m_endScale);
    schema.Field("endColor", &Particles::m_endColor);
    schema.Field("fadeFrom", &Particles::m_fadeFrom);
    schema.Field("aligned", &Particles::m_aligned);
    schema.Field("additive", &Particles::m_additive);
    schema.Field("local", &Particles::m_local);
    schema.Field("autoPlay", &Particles::m_autoPlay);
    schema.Field("unscaled", &Particles::m_unscaled);
    schema.Field("destroyWhenDone", &Particles::m_destroyWhenDone);
    MESSAGE(Play);
    MESSAGE(Stop);
}

void Particles::OnEnable()
{
    Drawable::OnEnable();
    if (m_autoPlay)
        Restart();
}

void Particles::OnDisable()
{
    Drawable::OnDisable();
    m_particles.clear();
    m_emitting = false;
}

void Particles::Play()
{
    for (const Ref<Particles>& emitter : Object().GetAllInChildren<Particles>())
        emitter->Restart();
}

void Particles::Stop()
{
    for (const Ref<Particles>& emitter : Object().GetAllInChildren<Particles>())
        emitter->m_emitting = false;
}

/// Nothing is emitted before the late frame: whoever made the effect may still move or turn it.
void Particles::Restart()
{
    // Particles still in the air are kept, so a second Play adds to them.
    m_emitting = m_burstDue = m_played = true;
    m_elapsed = m_owed = 0;
}

void Particles::OnLateFrame()
{
    const float seconds = m_unscaled ? Clock::RealDelta() : Clock::Delta();
    // Moving before emitting lets new particles be drawn once at their starting point, with an age
    // of 0.
    Move(seconds);
    if (m_emitting)
        Emit(seconds);

    const auto done = [](const Ref<Particles>& emitter) {
        return !emitter->m_emitting && emitter->m_particles.empty();
    };
    // `m_played` keeps an effect that waits for its first Play from being destroyed at once. The
    // emitters below must have finished too, because they go with the object.
    if (m_destroyWhenDone && m_played && done(this) &&
        std::ranges::all_of(Object().GetAllInChildren<Particles>(), done))
        Object().Destroy();
}

void Particles::Emit(float seconds)
{
    // The fraction left over is carried to the next frame: a rate of 25 at 0.1 seconds a frame
    // owes 2.5, emits 2, then owes 3 and emits 3. The exchange lets the burst count once per
    // Restart.
    m_owed += m_rate * seconds + static_cast<float>(std::exchange(m_burstDue, false) ? m_burst : 0);
    for (; m_owed >= 1 && m_particles.size() < kMostParticles; --m_owed)
        Spawn();
    // Whole particles still owed here were held back by the limit. They are forgotten, or they
    // would pour out as soon as there is room.
    m_owed -= std::floor(m_owed);
    m_elapsed += seconds;
    // With no rate, emission ends right after the burst; with a rate but no duration it goes on
    // until Stop or OnDisable.
    m_emitting = m_rate > 0 && (m_duration <= 0 || m_elapsed < m_duration);
}

void Particles::Spawn()
{
    // A local particle gets the object's pose in Draw, so applying it here as well would count it
    // twice. Any other takes the pose as it is now and no longer follows the object.
    const Affine pose = m_local ? Affine{} : Object().Pose();
    m_particles.push_back({.position = pose.Point({Jitter(m_area.x), Jitter(m_area.y)}),
                           .velocity = pose.Direction(Vec2::FromAngle(m_direction + Jitter(m_spread)) * Pick(m_speed)),
                           .lifetime = Pick(lifetime),
                           .size = Pick(size) * pose.yAxis.Length(),
                           .angle = startRotation + (m_spin == Vec2{} ? 0 : Jitter(360)),
                           .spin = Pick(m_spin)});
}

void Particles::Move(float seconds)
{
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        // Dividing by the drag slows a particle without ever turning it back: a drag of 4 over 0.5
        // seconds divides by 3, where multiplying by 1 - 4 * 0.5 would reverse it.
        particle.velocity = (particle.velocity + kDown * (m_gravity * seconds)) / (1 + m_drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Color Particles::ColorAt(float life) const
{
    const Color now = Lerp(color, m_endColor.value_or(color), life);
    // The fade multiplies the alpha of the blended colour: with `m_fadeFrom` at 0.6, a life of 0.8
    // leaves half of it.
    return now.WithAlpha(now.a * (1 - InverseLerp(m_fadeFrom, 1, life)));
}

Rect Particles::Bounds() const
{
    // Starting from the emitter's own place gives it bounds even while it has no particles.
    Rect box = Rect::Around(m_local ? Vec2{} : Position().XY(), {});
    for (const Particle& particle : m_particles)
        box =
            box.Union(Rect::Around(particle.position, Vec2{2, 2} * particle.size * std::max(m_endScale, m_startScale)));
    return m_local ? Object().Pose().Bounds(box) : box;
}

void Particles::Draw(DrawList& list)
{
    const Affine space = m_local ? Object().Pose() : Affine{};
    for (const Particle& particle : m_particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // Dividing by the picture's own width makes `size` the width in units: a picture 2 units
        // wide with a size of 0.3 is scaled by 0.15.
        const float scale = particle.size * Mix(m_startScale, m_endScale, life) / m_picture->Size().x;
        const float angle = m_aligned ? particle.velocity.Angle() : particle.angle;
        list.Draw(*m_picture, space * Affine::From(particle.position, angle, {scale, scale}),
                  {.tint = ColorAt(life), .additive = m_additive});
    }
}

} // namespace kivra
