/*
 * Searches for a cheap chain of moves by simulating the hero's body against the terrain raster.
 * Plan runs a best-first search over standing places, and From supplies the moves out of a place,
 * tried out by Walk, Climb and Fly and kept in m_known until SetTerrain brings a different
 * terrain. Costs are in frames, so running, jumping and getting hurt compare on one scale.
 * SetTerrain has to come before Plan or Walk, which dereference m_terrain.
 */
#include "tools/pilot/Planner.h"

#include <queue>

namespace kivra {
namespace {

// A little less than the hero can do, so that plans have room for error.
constexpr float kRunSpeed = 8.2f;
constexpr float kJumpSpeed = 18;
constexpr float kRiseGravity = 49;
constexpr float kFallGravity = 98;
constexpr float kHalfWidth = 0.45f;
constexpr float kHalfFoot = 0.15f;
constexpr float kHeight = 1.7f;
// Just over one raster row of 0.25: from a floor at 1, a walk reaches 1.25, 1 or 0.75.
constexpr float kKerb = 0.26f;
constexpr float kFrame = 1.0f / 60;
constexpr int kLongestFlight = 150;
constexpr int kFarthestJump = 9;
constexpr int kHighestClimb = 40;

// Costs are in frames.
constexpr float kFramesPerCell = 1 / (kRunSpeed * kFrame);
constexpr float kJumpCost = 12;
constexpr float kHurtCostPerFrame = 40;
constexpr float kClimbCostPerCell = 30;
constexpr float kFailureCost = 80;

/// When to start steering, and when to jump again.
constexpr std::pair<int, int> kJumpStyles[] = {{0, 0}, {12, 0}, {0, 19}, {0, 30}, {18, 19}, {30, 20}};

} // namespace

Rect Planner::BodyAt(Vec2 feet)
{
    return {feet - Vec2(kHalfWidth, 0), feet + Vec2(kHalfWidth, kHeight)};
}

Planner::Place Planner::PlaceOf(Vec2 feet)
{
    return {FloorToInt(feet.x), RoundToInt(feet.y * 4)};
}

Planner::Key Planner::KeyOf(const Manoeuvre& manoeuvre)
{
    // The kind is left out, so a drop and an undelayed jump between the same two places share
    // their distrust.
    return {PlaceOf(manoeuvre.from), PlaceOf(manoeuvre.to), manoeuvre.steerFrom, manoeuvre.airJumpAt};
}

void Planner::SetTerrain(Terrain terrain)
{
    if (m_terrain == terrain)
        return;
    // The tried moves depend on the terrain and go with it; the distrust is kept.
    m_terrain = std::move(terrain);
    m_known.clear();
}

void Planner::Distrust(const Manoeuvre& manoeuvre)
{
    m_distrust[KeyOf(manoeuvre)] += kFailureCost;
}

std::optional<Manoeuvre> Planner::Walk(Vec2 from, float side) const
{
    const std::optional<float> floor = m_terrain->Floor(from + Vec2(side, kKerb), from.y - kKerb, kHalfFoot);
    if (!floor)
        return std::nullopt;
    const Vec2 to{from.x + side, *floor};
    // Both bodies are raised to the higher floor, or the step itself would count as a wall.
    const Rect swept = BodyAt({from.x, std::max(from.y, to.y)}).Union(BodyAt({to.x, std::max(from.y, to.y)}));
    if (m_terrain->Touches(Terrain::Solid, swept) || m_terrain->Touches(Terrain::Deadly, BodyAt(to)))
        return std::nullopt;
    const bool hurts = m_terrain->Touches(Terrain::Hurtful, BodyAt(to));
    return Manoeuvre{.from = from, .to = to, .cost = kFramesPerCell * (hurts ? kHurtCostPerFrame : 1)};
}

// Replays the move frame by frame, sideways first and then up or down, until it lands or fails. A
// drop starts on the ground and follows the floor until an edge lets it fall. An airJumpAt of 0
// matches no frame, since they count from 1.
std::optional<Manoeuvre> Planner::Fly(Manoeuvre flight) const
{
    Vec2 feet = flight.from;
    float rise = flight.kind == Manoeuvre::Kind::Jump ? kJumpSpeed : 0;
    bool airborne = rise > 0;
    flight.cost = kJumpCost * (flight.airJumpAt ? 2 : 1);
    for (int frame = 1; frame < kLongestFlight; ++frame) {
        if (frame == flight.airJumpAt)
            rise = kJumpSpeed;
        rise -= (rise > 0 ? kRiseGravity : kFallGravity) * kFrame;

        const Vec2 aside{frame > flight.steerFrom ? MoveTowards(feet.x, flight.to.x, kRunSpeed * kFrame) : feet.x,
                         feet.y};
        // While rising, a wall just holds the body back, so it can still get over the top once it
        // is high enough.
        if (!m_terrain->Touches(Terrain::Solid, BodyAt(aside)))
            feet = aside;
        else if (rise < 0)
            return std::nullopt; // The hero would cling to the wall.

        const Vec2 next = feet + Vec2(0, rise * kFrame);
        // Planks are not asked about on the way up, so a jump passes through them from below.
        if (rise > 0 && m_terrain->Touches(Terrain::Solid, BodyAt(next))) {
            rise = 0;
        } else if (const auto floor = rise > 0 ? std::nullopt : m_terrain->Floor(feet, next.y, kHalfWidth)) {
            feet.y = *floor;
            rise = 0;
            if (airborne) {
                flight.to.y = *floor;
                // The whole body width can catch on a ledge, but the landing counts only with the
                // narrower foot on it, in the target's column and after the planned air jump.
                const bool sure =
                    feet.x == flight.to.x && frame > flight.airJumpAt && m_terrain->Floor(feet, feet.y, kHalfFoot);
                return sure && !m_terrain->Touches(Terrain::Deadly, BodyAt(feet)) ? std::optional(flight)
                                                                                  : std::nullopt;
            }
        } else {
            feet = next;
            airborne = true;
        }
        // Reaching the target's column without having left the ground is a walk, not a flight.
        if (m_terrain->Touches(Terrain::Deadly, BodyAt(feet)) || (!airborne && feet.x == flight.to.x))
            return std::nullopt;
        flight.cost += m_terrain->Touches(Terrain::Hurtful, BodyAt(feet)) ? kHurtCostPerFrame : 1;
    }
    return std::nullopt;
}

// Goes up the wall cell by cell while the shaft stays free, and takes a ledge from 4 cells up;
// lower ones are left to jumps. A wall 5 cells high costs 5 * 30 = 150 frames. From height 3 on,
// the column behind the hero has to be free too.
std::optional<Manoeuvre> Planner::Climb(Vec2 from, float side) const
{
    for (int height = 0; height < kHighestClimb; ++height) {
        const Vec2 beside = from + Vec2(side, height);
        const Rect shaft = BodyAt(from + Vec2(0, height)).Union(BodyAt(from + Vec2(height > 2 ? -side : 0, height)));
        if (m_terrain->Touches(Terrain::Solid, shaft) || m_terrain->Touches(Terrain::Deadly, shaft))
            return std::nullopt;
        if (m_terrain->Touches(Terrain::Solid, BodyAt(beside)))
            continue;
        const std::optional<float> top = m_terrain->Floor(beside, beside.y - 1, kHalfFoot);
        if (height > 3 && top)
            return Manoeuvre{Manoeuvre::Kind::Climb, from, {beside.x, *top}, 0, 0, kClimbCostPerCell * height};
        // A wall may begin above the hero's head.
        if (height > 3)
            return std::nullopt;
    }
    return std::nullopt;
}

const std::vector<Manoeuvre>& Planner::From(Vec2 feet)
{
    // A place without ways stays known as an empty list. Plan keeps pointers into these lists,
    // which works because map nodes do not move and a list is not changed once it is filled.
    const auto [entry, isNew] = m_known.try_emplace(PlaceOf(feet));
    if (!isNew)
        return entry->second;
    const auto add = [&ways = entry->second](const std::optional<Manoeuvre>& way) {
        if (way)
            ways.push_back(*way);
    };
    for (const float side : {-1.0f, 1.0f}) {
        add(Walk(feet, side));
        add(Climb(feet, side));
    }
    for (int across = -kFarthestJump; across <= kFarthestJump; ++across) {
        const Vec2 aim = feet + Vec2(across, 0);
        add(Fly({Manoeuvre::Kind::Drop, feet, aim}));
        for (const auto& [steerFrom, airJumpAt] : kJumpStyles)
            add(Fly({Manoeuvre::Kind::Jump, feet, aim, steerFrom, airJumpAt}));
    }
    return entry->second;
}

std::vector<Manoeuvre> Planner::Plan(Vec2 start, const std::function<float(Vec2)>& remaining)
{
    // Start from the middle of this cell, or of the next one when the hero stands on an edge.
    const float middle = std::floor(start.x) + 0.5f;
    // A hero at x 3.9 gets the column at 3.5 first, then the one at 4.5. If neither has a floor
    // within a kerb of his feet, the search starts at his own height in the middle of his cell.
    for (const float x : {middle, middle + Sign(start.x - middle)}) {
        if (const std::optional<float> floor = m_terrain->Floor({x, start.y + kKerb}, start.y - kKerb, kHalfFoot)) {
            start = {x, *floor};
            break;
        }
    }
    start.x = std::floor(start.x) + 0.5f;

    struct Visit {
        Vec2 feet;
        float cost = 0;
        const Manoeuvre* arrival = nullptr;
        bool settled = false;
    };
    std::map<Place, Visit> visits{{PlaceOf(start), {start}}};
    using Candidate = std::pair<float, Place>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    open.push({0, PlaceOf(start)});
    const Visit* best = &visits.begin()->second;
    while (!open.empty() && remaining(best->feet) > 0) {
        Visit& visit = visits.at(open.top().second);
        open.pop();
        // A cheaper way pushes its place again and leaves the old entry in the queue, so a settled
        // place can turn up once more.
        if (std::exchange(visit.settled, true))
            continue;
        if (remaining(visit.feet) < remaining(best->feet))
            best = &visit;
        for (const Manoeuvre& way : From(visit.feet)) {
            const auto distrust = m_distrust.find(KeyOf(way));
            const float cost = visit.cost + way.cost + (distrust != m_distrust.end() ? distrust->second : 0);
            const auto [next, isNew] = visits.try_emplace(PlaceOf(way.to));
            if (!isNew && (next->second.settled || next->second.cost <= cost))
                continue;
            next->second = {way.to, cost, &way};
            // Ten remaining cells count as 51 frames, less than the 73 it takes to run them:
            // enough to draw the search towards the goal.
            open.push({cost + remaining(way.to) * kFramesPerCell * 0.7f, next->first});
        }
    }

    std::vector<Manoeuvre> path;
    // Goes back from the best place to the start, which has no arrival. If the start is the best
    // place, the path is empty.
    for (const Visit* visit = best; visit->arrival; visit = &visits.at(PlaceOf(visit->arrival->from)))
        path.push_back(*visit->arrival);
    std::ranges::reverse(path);
    return path;
}

} // namespace kivra
