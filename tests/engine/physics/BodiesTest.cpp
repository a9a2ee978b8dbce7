/*
 * Steps small scenes and compares where bodies end up with what can be worked out by hand. Crates,
 * walkers and platforms have their origin at the surface they stand on or offer, so a resting
 * height is simply the height of the ground. The Strider component stands in for game code that
 * drives a body in fixed steps. Most scenes take one physics step per frame; the driving tests
 * also run with physics on its own beat. Tests that load scenes in a loop destroy each at once, so
 * that lookups by name or type find the new one.
 */
#include "engine/physics/Hinge.h"
#include "engine/physics/Physics.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

/// Walks at its pace in every fixed step, as a walker does, and may then set its velocity as other code does.
class Strider final : public Component {
public:
    // Makes the fields settable from scene text, as in "Strider: {pace: 5}".
    static void Describe(Schema<Strider>& schema)
    {
        schema.Base<Component>();
        FIELD(pace);
        FIELD(halts);
        FIELD(levels);
    }

    float pace = 0;
    /// Sets its horizontal speed to 0 after driving.
    bool halts = false;
    /// Sets its vertical speed to 0 after driving.
    bool levels = false;

private:
    // The order matters: the setters come after Drive, so that they have the last word on the
    // body's speed in this step.
    void OnFixedStep() override
    {
        const Ref<Body> body = Get<Body>();
        body->Drive(pace);
        if (halts)
            body->SetHorizontalSpeed(0);
        if (levels)
            body->SetVerticalSpeed(0);
    }
};
// Lets scene text make the component by its name.
REGISTER_COMPONENT(Strider);

class BodiesTest : public SceneTest {
protected:
    BodiesTest()
    {
        // Makes Step(3) three physics steps, which the sums below count on.
        Physics::SetStepsPerFrame(true);
        // The offset lifts the box so that its underside is at the object's position. Without
        // friction a crate keeps the horizontal speed it is given.
        Define("{define: test/crate, Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5], friction: 0}}");
    }
    static Vec2 At(std::string_view name) { return Named(name).Position(); }
};

TEST_F(BodiesTest, ABoxRunsOverTwoHundredTilesWithoutSnagging)
{
    // Every other cell below is missing, so that the floor is not one rectangle.
    std::string teeth;
    // 105 pairs make 210 cells, as wide as the full row above them.
    for (int i = 0; i < 105; ++i)
        teeth += "# ";
    Load(fmt::format(R"(children:
      ground: {{TileMap: {{rows: ["{}", "{}"]}}, TileCollider: {{}}}}
      crate: {{extends: test/crate, at: [1, 2]}})",
                     std::string(210, '#'), teeth));
    Body& crate = The<Body>();
    crate.SetHorizontalSpeed(10);
    for (int frame = 0; frame < 1200; ++frame) {
        Step();
        // Checked in each frame, as a snag that the crate gets over would not show in its final
        // position by much.
        ASSERT_NEAR(crate.Velocity().x, 10, 1e-3);
        ASSERT_NEAR(crate.Position().y, 2, 0.03);
    }
    // 1200 frames at 60 a second are 20 seconds, so a speed of 10 takes it from 1 to about 201.
    EXPECT_GT(crate.Position().x, 200);
}

TEST_F(BodiesTest, ImpulsesCountAtOnceForcesAndMovesForOneStep)
{
    Load("children: {crate: {extends: test/crate, Body: {mass: 4, gravityScale: 0}}}");
    Body& crate = The<Body>();
    crate.AddImpulse({8, 0});
    // 8 / 4 = 2, read before any step is taken.
    EXPECT_EQ(crate.Velocity(), Vec2(2, 0));
    crate.AddForce({240, 0});
    Step(3);
    // 240 / 4 for 1/60 of a second adds 1. Were the force kept for all three steps, the speed
    // would be 5.
    EXPECT_NEAR(crate.Velocity().x, 3, 1e-3);

    // The crate still has its speed of 3 here, so only the freeze can hold it.
    crate.freezePosition = true;
    const Vec2 frozenAt = At("crate");
    Step(3);
    EXPECT_EQ(At("crate"), frozenAt);

    crate.freezePosition = false;
    crate.type = BodyType::Kinematic;
    crate.MovePosition({30, 1});
    crate.MoveRotation(45);
    // One step reaches the target; the other two show that it does not run on past it.
    Step(3);
    EXPECT_LT(Distance(At("crate"), {30, 1}), 1e-3);
    EXPECT_NEAR(crate.Object().Rotation(), 45, 1e-2);
}

TEST_F(BodiesTest, ARiderStaysOnItsPlatformHoweverThatMoves)
{
    // The same way per frame, given as a change of pose, as a move for physics and as a velocity.
    // The last is per second, hence the 60.
    const std::function<void(Vec2)> moves[] = {
        [](Vec2 way) { Named("lift").Translate(way); },
        [](Vec2 way) { The<Body>("lift").MovePosition(At("lift") + way); },
        [](Vec2 way) { The<Body>("lift").SetVelocity(way * 60); },
    };
    for (const auto& move : moves) {
        // The lift's box hangs below its origin, so a crate that rests on it has the local
        // position 0.
        const Ref<SceneObject> lift = Load(R"(
          name: lift
          Body: {type: Kinematic}
          BoxCollider: {size: [2, 1], offset: [0, -0.5]}
          children: {crate: test/crate})");
        Step(10);
        for (int frame = 0; frame < 120; ++frame) {
            // Goes right all the time, and up and down by turns of 20 frames. The turn downwards
            // is where a crate would lose touch.
            move({0.1f, frame / 20 % 2 ? -0.1f : 0.1f});
            Step();
            ASSERT_LT(Named("crate").LocalPosition().Length(), 0.03) << frame;
            ASSERT_EQ(The<Body>("lift").Contacts().size(), 1u);
        }
        // 120 frames of 0.1 each.
        EXPECT_NEAR(At("crate").x, 12, 0.05);
        lift->DestroyNow();
    }
}

TEST_F(BodiesTest, ABodyThatDrivesItselfKeepsItsPaceAndStandsWhereItStops)
{
    // Friction takes 0.33 a step from a body at rest on the ground here, which physics steps at 60 and drives at 50.
    // What holds a body at rest on a slope is friction, which a pace of 0 does not add to: 0.4 holds it up to 21.8°.
    for (const bool perFrame : {true, false}) {
        Physics::SetStepsPerFrame(perFrame);
        // The tangent of 20° is 0.36, less than the friction of 0.4, and that of 30° is 0.58,
        // which is more. The slider has a Strider with a pace of 0, to show that this is no brake.
        const Ref<SceneObject> scene = Load(R"(children:
          floor: {at: [0, -1], BoxCollider: {size: [200, 2]}}
          slope: {at: [0, 20], rotation: 20, BoxCollider: {size: [20, 2], offset: [0, -1]}}
          steep: {at: [0, 60], rotation: 30, BoxCollider: {size: [20, 2], offset: [0, -1]}}
          lift: {at: [0, 40], Body: {type: Kinematic}, BoxCollider: {size: [60, 2], offset: [0, -1]},
                 children: {rider: {Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5]}, Strider: {}}}}
          walker: {Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5]}, Strider: {pace: 5}}
          stander: {at: [0, 20.3], Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5]}}
          slider: {at: [0, 60.3], Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5]}, Strider: {}}
          crate: {at: [-50, 0], Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5]}})");
        The<Body>("crate").SetHorizontalSpeed(5);
        The<Body>("lift").SetHorizontalSpeed(3);
        // Time for the bodies placed 0.3 above a slope to land and for the walker to reach its
        // pace, before their places are noted.
        StepSeconds(0.5f);
        const Vec2 walked = At("walker");
        const Vec2 stood = At("stander");
        const Vec2 slid = At("slider");
        // Local, because the lift itself goes 3 to the right in the second that follows.
        const Vec2 ridden = Named("lift/rider").LocalPosition();
        StepSeconds(1);
        EXPECT_NEAR(At("walker").x - walked.x, 5, 0.05) << perFrame;
        EXPECT_LT(Distance(At("stander"), stood), 0.01) << "friction holds it on a gentle slope";
        EXPECT_GT(Distance(At("slider"), slid), 0.1) << "a pace of 0 does not hold it on a steep one";
        EXPECT_LT(Distance(Named("lift/rider").LocalPosition(), ridden), 0.01) << "the lift carries it";
        EXPECT_NEAR(The<Body>("crate").Velocity().x, 0, 1e-3) << "what does not drive itself still slows to a stop";

        The<Strider>("lift/rider").pace = 2;
        StepSeconds(1);
        // Measured from before the lift's ride, in which the rider did not shift, so the second of
        // driving alone makes up the 2.
        EXPECT_NEAR(Named("lift/rider").LocalPosition().x - ridden.x, 2, 0.05) << "its pace is on the lift";
        scene->DestroyNow();
    }
}

TEST_F(BodiesTest, APaceEndsWithItsFixedStepOrWhenTheHorizontalSpeedIsSetButNotTheVerticalOne)
{
    for (const bool perFrame : {true, false}) {
        Physics::SetStepsPerFrame(perFrame);
        // The three differ only in what follows Drive: one sets its vertical speed, one its
        // horizontal speed, and one is switched off halfway.
        const Ref<SceneObject> scene = Load(R"(children:
          floor: {at: [0, -1], BoxCollider: {size: [200, 2]}}
          leveller: {Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5]}, Strider: {pace: 5, levels: true}}
          halter: {at: [20, 0], Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5]}, Strider: {pace: 5, halts: true}}
          quitter: {at: [40, 0], Body: {gravityScale: 5}, BoxCollider: {offset: [0, 0.5]}, Strider: {pace: 5}})");
        StepSeconds(0.5f);
        const Vec2 levelled = At("leveller");
        const Vec2 halted = At("halter");
        // From here on nobody calls Drive for this body, and its last pace must not linger.
        The<Strider>("quitter").SetEnabled(false);
        StepSeconds(1);
        EXPECT_NEAR(At("leveller").x - levelled.x, 5, 0.05) << perFrame;
        EXPECT_LT(Distance(At("halter"), halted), 0.01) << "friction brakes it from 0, not towards its pace";
        EXPECT_NEAR(The<Body>("quitter").Velocity().x, 0, 1e-3) << "it slows to a stop once it no longer drives";
        scene->DestroyNow();
    }
}

TEST_F(BodiesTest, GroundWithoutABodyHoldsWhatRestsOnItWhereverItIsPut)
{
    // Each change puts the floor's top 1 lower; the other floor stays and must keep holding its crate.
    const std::function<void(SceneObject&)> changes[] = {
        [](SceneObject& floor) {
            // The box reaches from 2 to 1 below the floor's origin, so its top goes from -1 to -2.
            floor.SetPosition({0, -1});
        },
        [](SceneObject& floor) {
            // Turned over, the box lies 1 to 2 above the origin: -4 + 2 = -2.
            floor.SetPosition({0, -4});
            floor.SetRotation(180);
        },
        [](SceneObject& floor) {
            // Doubles offset and height alike: the centre goes to -3 and the top to -3 + 1.
            floor.SetLocalScale({1, 2});
        },
        [](SceneObject& floor) {
            // Mirroring turns the offset over as the half turn does, and again the top is at -2.
            floor.SetPosition({0, -4});
            floor.SetLocalScale({-1, -1});
        },
        [](SceneObject& floor) { floor.SetParent(Named("stand"), Keep::LocalPose); },
        [](SceneObject& floor) {
            // The centre at -2.5 and half a height of 0.5 give -2.
            floor.Get<BoxCollider>()->SetOffset({0, -2.5f});
        },
    };
    for (const auto& change : changes) {
        const Ref<SceneObject> scene = Load(R"(children:
          stand: {at: [0, -1]}
          floor: {BoxCollider: {size: [4, 1], offset: [0, -1.5]}}
          still: {at: [10, 0], BoxCollider: {size: [4, 1], offset: [0, -1.5]}}
          crate: {extends: test/crate, at: [0, -1]}
          other: {extends: test/crate, at: [10, -1]})");
        // The crates come to rest first, so that the change has to reach a body that already lies
        // still.
        Step(30);
        ASSERT_NEAR(At("crate").y, -1, 0.03);
        change(Named("floor"));
        StepSeconds(1);
        EXPECT_NEAR(At("crate").y, -2, 0.03);
        EXPECT_NEAR(At("other").y, -1, 0.03);
        scene->DestroyNow();
    }
}

TEST_F(BodiesTest, OneWayGroundCatchesOnlyWhatHasClearedIt)
{
    // Both ledges have their top at 4: a tile of height 1 from 3 upwards, and a box centred on 3.8
    // with half a height of 0.2.
    for (const char* ledge :
         {"TileMap: {rows: ['####']}, TileCollider: {}", "BoxCollider: {size: [8, 0.4], offset: [0, 0.8]}"}) {
        // The fast jump gets above the ledge and lands on it at 4. The slow one does not clear it
        // and must fall back to the floor at 0.
        for (const auto& [speed, restsAt] : {std::pair(25.0f, 4.0f), std::pair(17.5f, 0.0f)}) {
            const Ref<SceneObject> scene = Load(fmt::format(R"(children:
              floor: {{at: [0, -0.5], BoxCollider: {{size: [9, 1]}}}}
              ledge: {{at: [0, 3], OneWayEffector: {{}}, {}}}
              jumper: {{at: [2, 0], Body: {{gravityScale: 5}}, CapsuleCollider: {{offset: [0, 1]}}}})",
                                                            ledge));
            The<Body>().SetVerticalSpeed(speed);
            StepSeconds(2);
            EXPECT_NEAR(At("jumper").y, restsAt, 0.05) << ledge;
            scene->DestroyNow();
        }
    }
}

TEST_F(BodiesTest, EffectorsPushFloatAndConvey)
{
    // The groups stand 20 apart, so that no field reaches the bodies of another. Only the stone is
    // on the layer that the blast's mask names.
    Load(R"(children:
      wind: {BoxCollider: {size: [9, 9], isTrigger: true}, AreaEffector: {forceMagnitude: 2, forceAngle: 180}}
      leaf: {Body: {gravityScale: 0}, BoxCollider: {}, CircleCollider: {}}
      stone: {layer: box, at: [20, 1], Body: {gravityScale: 0}, BoxCollider: {}}
      sheltered: {at: [20, -1], Body: {gravityScale: 0}, BoxCollider: {}}
      blast: {at: [20, 0], CircleCollider: {radius: 9, isTrigger: true}, PointEffector: {forceMagnitude: 2, colliderMask: box}}
      pool: {at: [40, 0], BoxCollider: {size: [9, 9], isTrigger: true}, BuoyancyEffector: {surfaceLevel: 1}}
      cork: {extends: test/crate, at: [38, -2]}
      anvil: {extends: test/crate, at: [42, 0], Body: {mass: 40}}
      belt: {at: [60, -0.5], BoxCollider: {size: [30, 1]}, SurfaceEffector: {speed: 3}}
      parcel: {extends: test/crate, at: [60, 0]})");
    // A push of 2 adds 2/60 in a step, and a speed of 2 takes 60 of them. The one step more is the
    // first, in which nothing is pushed yet.
    Step(61);
    EXPECT_NEAR(The<Body>("leaf").Velocity().x, -2, 0.01) << "once for the body, not for each collider";
    EXPECT_NEAR(The<Body>("stone").Velocity().y, 2, 0.01);
    EXPECT_EQ(The<Body>("sheltered").Velocity(), Vec2());
    EXPECT_NEAR(At("parcel").x, 63, 0.06);
    StepSeconds(3);
    // Its box then reaches from 0.5 to 1.5, half of it under the surface at 1. The anvil has the
    // same size at a mass of 40 and sinks out of the pool.
    EXPECT_NEAR(At("cork").y, 0.5, 0.05);
    EXPECT_LT(At("anvil").y, -5);
}

TEST_F(BodiesTest, AFieldThatComesOrGoesWhileRunningPushesFromTheNextStep)
{
    const char* const wind =
        "{BoxCollider: {size: [9, 9], isTrigger: true}, AreaEffector: {forceMagnitude: 2, forceAngle: 180}}";
    Load(fmt::format("children: {{wind: {}, leaf: {{Body: {{gravityScale: 0}}, BoxCollider: {{}}}}}}", wind));
    Body& leaf = The<Body>("leaf");
    Step(30);
    const float pushed = leaf.Velocity().x;
    EXPECT_NEAR(pushed, -1, 0.05);
    Named("wind").DestroyNow();
    Step(30);
    // Exactly equal, so not even one push came after the field had gone.
    EXPECT_EQ(leaf.Velocity().x, pushed) << "the only field has gone";
    // Adds to the running scene, so the leaf and the reference to it live on.
    Load(fmt::format("children: {{gust: {}}}", wind));
    Step(30);
    EXPECT_NEAR(leaf.Velocity().x, pushed - 1, 0.05) << "a field made later pushes as the first did";
}

TEST_F(BodiesTest, AHingeHoldsItsPlaceAndItsLimits)
{
    Load(R"(children:
      lever: {rotation: 320, Body: {freezeRotation: false, gravityScale: 0}, Hinge: {}, BoxCollider: {size: [0.2, 2], offset: [0, 1]}})");
    // The limits count from the angle at the start and against the object's rotation: -80 is
    // reached at 320 + 80 = 400. They are given with the larger one first.
    The<Hinge>().SetLimits(0, -80);
    for (const auto& [push, stop] : {std::pair(-20.0f, 400.0f), std::pair(20.0f, 320.0f)}) {
        // A force lasts for one step, so it is given anew in each frame.
        for (int frame = 0; frame < 90; ++frame) {
            The<Body>().AddForce({push, 0});
            Step();
        }
        // The rotation goes on past 360 and does not wrap round to 40.
        EXPECT_NEAR(Named("lever").Rotation(), stop, 3);
        EXPECT_LT(At("lever").Length(), 0.02);
    }
}

} // namespace
} // namespace kivra
