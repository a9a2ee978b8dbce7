/*
 * Puts a ContactLog on the objects to be watched, changes the scene, steps it and compares the
 * notes in their order. The log hears triggers and collisions alike. Taking its notes empties it,
 * so each check covers just the steps since the last one. Several tests watch both sides of a
 * pair, because each side is told separately.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+name" for each enter and "-name" for each exit.
class ContactLog final : public Component {
public:
    // Leaves the log empty for the next check.
    std::vector<std::string> Take() { return std::exchange(m_entries, {}); }

    int stays = 0;
    // Runs inside the physics callback, after the entry has been noted.
    Callback onEnter;

private:
    void OnTriggerEnter(Collider& other) override
    {
        m_entries.push_back("+" + other.Object().Name());
        if (onEnter)
            onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { m_entries.push_back("-" + other.Object().Name()); }
    // Noted like a trigger, so a log does not tell which kind of contact it was.
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(*collision.other); }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(*collision.other); }

    std::vector<std::string> m_entries;
};

class ContactsTest : public SceneTest {
protected:
    ContactsTest() { Physics::SetStepsPerFrame(true); }
    // Called before the first Step, so that the log also hears the contacts the scene starts with.
    static ContactLog& Watch(std::string_view name) { return *Named(name).Add<ContactLog>(); }
};

TEST_F(ContactsTest, AMovedTriggerWithoutABodyMeetsStillGroundAndTriggersOfLayersThatMeet)
{
    // None of these has a Body. The range lies in the same place as the ground and the magnet, but
    // its layer does not meet the shot's.
    Load(R"(children:
      shot: {layer: enemy-bullet, at: [0, 5], CircleCollider: {isTrigger: true}}
      ground: {layer: ground, BoxCollider: {}}
      magnet: {layer: player, BoxCollider: {isTrigger: true}}
      range: {layer: sensor, BoxCollider: {isTrigger: true}})");
    ContactLog& shot = Watch("shot");
    ContactLog& ground = Watch("ground");
    Step();
    EXPECT_THAT(shot.Take(), IsEmpty());

    Named("shot").SetPosition(Vec2(0, 0.9f));
    Step(4);
    EXPECT_THAT(shot.Take(), ElementsAre("+ground", "+magnet"));
    // The first of the four steps raises the enters, the other three a stay for each of two
    // colliders.
    EXPECT_EQ(shot.stays, 6);

    // The box's corner at 0.5, 0.5 is about 0.57 from the circle's centre, more than its radius of
    // 0.5.
    Named("shot").SetPosition(Vec2(0.9f, 0.9f));
    Step();
    EXPECT_THAT(shot.Take(), ElementsAre("-ground", "-magnet")) << "the bounds still overlap, the shapes do not";
    EXPECT_THAT(ground.Take(), ElementsAre("+magnet", "+shot", "-shot"));
}

TEST_F(ContactsTest, ScalingResizingAndReparentingRaiseNothing)
{
    Load(R"(children:
      zone: {BoxCollider: {size: [9, 9], isTrigger: true}}
      floor: {at: [0, -0.5], BoxCollider: {size: [9, 1]}}
      holder: {}
      walker: {Body: {}, BoxCollider: {offset: [0.2, 0.5]}}
      shapes:
        Body: {type: Kinematic}
        at: [3, 3]
        scale: 0
        BoxCollider: {}
        CircleCollider: {}
        CapsuleCollider: {}
        EdgeCollider: {}
        PolygonCollider: {points: [[0, 0], [1, 0], [0.2, 0.2], [0, 1]]})");
    ContactLog& zone = Watch("zone");
    ContactLog& floor = Watch("floor");
    Step(30);
    // The floor, the walker and the five colliders of "shapes", which count even at a scale of 0.
    EXPECT_EQ(zone.Take().size(), 7u);
    EXPECT_THAT(floor.Take(), ElementsAre("+zone", "+walker"));

    // Goes through tiny, mirrored and flat scales. The colliders change shape each time but stay
    // in the zone, so no exit or enter may come of it.
    for (const Vec2 scale : {Vec2(0.001f, 0.001f), Vec2(1, 1), Vec2(0, 1), Vec2(-1, 1), Vec2(0, 0), Vec2(1, -1)}) {
        Named("shapes").SetLocalScale(scale);
        // Mirrors the walker, which moves its box from 0.2 on one side to 0.2 on the other while
        // it stands on the floor.
        Named("walker").SetLocalScale(Named("walker").LocalScale() * Vec3(-1, 1, 1));
        Step();
    }
    The<BoxCollider>("walker").SetSize({2, 1});
    Named("walker").SetParent(Named("holder"));
    Step(5);
    EXPECT_THAT(zone.Take(), IsEmpty());
    EXPECT_THAT(floor.Take(), IsEmpty());
}

TEST_F(ContactsTest, GoingOffRaisesAnExitAndComingBackAFreshEnter)
{
    Load(R"(children:
      zone: {BoxCollider: {isTrigger: true}}
      bat: {Body: {gravityScale: 0}, children: {wing: {CircleCollider: {}}}})");
    ContactLog& zone = Watch("zone");
    Step();
    zone.Take();

    // Three ways to take the wing out: the collider itself, the object above it, and the body it
    // belongs to.
    const std::function<void(bool)> switches[] = {
        [](bool on) { The<Collider>("wing").SetEnabled(on); },
        [](bool on) { Named("bat").SetActive(on); },
        [](bool on) { The<Body>().SetSimulated(on); },
    };
    // Off and on again with no step between, which must not pass unnoticed.
    for (const auto& set : switches) {
        set(false);
        set(true);
        Step();
        EXPECT_THAT(zone.Take(), ElementsAre("-wing", "+wing"));
    }
    Named("bat").Destroy();
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("-wing"));
}

TEST_F(ContactsTest, AColliderSwitchedOffInItsCallbackMeetsNobodyElse)
{
    Load(R"(children:
      coin: {BoxCollider: {isTrigger: true}}
      first: {BoxCollider: {}}
      second: {BoxCollider: {}})");
    ContactLog& coin = Watch("coin");
    ContactLog& second = Watch("second");
    // Switches the coin off while the contacts of this step are still being told.
    coin.onEnter = [] { Named("coin").SetActive(false); };
    Step(2);
    // The exit follows because the enter had been told; the second box, in the same place, never
    // hears of the coin.
    EXPECT_THAT(coin.Take(), ElementsAre("+first", "-first"));
    EXPECT_THAT(second.Take(), IsEmpty());
}

TEST_F(ContactsTest, IgnoredPairsAndPassingLayersDoNotBlock)
{
    Load(R"(children:
      hero: {layer: player, BoxCollider: {size: [9, 1]}}
      crate: {layer: box, at: [-2, 1.1], Body: {}, BoxCollider: {}}
      monster: {layer: monster, at: [2, 1.1], Body: {}, BoxCollider: {}})");
    StepSeconds(1);
    EXPECT_LT(Named("monster").Position().y, -1);
    // The normal points to the side that asks: up for the crate on top, down for the hero beneath
    // it.
    const std::vector<Collision> contacts = The<Body>("crate").Contacts();
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_NEAR(contacts[0].normal.y, 1, 1e-3);
    EXPECT_NEAR(The<Collider>("hero").Contacts().at(0).normal.y, -1, 1e-3);

    // The two are touching already, so this has to end a contact that exists and not just prevent
    // new ones.
    Physics::Ignore(The<Collider>("crate"), Named("hero"));
    StepSeconds(1);
    EXPECT_LT(Named("crate").Position().y, -1);
}

TEST_F(ContactsTest, GrazingLayersTellOfTheirTouchWithoutPushingWhileOtherLayersStillBlock)
{
    // The layers are registered before the scene text names them. The wall's layer gets no such
    // rule.
    LayerMatrix::Graze(Layers::Register("test-shot"), Layers::Register("test-target"));
    Layers::Register("test-wall");
    Load(R"(children:
      target: {layer: test-target, Body: {type: Kinematic}, BoxCollider: {}}
      wall: {layer: test-wall, at: [5, 0], BoxCollider: {}}
      boulder: {layer: test-shot, at: [-3, 0], Body: {gravityScale: 0}, CircleCollider: {radius: 0.4}})");
    ContactLog& boulder = Watch("boulder");
    The<Body>("boulder").SetVelocity({4, 0});
    // 45 steps at a speed of 4 are 3 units, which puts the boulder right in the middle of the
    // target.
    Step(45);
    EXPECT_THAT(boulder.Take(), ElementsAre("+target"));
    EXPECT_EQ(The<Body>("boulder").Contacts().size(), 1u);
    // 2 units further on, it is well clear of the 0.9 at which the two shapes part.
    Step(30);
    EXPECT_THAT(boulder.Take(), ElementsAre("-target"));
    EXPECT_NEAR(The<Body>("boulder").Velocity().x, 4, 1e-4);
    EXPECT_NEAR(Named("boulder").Position().x, 2, 0.01f);
    EXPECT_EQ(Named("target").Position(), Vec3());

    Step(40);
    EXPECT_THAT(boulder.Take(), ElementsAre("+wall")) << "a layer that it does not graze blocks it";
    // The wall begins at 4.5 and the radius is 0.4. Unhindered, the boulder would be at about
    // 4.67.
    EXPECT_NEAR(Named("boulder").Position().x, 4.1f, 0.01f);
}

} // namespace
} // namespace kivra
