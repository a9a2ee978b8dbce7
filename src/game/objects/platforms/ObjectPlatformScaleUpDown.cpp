/*
 * Runs two separate loops on one platform: its blocks and box collider spread and fold, while its
 * body shuttles between two world points. OnCreate settles the row and both points; OnStart
 * records the spread positions before it folds anything, because Spread later reads them by block
 * index. After the first delay both loops start together and then keep themselves going, as the
 * end of each spread or move starts the next.
 */
#include "game/objects/platforms/ObjectPlatformScaleUpDown.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace kivra {

REGISTER_COMPONENT(ObjectPlatformScaleUpDown);

void ObjectPlatformScaleUpDown::Describe(Schema<ObjectPlatformScaleUpDown>& schema)
{
    FIELD(m_quantity);
    FIELD(m_firstScaleUp);
    FIELD(m_firstScaleDelay);
    FIELD(m_scaleDuration);
    FIELD(m_scaleTime);
    FIELD(m_moveTime);
    REQUIRED(m_blockContainer);
    FIELD(m_blockPrefab);
    REQUIRED(m_rigibody);
    REQUIRED(m_box);
    FIELD(blocks);
    FIELD(endPosition);
}

void ObjectPlatformScaleUpDown::AddBlock()
{
    const auto block = Instantiate(m_blockPrefab, m_blockContainer);
    block->SetActive(true);
    block->SetName(fmt::format("block-{}", blocks.size()));
    blocks.push_back(block);
}

void ObjectPlatformScaleUpDown::RemoveBlock()
{
    if (blocks.empty())
        return;
    blocks.back()->DestroyNow();
    blocks.pop_back();
}

void ObjectPlatformScaleUpDown::RemoveAllBlocks()
{
    blocks.clear();
    for (const auto& child : m_blockContainer->Children())
        child->DestroyNow();
}

void ObjectPlatformScaleUpDown::UpdateAllBlocksPosition()
{
    const int count = static_cast<int>(blocks.size());
    for (int i = 0; i < count; ++i) {
        // With four blocks the places are 0, 1, -1 and 2, so an even row leans right and has its
        // middle at 0.5, which BoxOffset makes up for. The falling sorting order keeps block 0 in
        // front when the rest are folded onto it.
        blocks[i]->SetLocalPosition(Vec3{float(i % 2 == 1 ? i / 2 + 1 : -i / 2), 0, 0});
        blocks[i]->Get<Sprite>()->sortingOrder = count - i;
    }
}

void ObjectPlatformScaleUpDown::UpdateColliderSize()
{
    m_box->SetOffset(BoxOffset(true));
    m_box->SetSize(BoxSize(true));
}

void ObjectPlatformScaleUpDown::LayOut()
{
    RemoveAllBlocks();
    for (int i = 0; i < m_quantity; ++i)
        AddBlock();
    UpdateAllBlocksPosition();
    UpdateColliderSize();
}

void ObjectPlatformScaleUpDown::OnCreate()
{
    std::erase(blocks, nullptr);
    if (blocks.empty() && m_blockPrefab)
        LayOut();
    // The end point is turned into world space once, because the platform's own space moves with
    // it.
    m_worldNodes = {Position(), Object().ToWorld(endPosition)};
    m_moveSpeed = m_moveTime > 0 ? (m_worldNodes[1] - m_worldNodes[0]).Length() / m_moveTime : 0;
}

void ObjectPlatformScaleUpDown::OnStart()
{
    for (const auto& block : blocks) {
        m_blockOutPositions.push_back(block->LocalPosition());
        if (!m_firstScaleUp)
            block->SetLocalPosition(Vec3());
    }
    if (!m_firstScaleUp)
        m_box->SetSize(BoxSize(false));
    if (blocks.size() % 2 == 0)
        m_box->SetOffset(BoxOffset(m_firstScaleUp));
    After(m_firstScaleDelay, [this] {
        if (!blocks.empty())
            Spread(!m_firstScaleUp, 0);
        Move(0);
    });
}

void ObjectPlatformScaleUpDown::Spread(bool out, float delayTime)
{
    const auto paced = [=](Tween tween) { return tween.Delay(delayTime).Ease(Ease::Linear); };
    for (size_t i = 0; i < blocks.size(); ++i)
        paced(Tween::LocalMove(blocks[i], out ? m_blockOutPositions[i] : Vec3(), m_scaleTime));
    // Only the box tween carries the loop on, so a spread is followed by one fold however many
    // blocks there are.
    paced(Tween::To(m_box, &BoxCollider::Size, &BoxCollider::SetSize, BoxSize(out), m_scaleTime))
        .OnComplete(Guard([this, out] { out ? SpreadOutComplete() : SpreadInComplete(); }));
    if (blocks.size() % 2 == 0)
        paced(Tween::To(m_box, &BoxCollider::Offset, &BoxCollider::SetOffset, BoxOffset(out), m_scaleTime));
}

void ObjectPlatformScaleUpDown::Move(float delayTime)
{
    // The aim is taken now, before the delay, from where the platform really stands. Nodes 6 apart
    // with a move time of 3 give a speed of 2.
    const Vec2 velocity = (m_worldNodes[m_targetIndex] - Position()).Normalized() * m_moveSpeed;
    const auto drive = [this, velocity](float) { m_rigibody->SetVelocity(velocity); };
    Tween::Value(*this, 0.0f, 1.0f, m_moveTime, drive).Delay(delayTime).OnComplete([this] { MoveComplete(); });
}

void ObjectPlatformScaleUpDown::MoveComplete()
{
    m_targetIndex = (m_targetIndex + 1) % m_worldNodes.size();
    Move(m_scaleDuration);
    // Without this the body would drift on through the rest.
    m_rigibody->SetVelocity({});
}

} // namespace kivra
