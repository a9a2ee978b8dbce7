#pragma once

#include "engine/physics/backend/ColliderProxy.h"
#include "engine/scene/Layers.h"

#include <bit>

namespace kivra {

/// Finds pieces by place. Each layer has a tree for its solids and one for its triggers, so that a search never walks
/// through what it would not report.
class SpatialIndex {
public:
    /// Adds the piece or follows it to its new bounds.
    void Place(Piece& piece, b2Vec2 travel);
    void Remove(Piece& piece);

    /// Calls `visit(piece)` for the pieces whose bounds meet `area`.
    template <class Visit>
    void Search(const b2AABB& area, LayerMask solids, LayerMask triggers, Visit visit) const
    {
        ForTrees(solids, triggers, [&](const b2DynamicTree& tree) {
            struct {
                bool QueryCallback(int32 leaf)
                {
                    const Piece& piece = *static_cast<const Piece*>(tree.GetUserData(leaf));
                    if (b2TestOverlap(piece.bounds, area))
                        visit(piece);
                    return true;
                }
                const b2DynamicTree& tree;
                const b2AABB& area;
                Visit& visit;
            } callback{tree, area, visit};
            tree.Query(&callback, area);
        });
    }

    /// Calls `visit(piece)` for the pieces near the ray; it may lower `ray.maxFraction` to shorten the search.
    template <class Visit>
    void Trace(const b2RayCastInput& ray, LayerMask solids, LayerMask triggers, Visit visit) const
    {
        ForTrees(solids, triggers, [&](const b2DynamicTree& tree) {
            struct {
                float RayCastCallback(const b2RayCastInput&, int32 leaf)
                {
                    visit(*static_cast<const Piece*>(tree.GetUserData(leaf)));
                    return ray.maxFraction;
                }
                const b2DynamicTree& tree;
                const b2RayCastInput& ray;
                Visit& visit;
            } callback{tree, ray, visit};
            tree.RayCast(&callback, ray);
        });
    }

private:
    struct Forest {
        std::array<b2DynamicTree, Layers::kCount> trees;
        LayerMask used;
    };

    template <class Visit>
    void ForTrees(LayerMask solids, LayerMask triggers, Visit visit) const
    {
        for (uint32_t bits = solids.Bits() & m_solids.used.Bits(); bits; bits &= bits - 1)
            visit(m_solids.trees[std::countr_zero(bits)]);
        for (uint32_t bits = triggers.Bits() & m_triggers.used.Bits(); bits; bits &= bits - 1)
            visit(m_triggers.trees[std::countr_zero(bits)]);
    }
    Forest& ForestOf(const Piece& piece) { return piece.collider->trigger ? m_triggers : m_solids; }

    Forest m_solids;
    Forest m_triggers;
};

} // namespace kivra
