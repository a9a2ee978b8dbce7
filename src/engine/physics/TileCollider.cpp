/*
 * Gathers a TileMap's solid cells into an ordered set of (row, column) and has them traced as
 * boxes with borders, or as top segments if a OneWayEffector sits beside it.
 */
#include "engine/physics/TileCollider.h"

#include "engine/physics/Effectors.h"
#include "engine/physics/TileOutline.h"
#include "engine/render/TileMap.h"

namespace kivra {

REGISTER_COMPONENT(TileCollider);

void TileCollider::Describe(Schema<TileCollider>& schema)
{
    schema.Base<Collider>();
    schema.Check([](const TileCollider& self) { return self.Get<TileMap>() ? "" : "needs a TileMap on its object"; });
}

void TileCollider::Trace(Outline& outline) const
{
    const Ref<TileMap> map = Get<TileMap>();
    // Without a map the outline stays empty, so the collider gets no shapes.
    if (!map)
        return;
    TileCells cells;
    for (int y = 0, width = map->Width(); y < map->Height(); ++y)
        for (int x = 0; x < width; ++x)
            if (map->IsSolid(x, y))
                cells.insert({y, x});
    if (Get<OneWayEffector>())
        TraceTileTops(cells, outline);
    else
        TraceSolidTiles(cells, outline);
}

} // namespace kivra
