/*
 * Sets up, during static initialisation, which layers meet and which of those meetings let bodies
 * through. Each MeetOnly line gives one layer its list, and the PassThrough and Graze calls then
 * refine single pairs.
 */
#include "game/core/GameLayers.h"

#include "engine/physics/LayerMask.h"

namespace kivra::layers {
namespace {

bool FillMatrix()
{
    constexpr int kDefault = 0;
    const auto terrainAnd = [](auto... more) {
        return LayerMask::Of(kGround, kGroundOneWay, kBox, kBreakableDoor, more...);
    };
    LayerMatrix::MeetOnly(kMonster, terrainAnd(kDefault, kPlayer, kPlayerAttack));
    LayerMatrix::MeetOnly(kBoss, terrainAnd(kDefault, kPlayer, kPlayerAttack));
    LayerMatrix::MeetOnly(kPlayerAttack, terrainAnd(kMonster, kBoss, kTriggerBullet));
    LayerMatrix::MeetOnly(kTriggerBullet, terrainAnd(kPlayer, kPlayerAttack, kMonster, kBoss));
    LayerMatrix::MeetOnly(kEnemyBullet, terrainAnd(kPlayer, kMonster, kBoss));
    LayerMatrix::MeetOnly(kPickup, terrainAnd(kPlayer));
    LayerMatrix::MeetOnly(kSensor, LayerMask::Of(kPlayer));
    LayerMatrix::MeetOnly(kFakeWall, {});
    LayerMatrix::MeetOnly(Layers::Register("feeler"), terrainAnd());
    LayerMatrix::MeetOnly(kProbe, {});
    for (const int layer : {kMonster, kBoss, kTriggerBullet, kPickup})
        LayerMatrix::PassThrough(kPlayer, layer);
    for (const int layer : {kMonster, kBoss}) {
        LayerMatrix::PassThrough(kTriggerBullet, layer);
        // A boulder feels the monsters that it meets, to burst on them or not, but rolls on through them.
        LayerMatrix::Graze(kEnemyBullet, layer);
    }
    return true;
}

// Its initialiser is what runs FillMatrix; the value itself is not read here. The layer numbers
// are ready by then, since their inline definitions come earlier in this source file through the
// header.
const bool kFilled = FillMatrix();

} // namespace
} // namespace kivra::layers
