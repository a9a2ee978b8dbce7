#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace kivra {

/// A row of blocks that spreads into a walkway and folds into one block, while it shuttles between two points.
class ObjectPlatformScaleUpDown final : public Component {
public:
    static void Describe(Schema<ObjectPlatformScaleUpDown>& schema);

    // Layout. The row grows from its middle: 0, +1, -1, +2...
    void AddBlock();
    void RemoveBlock();
    void RemoveAllBlocks();
    void UpdateAllBlocksPosition();
    void UpdateColliderSize();

    std::vector<Ref<SceneObject>> blocks;
    /// In the platform's own space.
    Vec3 endPosition;

private:
    void OnCreate() override;
    void OnStart() override;
    void LayOut();
    void SpreadOut(float delayTime) { Spread(true, delayTime); }
    void SpreadIn(float delayTime) { Spread(false, delayTime); }
    void SpreadOutComplete() { SpreadIn(m_scaleDuration); }
    void SpreadInComplete() { SpreadOut(m_scaleDuration); }
    void Spread(bool out, float delayTime);
    void Move(float delayTime);
    void MoveComplete();
    Vec2 BoxSize(bool out) const { return {out ? float(blocks.size()) : 1, 1}; }
    Vec2 BoxOffset(bool out) const { return {out && blocks.size() % 2 == 0 ? 0.5f : 0, 0}; }

    int m_quantity = 3;
    /// It starts spread out.
    bool m_firstScaleUp = false;
    float m_firstScaleDelay = 2;
    /// The rest after each spread, fold and move.
    float m_scaleDuration = 5;
    float m_scaleTime = 1;
    float m_moveTime = 1;
    Ref<SceneObject> m_blockContainer;
    Ref<SceneObject> m_blockPrefab;
    Ref<Body> m_rigibody;
    Ref<BoxCollider> m_box;

    std::array<Vec3, 2> m_worldNodes;
    std::vector<Vec3> m_blockOutPositions;
    size_t m_targetIndex = 1;
    float m_moveSpeed = 0;
};

} // namespace kivra
