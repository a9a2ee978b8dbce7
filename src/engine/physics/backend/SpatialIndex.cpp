#include "engine/physics/backend/SpatialIndex.h"

namespace kivra {
namespace {

/// Box2D's own test of whether a leaf stays as it is: its fattened bounds still hold the piece, and are no looser than
/// those that the travel would give it, give or take a margin.
bool StaysPut(const b2AABB& fat, const b2AABB& bounds, b2Vec2 travel)
{
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    b2AABB wanted{bounds.lowerBound - margin, bounds.upperBound + margin};
    const b2Vec2 ahead = b2_aabbMultiplier * travel;
    (ahead.x < 0 ? wanted.lowerBound.x : wanted.upperBound.x) += ahead.x;
    (ahead.y < 0 ? wanted.lowerBound.y : wanted.upperBound.y) += ahead.y;
    const b2AABB loosest{wanted.lowerBound - 4 * margin, wanted.upperBound + 4 * margin};
    return fat.Contains(bounds) && loosest.Contains(fat);
}

} // namespace

void SpatialIndex::Place(Piece& piece, b2Vec2 travel)
{
    Forest& forest = ForestOf(piece);
    b2DynamicTree& tree = forest.trees[piece.collider->layer];
    if (piece.leaf == b2_nullNode) {
        piece.leaf = tree.CreateProxy(piece.bounds, &piece);
        piece.fat = tree.GetFatAABB(piece.leaf);
        forest.used = forest.used.With(piece.collider->layer);
        return;
    }
    // The tree leaves room for more of the same travel, which a jump across the level does not promise.
    const bool jumped = travel.LengthSquared() > 1;
    const b2Vec2 ahead = jumped ? b2Vec2_zero : travel;
    // Most moves stay within the leaf's room, and then the tree is not read at all.
    if (!StaysPut(piece.fat, piece.bounds, ahead) && tree.MoveProxy(piece.leaf, piece.bounds, ahead))
        piece.fat = tree.GetFatAABB(piece.leaf);
}

void SpatialIndex::Remove(Piece& piece)
{
    ForestOf(piece).trees[piece.collider->layer].DestroyProxy(std::exchange(piece.leaf, b2_nullNode));
}

} // namespace kivra
