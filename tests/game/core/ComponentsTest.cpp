/*
 * Checks small helper components, most of them on scenes written as YAML: a contact relay, a host
 * for routines, timed removal, a repeating camera shake and several sizers. Scenes are loaded
 * first, then changed through the components found in them, and the clock is stepped to let
 * physics and timers act. Several tests also look at what must not happen, such as a lost target
 * stopping the relay or a finished routine leaving something behind.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/core/components/ContinuousImpulse.h"
#include "game/core/components/CoroutineHelper.h"
#include "game/core/components/Sizers.h"
#include "game/core/components/Trigger2DHelper.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

/// Notes the contacts that are relayed to it.
class ContactLog final : public Component {
public:
    static void Describe(Schema<ContactLog>& schema)
    {
        MESSAGE(Entered);
        MESSAGE(Left);
        MESSAGE(Struck);
    }

    // The three handlers take different arguments: the collider alone, data that also names the
    // sender, and the full collision. This lets one log cover each form the relay can deliver.
    void Entered(Collider& other) { lines.push_back("in " + other.Object().Name()); }
    void Left(const CollisionData& it) { lines.push_back(it.Other()->Object().Name() + " left " + it.sender->Name()); }
    void Struck(const Collision& it) { lines.push_back("struck by " + it.other->Object().Name()); }

    std::vector<std::string> lines;
};
REGISTER_COMPONENT(ContactLog);

using ComponentsTest = SceneTest;

TEST_F(ComponentsTest, TheRelayForwardsItsLayersPastLostTargetsAndMissingReceivers)
{
    // The ball falls through the zone onto the floor. The rat sits inside the zone but on another
    // layer, so it must not appear. Of the four enter entries, the first three have a destroyed
    // target, no target and an unknown method; the fourth must still be called.
    Load(R"(
ContactLog: {}
children:
  lost: {}
  ball: {layer: player, at: [0, 5], Body: {}, CircleCollider: {}}
  rat: {layer: monster, at: [3, 3], CircleCollider: {}}
  zone:
    at: [0, 3]
    BoxCollider: {isTrigger: true, size: [8, 1]}
    Trigger2DHelper:
      m_layerMask: player
      m_onTriggerEnter2D: [{targetObject: ../lost, method: Entered}, {}, {targetObject: .., method: Unheard},
                           {targetObject: .., method: Entered}]
      m_onTriggerExit2D: [{sender: ., targetObject: .., method: Left}]
  floor: {BoxCollider: {}, Trigger2DHelper: {m_onCollisionEnter2D: [{targetObject: .., method: Struck}]}}
)");
    // Destroyed after loading, so the relay already refers to an object that is gone when the ball
    // arrives.
    Named("lost").DestroyNow();
    const Log::Capture log;
    StepSeconds(2);
    EXPECT_THAT(The<ContactLog>().lines, ElementsAre("in ball", "ball left zone", "struck by ball"));
    EXPECT_TRUE(log.Contains("'Unheard' has no receiver"));
}

// Takes the pointer by value, so the suspended routine owns a share of the counter until its frame
// is freed.
Routine CountLater(std::shared_ptr<int> count)
{
    co_await Seconds(0.5f);
    ++*count;
}

TEST_F(ComponentsTest, HostedRoutinesOutliveTheSceneAndLeaveNothingBehind)
{
    const auto count = std::make_shared<int>();
    CoroutineHelper::NewCoroutine(CountLater(count));
    CoroutineHelper::NewCoroutine(CountLater(count));
    World::Current().ClearScene();
    StepSeconds(1);
    EXPECT_EQ(*count, 2);
    // Being the sole owner again proves that both routine frames have been released, not just that
    // they ran to their end.
    EXPECT_EQ(count.use_count(), 1);
    EXPECT_EQ(Named("corountine").ComponentCount(), 1);
}

TEST_F(ComponentsTest, DestroySelfGoesAfterThreeSecondsOrWhenSwitchedOff)
{
    const Ref<SceneObject> timed = Load("DestroySelf: {}"), hidden = Load("DestroySelf: {}");
    StepSeconds(2.8f);
    // Switching off removes the object by the next step, well ahead of its time, while the other
    // one lasts until about 3 seconds.
    hidden->SetActive(false);
    Step();
    EXPECT_TRUE(timed && !hidden);
    StepSeconds(0.4f);
    EXPECT_FALSE(timed);
}

TEST_F(ComponentsTest, ASecondShakeRestartsTheTimer)
{
    Load("ContinuousImpulse: {}");
    ContinuousImpulse& shake = The<ContinuousImpulse>();
    shake.Active(true, 1);
    StepSeconds(0.8f);
    // The first shake would end at 1.0 seconds. Started again at 0.8 for 2 seconds, it runs to
    // 2.8, so at 2.7 the camera must still be moving, and the last impulse falls close to that
    // time.
    shake.Active(true, 2);
    StepSeconds(1.9f);
    EXPECT_NE(Impulses::Offset(), Vec2());
    StepSeconds(1);
    EXPECT_NEAR(shake.LastEventTime, 2.7f, 0.15f);
}

TEST_F(ComponentsTest, SizersFitPicturesTextAndTheSafeArea)
{
    Load(R"(
Canvas: {}
children:
  icon: {UiRect: {}, Image: {picture: art/effects/hero#bar-frame}, NativeSizeImage: {fixedSize: [240, 100]}}
  blank: {UiRect: {size: 5}, Image: {}, NativeSizeImage: {fixedSize: 100}}
  text: {UiRect: {}, Label: {text: Hello}, TrimAbleTextUI: {}}
  panel: {at: [30, 7], UiRect: {anchor: Fill, size: [-60, -10]}, SafeAreaHelper: {}}
)");
    The<NativeSizeImage>("icon").SetNativeSizeWithFixedSize();
    The<NativeSizeImage>("blank").SetNativeSizeWithFixedSize();
    The<TrimAbleTextUI>().AdjustSizeToText();
    Step();
    // The icon ends up inside its 240 by 100 limit, with the height deciding. The blank has no
    // picture and keeps its size of 5. The panel loses its sideways offset and inset but keeps the
    // vertical ones.
    EXPECT_EQ(The<UiRect>("icon").Size(), Vec2(120, 100));
    EXPECT_EQ(The<UiRect>("blank").Size(), Vec2(5, 5));
    EXPECT_EQ(The<UiRect>("text").Size(), The<Label>().PreferredSize());
    EXPECT_EQ(The<UiRect>("panel").AnchoredPosition(), Vec2(0, 7));
    EXPECT_EQ(The<UiRect>("panel").ExtraSize(), Vec2(0, -10));
}

} // namespace
} // namespace kivra
