#pragma once

#include "engine/base/Math.h"

namespace kivra {

/// A seeded stream of numbers, the same on every machine. Purely visual effects keep their own.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : m_state(seed) {}

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);
    /// 0 to 1.
    float Fraction();
    Vec2 InsideUnitCircle();

private:
    uint64_t Next();

    uint64_t m_state;
};

/// The game's stream. Each world starts it from seed 1.
class Random {
public:
    static void Seed(uint64_t seed);
    /// From `min` up to but not including `max`; `min` when they are equal.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// 0 to 1.
    static float Fraction();
    static Vec2 InsideUnitCircle();

    /// Throws when there is nothing to pick.
    template <class Items>
    static const auto& Pick(const Items& items)
    {
        return items.at(Range(0, static_cast<int>(items.size())));
    }
};

} // namespace kivra
