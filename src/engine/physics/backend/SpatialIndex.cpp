#include "engine/physics/backend/SpatialIndex.h"

namespace kivra {

void SpatialIndex::Place(Piece& piece, b2Vec2 travel)
{
    Forest& forest = ForestOf(piece);
    b2DynamicTree& tree = forest.trees[piece.collider->layer];
    if (piece.leaf == b2_nullNode) {
        piece.leaf = tree.CreateProxy(piece.bounds, &piece);
        forest.used = forest.used.With(piece.collider->layer);
        return;
    }
    // The tree leaves room for more of the same travel, which a jump across the level does not promise.
    const bool jumped = travel.LengthSquared() > 1;
    tree.MoveProxy(piece.leaf, piece.bounds, jumped ? b2Vec2_zero : travel);
}

void SpatialIndex::Remove(Piece& piece)
{
    ForestOf(piece).trees[piece.collider->layer].DestroyProxy(std::exchange(piece.leaf, b2_nullNode));
}

} // namespace kivra
