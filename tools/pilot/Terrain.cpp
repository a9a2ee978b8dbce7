/*
 * Turns a level's colliders into a raster of quarter cells and answers box queries from
 * summed-area tables, one per kind. The constructor sizes the raster by the tile maps, has Paint
 * mark the colliders, and then lets Accumulate turn the marks into sums in place, so nothing may
 * be painted after that. Touches and Floor both rest on Count, which needs four reads per table
 * however large the box is. Whatever lies outside the raster counts as empty.
 */
#include "tools/pilot/Terrain.h"

#include "engine/physics/Collider.h"
#include "engine/render/TileMap.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/GameLayers.h"

namespace kivra {
namespace {

constexpr float kPerCell = 4;
/// Room around the map for the unseen walls and for jumps above it.
constexpr float kMargin = 12;
constexpr float kSkin = 0.02f;

/// Springs and teleports count as deadly: they would throw the hero off any plan.
constexpr std::string_view kDeadlyClasses[] = {"KVObjectLava", "ObjectWater", "KVObjectSprings", "ObjectTeleportMask"};
/// Only what stays in its place: saws, maces and beams are a matter of timing.
constexpr std::string_view kHurtfulClasses[] = {"KVObjectDealDamage", "KVObjectFlaxChild"};
constexpr std::string_view kPlatformClasses[] = {
    "MovingPlatform",         "MovingPlatformByKey", "KVMovingPlatform",          "ObjectIslandInfinityChild",
    "ObjectIslandScaleFloor", "ObjectCar",           "ObjectPlatformScaleUpDown", "ObjectHiddenJump"};
/// It travels only when told to, and is plain ground otherwise.
constexpr std::string_view kSlabClasses[] = {"ObjectMoveableGround"};
constexpr std::string_view kThornClasses[] = {"ObjectThornChild"};

int Raster(float coordinate)
{
    // Coordinate -12 falls in column or row 0, and coordinate 0 in 48.
    return FloorToInt((coordinate + kMargin) * kPerCell);
}

bool HasAny(const SceneObject& object, std::span<const std::string_view> classes)
{
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (std::ranges::any_of(classes, [&](auto name) { return object.ComponentAt(i).Type().IsA(name); }))
            return true;
    }
    return false;
}

/// Not a monster's body, which is fought instead.
bool IsHazard(const SceneObject& object)
{
    return HasAny(object, kThornClasses) ||
           (HasAny(object, kHurtfulClasses) && !object.GetInParents<KVObjectInteractive>());
}

bool IsTerrain(const Collider& collider)
{
    const int layer = collider.Object().Layer();
    return collider.Live() && !collider.IsTrigger() &&
           (layer == layers::kGround || layer == layers::kGroundOneWay || layer == layers::kBox ||
            layer == layers::kBreakableDoor);
}

/// The pilot strikes its way through these.
bool IsBreakable(const Collider& collider)
{
    const Ref<KVObjectInteractive> hittable = collider.Get<KVObjectInteractive>();
    return hittable && hittable->canBeKilled && collider.Object().Layer() != layers::kGround;
}

} // namespace

std::vector<Ref<Collider>> Terrain::Surfaces(const SceneObject& level)
{
    std::vector<Ref<Collider>> colliders = level.GetAllInChildren<Collider>();
    std::erase_if(colliders,
                  [](const Ref<Collider>& collider) { return !IsTerrain(*collider) || collider->Get<TileMap>(); });
    return colliders;
}

bool Terrain::IsPlatform(const Collider& surface)
{
    // The nearest object up the hierarchy with a platform class decides, and a slab class on that
    // object turns the answer to false.
    for (Ref<SceneObject> object = surface.Object(); object; object = object->Parent()) {
        if (HasAny(*object, kPlatformClasses))
            return !HasAny(*object, kSlabClasses);
    }
    return false;
}

Terrain::Terrain(const SceneObject& level, const std::set<WeakRef>& moving)
{
    const std::vector<Ref<TileMap>> maps = level.GetAllInChildren<TileMap>();
    for (const Ref<TileMap>& map : maps) {
        // A map 100 cells wide at 0 gives (100 + 2 * 12) * 4 = 496 columns. Without a tile map the
        // raster has no cells.
        m_width = std::max(m_width, Raster(map->Position().x + map->Width() + kMargin));
        m_height = std::max(m_height, Raster(map->Position().y + map->Height() + kMargin));
    }
    m_sums.fill(std::vector<int>((m_width + 1) * (m_height + 1)));

    for (const Ref<Collider>& collider : level.GetAllInChildren<Collider>()) {
        if (!collider->Live() || moving.contains(collider))
            continue;
        const Ref<TileMap> map = collider->Get<TileMap>();
        Rect bounds = collider->Bounds();
        // Hazards are sorted out before IsTerrain is asked, since that turns away triggers and
        // other layers.
        if (HasAny(collider->Object(), kDeadlyClasses)) {
            Paint(Deadly, bounds);
        } else if (IsHazard(collider->Object())) {
            Paint(Hurtful, bounds);
        } else if (!IsTerrain(*collider) || IsBreakable(*collider)) {
            continue;
        } else if (map) {
            // Goes tile by tile, because the bounds of the whole map would fill its gaps.
            for (int y = 0, width = map->Width(); y < map->Height(); ++y) {
                for (int x = 0; x < width; ++x) {
                    if (map->IsSolid(x, y))
                        Paint(Solid, Rect::Around(map->Position().XY() + Vec2(x + 0.5f, y + 0.5f), {1, 1}));
                }
            }
        } else if (collider->Object().Layer() == layers::kGroundOneWay) {
            // With its top at 5, the plank is painted from 4.75 to 5, however thick the collider
            // is.
            bounds.min.y = bounds.max.y - 1 / kPerCell;
            Paint(Plank, bounds);
        } else {
            Paint(Solid, bounds);
        }
    }
    Accumulate();
}

void Terrain::Paint(Kind kind, const Rect& box)
{
    // Edges snap to the nearest raster line, but nothing vanishes.
    constexpr float kHalf = 0.5f / kPerCell;
    const int right = Raster(box.max.x + kHalf), left = std::min(Raster(box.min.x + kHalf), right - 1);
    const int top = Raster(box.max.y + kHalf), bottom = std::min(Raster(box.min.y + kHalf), top - 1);
    for (int y = std::max(bottom, 0); y < std::min(top, m_height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, m_width); ++x)
            m_sums[kind][(y + 1) * (m_width + 1) + x + 1] = 1;
    }
}

void Terrain::Accumulate()
{
    const int stride = m_width + 1;
    for (std::vector<int>& table : m_sums) {
        int* sums = table.data();
        for (int y = 1; y <= m_height; ++y) {
            // The sums to the left and below both contain the block diagonally between them, so it
            // is taken off once. Row and column 0 stay 0, which spares the edges a special case.
            for (int at = y * stride + 1; at < (y + 1) * stride; ++at)
                sums[at] += sums[at - 1] + sums[at - stride] - sums[at - stride - 1];
        }
    }
}

// Counts the painted cells, with the corner cells included. Clamping makes a box wholly beyond an
// edge read equal sums, which cancel out to 0.
int Terrain::Count(Kind kind, int left, int bottom, int right, int top) const
{
    const auto at = [&, sums = m_sums[kind].data()](int x, int y) {
        return sums[std::clamp(y, 0, m_height) * (m_width + 1) + std::clamp(x, 0, m_width)];
    };
    return at(right + 1, top + 1) - at(left, top + 1) - at(right + 1, bottom) + at(left, bottom);
}

bool Terrain::Touches(Kind kind, const Rect& box) const
{
    // The skin keeps standing from counting as touching: a body with its feet at 1 begins in row
    // 52, and the floor beneath it is row 51.
    return Count(kind, Raster(box.min.x + kSkin), Raster(box.min.y + kSkin), Raster(box.max.x - kSkin),
                 Raster(box.max.y - kSkin)) > 0;
}

std::optional<float> Terrain::Floor(Vec2 from, float to, float halfWidth) const
{
    const int left = Raster(from.x - halfWidth), right = Raster(from.x + halfWidth);
    // The skin lets a floor exactly at either end count. With both heights at 1, this looks at row
    // 51 alone, whose top is (51 + 1) / 4 - 12 = 1.
    for (int row = Raster(from.y + kSkin) - 1; row >= Raster(to - kSkin); --row) {
        if (Count(Solid, left, row, right, row) + Count(Plank, left, row, right, row) > 0)
            return (row + 1) / kPerCell - kMargin;
    }
    return std::nullopt;
}

} // namespace kivra
