/*
 * Produces repeatable pseudo-random numbers by stepping a 64-bit state and scrambling it. The
 * shared stream behind Random's static functions restarts with each world, so the order and number
 * of draws decide every later result.
 */
#include "engine/base/Random.h"

#include "engine/base/PerWorld.h"

namespace kivra {

namespace {

RandomStream& stream = PerWorld<RandomStream>();

} // namespace

uint64_t RandomStream::Next()
{
    // SplitMix64.
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max)
{
    // Taken in 64 bits, as the span of two ints can overflow an int. It may be negative: from 5 to
    // 2 gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max)
{
    return Mix(min, max, Fraction());
}

float RandomStream::Fraction()
{
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec2 RandomStream::InsideUnitCircle()
{
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Fraction());
    return Vec2::FromAngle(Range(0.0f, 360.0f)) * radius;
}

void Random::Seed(uint64_t seed)
{
    stream = RandomStream(seed);
}

int Random::Range(int min, int max)
{
    return stream.Range(min, max);
}

float Random::Range(float min, float max)
{
    return stream.Range(min, max);
}

float Random::Fraction()
{
    return stream.Fraction();
}

Vec2 Random::InsideUnitCircle()
{
    return stream.InsideUnitCircle();
}

} // namespace kivra
