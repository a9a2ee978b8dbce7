/*
 * Checks the order in which a Timeline sends signals and applies keys across three tracks when it
 * runs fast, pauses, is muted or jumps in time. Prompter records each word it receives and pauses
 * the timeline from inside the call, so the recorded string shows exactly where playback stopped.
 */
#include "engine/animation/Timeline.h"

#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

/// Notes the signals that it gets, and pauses at "ask".
class Prompter final : public Component {
public:
    static void Describe(Schema<Prompter>& schema) { MESSAGE(Say); }

    void Say(const std::string& word)
    {
        heard += word;
        if (word == "ask")
            Get<Timeline>()->Pause();
    }

    std::string heard;
};
REGISTER_COMPONENT(Prompter);

class TimelineTest : public SceneTest {
protected:
    Ref<SceneObject> m_scene = Load(R"yaml(
Prompter: {}
Timeline:
  tracks:
    - signals: [{at: 0, call: Say(a)}, {at: 1, call: Say(ask)}, {at: 3, call: Say(z)}]
    - {keys: {./actor x: {0: 0, 2: 4}}, signals: [{at: 1, call: Say(b)}]}
    - {group: gift, keys: {./actor y: {0.5: 7}}, signals: [{at: 0.5, call: Say(g)}, {at: 2, call: Say(h)}]}
children: {actor: {}}
)yaml");
    // Members are initialised in order of declaration, so the scene is loaded before these
    // references look into it.
    Timeline& m_timeline = The<Timeline>();
    const std::string& m_heard = The<Prompter>().heard;
};

TEST_F(TimelineTest, FastPlayFiresEverySignalAndStopsWhereAHandlerPauses)
{
    // One frame now spans over 16 seconds, more than the whole timeline. Playback still stops at 1
    // second, where x is 2, and leaves b waiting although it has the same time as "ask".
    m_timeline.speed = 1000;
    m_timeline.Play();
    Step(3);
    EXPECT_EQ(m_heard, "agask");
    EXPECT_EQ(Named("actor").Position().x, 2);

    m_timeline.Resume();
    Step(3);
    EXPECT_EQ(m_heard, "agaskbhz");
    EXPECT_FALSE(m_timeline.IsStarted());
    EXPECT_EQ(Named("actor").Position().x, 4);
}

TEST_F(TimelineTest, UnmutingNeitherStartsItNorRepeatsASignal)
{
    m_timeline.SetGroupMuted("gift", true);
    m_timeline.Resume();
    Step(5);
    EXPECT_EQ(m_heard, "");

    m_timeline.Play();
    StepSeconds(1.5f);
    EXPECT_EQ(Named("actor").Position().y, 0);
    // The signal g at 0.5 has already been passed and is not made up for, while h at 2 still fires
    // and the key sets y to 7.
    m_timeline.SetGroupMuted("gift", false);
    m_timeline.Resume();
    StepSeconds(3);
    EXPECT_EQ(m_heard, "aaskbhz");
    EXPECT_EQ(Named("actor").Position().y, 7);
}

TEST_F(TimelineTest, SettingTheTimeSkipsSignalsButNotKeys)
{
    // Play goes on from the time that was set, so only the signal at 3 seconds is left.
    m_timeline.SetTime(2.9f);
    m_timeline.Play();
    StepSeconds(0.5f);
    EXPECT_EQ(m_heard, "z");
    EXPECT_EQ(Named("actor").Position().XY(), Vec2(4, 7));
}

} // namespace
} // namespace kivra
