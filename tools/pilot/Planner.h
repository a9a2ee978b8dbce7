#pragma once

#include "tools/pilot/Terrain.h"

namespace kivra {

/// One way from a standing place to the next. Times are frames from its start.
struct Manoeuvre {
    enum class Kind { Walk, Drop, Jump, Climb };

    Kind kind = Kind::Walk;
    Vec2 from;
    Vec2 to;
    int steerFrom = 0;
    /// 0: none.
    int airJumpAt = 0;
    float cost = 0;
};

/// Finds ways over a terrain by trying out, on paper, what the hero can do.
class Planner {
public:
    /// Keeps what it has worked out while the terrain stays the same.
    void SetTerrain(Terrain terrain);
    const Terrain& GetTerrain() const { return *m_terrain; }

    /// The cheapest way to a place where `remaining` is 0, or else to the one where it is least.
    std::vector<Manoeuvre> Plan(Vec2 start, const std::function<float(Vec2)>& remaining);
    /// Makes a manoeuvre that went wrong less attractive.
    void Distrust(const Manoeuvre& manoeuvre);
    std::optional<Manoeuvre> Walk(Vec2 from, float side) const;

    static Rect BodyAt(Vec2 feet);

private:
    using Place = std::pair<int, int>;
    using Key = std::tuple<Place, Place, int, int>;

    static Place PlaceOf(Vec2 feet);
    static Key KeyOf(const Manoeuvre& manoeuvre);
    const std::vector<Manoeuvre>& From(Vec2 feet);
    std::optional<Manoeuvre> Fly(Manoeuvre flight) const;
    std::optional<Manoeuvre> Climb(Vec2 from, float side) const;

    std::optional<Terrain> m_terrain;
    std::map<Place, std::vector<Manoeuvre>> m_known;
    std::map<Key, float> m_distrust;
};

} // namespace kivra
