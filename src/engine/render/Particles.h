#pragma once

#include "engine/render/Drawable.h"

namespace kivra {

/// Emits small pictures that fly, turn, shrink and fade. Pairs are ranges that each particle picks from.
/// Particles keep their own random numbers, so effects never change the course of a run.
class Particles final : public Drawable {
public:
    static void Describe(Schema<Particles>& schema);

    Particles() { sortingLayer = SortingLayer::Effects; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    /// Starts emitting anew, as do the emitters below its object.
    void Play();
    /// Ends the emission, also below its object; what is in the air lives on.
    void Stop();
    /// Particles per second.
    void SetRate(float rate) { m_rate = rate; }
    /// Of the box that they start in.
    void SetAreaWidth(float width) { m_area.x = width; }
    bool IsPlaying() const { return m_emitting; }
    int Count() const { return static_cast<int>(m_particles.size()); }

    /// Seconds.
    Vec2 lifetime{0.5f, 0.5f};
    /// The picture's width, in units.
    Vec2 size{0.3f, 0.3f};
    Color color{1, 1, 1, 1};
    /// Degrees.
    float startRotation = 0;

private:
    /// One picture in flight.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Restart();
    void Emit(float seconds);
    void Spawn();
    void Move(float seconds);
    Color ColorAt(float life) const;

    PictureRef m_picture;
    int m_burst = 0;
    float m_rate = 0;
    float m_duration = 0;
    Vec2 m_area;
    float m_direction = 90;
    float m_spread = 360;
    Vec2 m_speed;
    Vec2 m_spin;
    float m_gravity = 0;
    float m_drag = 0;
    float m_startScale = 1;
    float m_endScale = 1;
    std::optional<Color> m_endColor;
    float m_fadeFrom = 0.6f;
    bool m_aligned = false;
    bool m_additive = false;
    bool m_local = false;
    bool m_autoPlay = true;
    bool m_unscaled = false;
    bool m_destroyWhenDone = false;

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    bool m_burstDue = false;
    bool m_played = false;
    float m_elapsed = 0;
    float m_owed = 0;
};

} // namespace kivra
