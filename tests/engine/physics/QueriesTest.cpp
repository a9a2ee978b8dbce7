/*
 * Asks the physics world with rays, casts and overlaps about a scene that is laid out along the x
 * axis: ground, crate, zone and hook. Many queries come straight after a change of pose with no
 * Step between, since they must see the poses as they are at that moment. The later tests move one
 * collider again and again, and look for it where it is as well as where it was.
 */
#include "engine/physics/Physics.h"
#include "game/core/GameLayers.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

class QueriesTest : public SceneTest {
protected:
    QueriesTest()
    {
        // The ground covers x from 0 to 6 with its top at 2, and at 3 in the last column. The hook
        // is a U with two prongs, and the notch between them ends at a height of 1.
        Load(R"(children:
          ground: {layer: ground, TileMap: {rows: ["     #", "######", "######"]}, TileCollider: {}}
          crate: {layer: box, at: [12, 0], BoxCollider: {size: [2, 2]}}
          zone: {at: [15, 0], CapsuleCollider: {isTrigger: true}}
          hook: {at: [20, 0], PolygonCollider: {points: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]}})");
    }
    static std::string NameOf(const CastHit& hit) { return hit ? hit.collider->Object().Name() : "nothing"; }

    const LayerMask all = LayerMask::All();
};

TEST_F(QueriesTest, RaysSeeThisFramesPosesThroughTheirFilter)
{
    // The length of the direction does not count: the distance is 50 - 2 = 48, not a third of it.
    const CastHit down = Physics::Raycast({1, 50}, kDown * 3, kInfinity, all);
    EXPECT_NEAR(down.distance, 48, 0.01);
    EXPECT_EQ(down.normal, kUp);
    EXPECT_FALSE(Physics::Raycast({1, 50}, kDown, 47, all));
    // No direction, no hit.
    EXPECT_FALSE(Physics::Raycast({1, 50}, {}, 100, all));
    EXPECT_NEAR(Physics::Raycast({21.5f, 9}, kDown, 20, all).point.y, 1, 0.01) << "into the concave polygon";

    EXPECT_EQ(NameOf(Physics::Raycast({18, 0.2f}, kLeft, 99, all)), "zone");
    // The false leaves triggers out, so the ray passes through the zone.
    EXPECT_EQ(NameOf(Physics::Raycast({18, 0.2f}, kLeft, 99, {all, false})), "crate");
    EXPECT_EQ(NameOf(Physics::Raycast({18, 0.2f}, kLeft, 99, LayerMask::Of(layers::kGround))), "ground");
    // No Step follows; the ray has to find the crate in its new place.
    Named("crate").SetPosition(Vec2(17, 1));
    EXPECT_EQ(NameOf(Physics::Raycast({19, 0.2f}, kLeft, 99, all)), "crate");

    std::vector<std::string> names;
    for (const CastHit& hit : Physics::LinecastAll({30, 0.2f}, {-1, 0.2f}, all))
        names.push_back(NameOf(hit));
    // In the order of the line from 30 down to -1, and the ground only once for all its tiles.
    EXPECT_THAT(names, testing::ElementsAre("hook", "crate", "zone", "ground"));
}

TEST_F(QueriesTest, OnlyTileGroundIsAlwaysHitFromInside)
{
    EXPECT_EQ(NameOf(Physics::Raycast({12, 0}, kRight, 9, all)), "crate");
    Physics::SetCastsHitFromInside(false);
    // The crate around the start is now passed over, and the next collider to the right is hit.
    EXPECT_EQ(NameOf(Physics::Raycast({12, 0}, kRight, 9, all)), "zone");
    EXPECT_EQ(NameOf(Physics::CircleCast({12, 0}, 0.5f, kRight, 9, all)), "zone");

    // Starts below the ground's surface. Tiles count as solid throughout, so the hit is at
    // distance 0 despite the setting.
    const CastHit buried = Physics::Raycast({2.5f, 1.5f}, kDown, 0.1f, all);
    EXPECT_EQ(NameOf(buried), "ground");
    EXPECT_EQ(buried.distance, 0);
    EXPECT_EQ(Physics::OverlapBox({2.5f, 1}, {0.5f, 0.5f}, all).size(), 1u);
}

TEST_F(QueriesTest, ShapeCastsStopWhereTheShapeTouches)
{
    // The box's underside is at 2.1, just above the ground. Its right side starts at 1.5 and meets
    // the raised tile at 5.
    const CastHit wall = Physics::BoxCast({1, 2.6f}, {1, 1}, kRight, kInfinity, all);
    EXPECT_NEAR(wall.distance, 3.5, 0.03);
    EXPECT_NEAR(wall.normal.x, -1, 1e-3);
    EXPECT_FALSE(Physics::BoxCast({1, 2.6f}, {1, 1}, kRight, 3.4f, all));
    // The circle touches the corner at 11, 1. That is 0.6 below its centre, so 0.8 across for a
    // radius of 1: 11 - 0.8 - 9 = 1.2.
    EXPECT_NEAR(Physics::CircleCast({9, 1.6f}, 1, kRight, 9, LayerMask::Of(layers::kBox)).distance, 1.2, 0.03);
}

TEST_F(QueriesTest, BoundsFollowMirrorAndOffsetAlsoWhileOff)
{
    The<Collider>("crate").SetOffset({1, 1});
    Named("crate").SetLocalScale(Vec2(-2, 1));
    for (const bool on : {true, false}) {
        Named("crate").SetActive(on);
        const Rect bounds = The<Collider>("crate").Bounds();
        // The scale of -2 turns the offset of 1 into -2, so the centre is at 10 and the half width
        // is 2.
        EXPECT_LT(Distance(bounds.min, {8, 0}) + Distance(bounds.max, {12, 2}), 1e-3);
    }
}

TEST_F(QueriesTest, BoundsAndQueriesFollowTurnsAndMovesOverFrames)
{
    Load(R"(children:
      bar: {at: [40, 0], BoxCollider: {size: [4, 1]}})");
    SceneObject& bar = Named("bar");
    // Turns and moves come singly and together, so that bounds kept from the pose before would
    // show. At 30° the half width is 2 * 0.866 + 0.5 * 0.5 = 1.98.
    const struct {
        Vec2 position;
        float rotation;
        Rect expected;
    } poses[] = {
        {{40, 0}, 0, {{38, -0.5f}, {42, 0.5f}}},
        {{40, 0}, 90, {{39.5f, -2}, {40.5f, 2}}},
        {{50, 0}, 90, {{49.5f, -2}, {50.5f, 2}}},
        {{50, 3}, 30, {{48.02f, 1.567f}, {51.98f, 4.433f}}},
        {{50, 5}, 30, {{48.02f, 3.567f}, {51.98f, 6.433f}}},
        {{50, 5}, 0, {{48, 4.5f}, {52, 5.5f}}},
    };
    for (const auto& pose : poses) {
        bar.SetPosition(pose.position);
        bar.SetRotation(pose.rotation);
        Step();
        const Rect on = The<Collider>("bar").Bounds();
        EXPECT_LT(Distance(on.min, pose.expected.min) + Distance(on.max, pose.expected.max), 0.02) << pose.rotation;
        // A point 0.1 inside the bar's end, turned with it. The bounds alone could be right while
        // the shape is not.
        const Vec2 tip = pose.position + Vec2(1.9f, 0).Rotated(pose.rotation);
        EXPECT_EQ(Physics::OverlapCircle(tip, 0.05f, all).size(), 1u) << pose.rotation;
    }
    const Rect on = The<Collider>("bar").Bounds();
    bar.SetActive(false);
    EXPECT_EQ(The<Collider>("bar").Bounds(), on) << "as freshly baked";
}

TEST_F(QueriesTest, QueriesFindAColliderThatWandersOrJumpsToAndFro)
{
    Load(R"(children:
      bar: {at: [40, 0], BoxCollider: {size: [1, 1], isTrigger: true}})");
    float x = 40;
    // Probes just inside the right edge, which is 0.5 from the centre, and just outside the left
    // one.
    const auto moveBy = [&](float step) {
        x += step;
        Named("bar").SetPosition(Vec2(x, 0));
        Step();
        EXPECT_EQ(Physics::OverlapCircle({x + 0.45f, 0}, 0.02f, all).size(), 1u) << x;
        EXPECT_EQ(Physics::OverlapCircle({x - 0.6f, 0}, 0.02f, all).size(), 0u) << x;
    };
    // 30 frames of each step add up to 0.9 forward, 1.5 back, 6 forward, 6 back and 0.3 forward.
    for (const float step : {0.03f, -0.05f, 0.2f, -0.2f, 0.01f})
        for (int frame = 0; frame < 30; ++frame)
            moveBy(step);
    // Back where it started, the piece is where the index first put it, and yet the index has moved on since.
    for (const float place : {45.0f, 40.0f, 32.0f, 40.0f})
        moveBy(place - x);
}

TEST_F(QueriesTest, ADeepColliderIsFoundWhereverItsUnreadAncestorsLeftIt)
{
    // Nobody reads these poses but the queries, so the tree is told of each move while it is still stale.
    Load(R"(children:
      cart: {at: [40, 0], children: {axle: {children: {bell: {at: [0, 1], CircleCollider: {radius: 0.5}}}}}}
      post: {at: [60, 0], children: {top: {at: [0, 5]}}})");
    const auto bellAt = [&](Vec2 point) {
        const std::vector<Ref<Collider>> found = Physics::OverlapCircle(point, 0.1f, all);
        return found.size() == 1 && found.front()->Object().Name() == "bell";
    };
    // Also makes sure that the bell has been found once in its first place, before anything moves.
    ASSERT_TRUE(bellAt({40, 1}));

    Named("cart").SetPosition(Vec2(44, 0));
    Named("axle").SetLocalPosition(Vec2(1, 0));
    // The cart moves a second time with no query since the first: 46 + 1 for the axle gives 47.
    Named("cart").SetPosition(Vec2(46, 0));
    EXPECT_TRUE(bellAt({47, 1}));
    EXPECT_FALSE(bellAt({40, 1}));

    Named("post").SetPosition(Vec2(70, 0));
    // The axle keeps its local 1, 0 under its new parent. With the post at 80 and its top 5 up,
    // the bell is at 81, 5 + 1.
    Named("axle").SetParent(Named("top"), Keep::LocalPose);
    Named("post").SetPosition(Vec2(80, 0));
    EXPECT_TRUE(bellAt({81, 6}));
    EXPECT_FALSE(bellAt({47, 1}));
}

} // namespace
} // namespace kivra
