#include "device/desktop/Desktop.h"
#include "engine/ui/Touches.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"
#include "game/core/overlays/SceneTransition.h"
#include "tests/support/GameTest.h"

#include <deque>
#include <fmt/ranges.h>
#include <random>

namespace kivra {
namespace {

struct NamedKey {
    Key key;
    const char* name;
};
constexpr std::array<NamedKey, 10> kKeys{{{Key::Left, "Left"},
                                          {Key::Right, "Right"},
                                          {Key::Up, "Up"},
                                          {Key::Down, "Down"},
                                          {Key::Space, "Space"},
                                          {Key::S, "S"},
                                          {Key::A, "A"},
                                          {Key::D, "D"},
                                          {Key::Escape, "Escape"},
                                          {Key::Return, "Return"}}};
/// The beginnings of the stand-ins' call names; the empty one fails them all.
constexpr std::array kServices{"",           "Mediation.",   "AppOpen.",       "RemoteValues.", "Store.",
                               "Analytics.", "Attribution.", "Notifications.", "Push.",         "Platform."};
/// Names of what usually leads out of a popup, tried first when the game seems stuck.
constexpr std::array kWayOut{"close", "back", "exit", "skip", "claim", "continue", "accept", "home", "next", "later"};

/// Game seconds without a sign of life before the abuser only looks for a way out, and then before it gives up.
constexpr float kPatience = 20;
constexpr float kRescue = 40;
/// Game seconds per case in CI, and the cases, each with a seed of its own: eight hours and a third in all.
constexpr float kSecondsPerCase = 150;
constexpr int kCases = 200;
/// Game seconds from one level to the next, so that a case plays a good part of the campaign in CI.
constexpr float kRoundSeconds = 8;
/// How many of the latest acts a failure lists.
constexpr size_t kActsKept = 80;

float SecondsPerCase()
{
    const char* text = std::getenv("KIVRA_ABUSE_SECONDS");
    return text ? std::stof(text) : kSecondsPerCase;
}

int FirstSeed()
{
    const char* text = std::getenv("KIVRA_ABUSE_SEED");
    return text ? std::stoi(text) : 1;
}

struct Round {
    int world;
    int level;
    PlayMode mode;
};

std::vector<Round> EveryLevel()
{
    std::vector<Round> rounds;
    const auto& worlds = Assets::Get<GameConfigObject>("config/game")->worlds;
    for (int world = 0; world < std::ssize(worlds); ++world) {
        for (int level = 0; level < std::ssize(worlds[world].levels); ++level) {
            rounds.push_back({world, level, PlayMode::Normal});
            if (worlds[world].levels[level].levelPath.find("boss") != std::string::npos)
                rounds.push_back({world, level, PlayMode::Boss});
        }
    }
    return rounds;
}

/// Random keys and taps on whatever is on screen, over every level and the home screen, with restarts, pauses and
/// failing services at random moments. Fails on any fault, and when the game shows no sign of life (controls on,
/// mask open, time running, no popup) for long despite taps aimed at a way out. KIVRA_ABUSE_SECONDS sets the game
/// seconds of each case, KIVRA_ABUSE_SEED the first seed, and KIVRA_ABUSE_SHOT a PNG file for the stuck screen.
class AbuseTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    AbuseTest() : m_seed(FirstSeed() + GetParam()), m_random(m_seed), m_rounds(EveryLevel())
    {
        // Each case starts elsewhere in the campaign, so that together they play it all.
        m_nextRound = static_cast<int>((GetParam() * m_rounds.size()) / kCases);
        if (m_seed % 2 == 1)
            Preferences::DeleteAll();
    }

    /// Returns a description of what went wrong, or an empty text.
    std::string Abuse(float seconds)
    {
        try {
            return Run(seconds);
        } catch (const std::exception& error) {
            return Report(error.what());
        }
    }

private:
    std::string Run(float seconds)
    {
        Boot();
        float sickSince = Covered();
        while (Covered() < seconds) {
            if (Alive())
                sickSince = Covered();
            const float sick = Covered() - sickSince;
            if (sick > kPatience + kRescue && std::getenv("KIVRA_ABUSE_SHOT"))
                Shot(std::getenv("KIVRA_ABUSE_SHOT"));
            if (sick > kPatience + kRescue)
                return Report(fmt::format("no sign of life for {:.0f} s: {}", sick, Symptom()));
            if (sick > kPatience)
                Rescue();
            else if (Covered() >= m_nextRoundAt && Alive())
                PlayNext();
            else
                Act();
            if (Faults::Count() > 0)
                return Report(Faults::Messages().front());
        }
        fmt::print("seed {}: {:.0f} game seconds, {} rounds, {} restarts\n", m_seed, Covered(), m_roundsPlayed,
                   m_restarts);
        return {};
    }

    float Covered() const { return m_earlier + Clock::RealTime(); }
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    bool Alive() const
    {
        const std::optional<SceneType> root = GetDriver().ReadyRoot();
        const Ref<SceneTransition> mask = World::Find<SceneTransition>();
        return root && !(mask && mask->IsClose()) && Touches::Enabled() && Clock::TimeScale() > 0 &&
               GetDriver().State()["popups"].Items().empty() && (root == SceneType::Home || GetDriver().InputLive());
    }

    std::string Symptom() const
    {
        std::vector<std::string> targets;
        for (const Ref<TouchTarget>& target : ReachableTargets())
            targets.push_back(target->Object().Name());
        return fmt::format("{} mask {} touches {} targets [{}]", ToJson(GetDriver().State()),
                           World::Find<SceneTransition>() && World::Find<SceneTransition>()->IsClose() ? "closed"
                                                                                                       : "open",
                           Touches::Enabled() ? "on" : "off", fmt::join(targets, ", "));
    }

    std::string Report(std::string_view fault) const
    {
        return fmt::format("seed {} at {:.1f} s: {}\nlast acts:\n  {}", m_seed, Covered(), fault,
                           fmt::join(m_acts, "\n  "));
    }

    void Note(std::string act)
    {
        m_acts.push_back(fmt::format("{:.2f} {}", Covered(), std::move(act)));
        if (m_acts.size() > kActsKept)
            m_acts.pop_front();
    }

    void TapSomething(bool wayOutFirst)
    {
        std::vector<Ref<TouchTarget>> targets = ReachableTargets();
        if (wayOutFirst) {
            std::vector<Ref<TouchTarget>> exits;
            for (const Ref<TouchTarget>& target : targets)
                if (std::ranges::any_of(kWayOut, [&](const char* word) {
                        return target->Object().Name().find(word) != std::string::npos;
                    }))
                    exits.push_back(target);
            if (!exits.empty() && Uniform(0, 2) > 0)
                targets = exits;
        }
        if (targets.empty())
            return Step(Uniform(1, 10));
        const SceneObject& target = targets[Uniform(0, static_cast<int>(targets.size()) - 1)]->Object();
        Note("tap " + target.Name());
        Tap(target);
    }

    void Rescue()
    {
        if (!std::exchange(m_rescuing, true)) {
            // As a player would, it lets go of the keys and finds a network.
            Note("looking for a way out");
            for (const NamedKey& key : kKeys)
                Release(key.key);
            Desktop::Get().platform.reachable = true;
        }
        if (Uniform(0, 9) == 0) {
            Note("key Escape");
            Press(Key::Escape);
        } else if (const Ref<TouchTarget> pointed = PointedAt(); pointed && Uniform(0, 1) == 0) {
            Note("tap what the hand points at: " + pointed->Object().Name());
            Tap(pointed->Object());
        } else {
            TapSomething(true);
        }
        Step(Uniform(5, 30));
    }

    void Act()
    {
        m_rescuing = false;
        const int dice = Uniform(0, 999);
        if (dice < 350) {
            const NamedKey& key = kKeys[Uniform(0, kKeys.size() - 1)];
            const bool down = !Input::IsHeld(key.key);
            Note(fmt::format("key {} {}", key.name, down ? "down" : "up"));
            Input::SetKey(key.key, down);
        } else if (dice < 650) {
            TapSomething(false);
        } else if (dice < 700) {
            const Vec2 point(Uniform(0, Screen::Width()), Uniform(0, Screen::Height()));
            Note(fmt::format("tap at {} {}", point.x, point.y));
            Input::PressFinger(1, point);
            Input::ReleaseFinger(1);
        } else if (dice < 730) {
            BreakAService();
        } else if (dice < 745) {
            const int frames = Uniform(1, 120);
            Note(fmt::format("in the background for {} frames", frames));
            World::Current().SetApplicationPaused(true);
            Step(frames);
            World::Current().SetApplicationPaused(false);
        } else if (dice < 765) {
            GoHomeNow();
        } else if (dice < 768) {
            RestartNow();
        } else if (dice < 775) {
            const int seconds = Uniform(60, 3 * 86400);
            Note(fmt::format("clock on {} s", seconds));
            Clock::AdvanceNow(seconds);
        }
        Step(Uniform(1, 20));
    }

    void BreakAService()
    {
        Script& script = Desktop::Get().script;
        const std::string prefix = kServices[Uniform(0, kServices.size() - 1)];
        switch (Uniform(0, 4)) {
        case 0:
            Note(fmt::format("'{}' fails for good", prefix));
            return script.Fail(prefix);
        case 1:
            Note(fmt::format("'{}' fails twice", prefix));
            return script.Fail(prefix, 2);
        case 2:
            Note(fmt::format("'{}' is canceled", prefix));
            return script.EndWith(prefix, {Outcome::Status::Canceled, "canceled"}, 3);
        case 3:
            Note(fmt::format("'{}' works again", prefix));
            return script.EndWith(prefix, {});
        default:
            Desktop::Get().platform.reachable = !Desktop::Get().platform.reachable;
            Note(fmt::format("network {}", Desktop::Get().platform.reachable ? "back" : "gone"));
        }
    }

    void PlayNext()
    {
        // Only where a player could choose another level: on a screen that nothing covers.
        if (!Alive())
            return;
        const Round round = m_rounds[m_nextRound++ % m_rounds.size()];
        Note(fmt::format("play {} {}{}", round.world, round.level, round.mode == PlayMode::Boss ? " boss" : ""));
        MainController::PlayGame(round.world, round.level, round.mode);
        ++m_roundsPlayed;
        m_nextRoundAt = Covered() + kRoundSeconds;
        Step(Uniform(1, 20));
    }

    void GoHomeNow()
    {
        if (!Alive() || GetDriver().ReadyRoot() != SceneType::Game)
            return;
        Note("home");
        MainController::DoSceneTrasition(false, [] { MainController::OpenScene(SceneType::Home); });
    }

    void RestartNow()
    {
        Note("restart");
        m_earlier = Covered();
        Quit();
        if (Uniform(0, 2) == 0) {
            const std::string prefix = kServices[Uniform(0, kServices.size() - 1)];
            Note(fmt::format("'{}' fails from the start", prefix));
            Desktop::Get().script.Fail(prefix);
        }
        Boot();
        ++m_restarts;
    }

    const int m_seed;
    std::mt19937 m_random;
    const std::vector<Round> m_rounds;
    int m_nextRound = 0;
    std::deque<std::string> m_acts;
    float m_earlier = 0;
    float m_nextRoundAt = kRoundSeconds;
    bool m_rescuing = false;
    int m_roundsPlayed = 0;
    int m_restarts = 0;
};

TEST_P(AbuseTest, SurvivesRandomKeysTapsRestartsAndFailingServices)
{
    const std::string fault = Abuse(SecondsPerCase());
    EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, AbuseTest, testing::Range(0, kCases));

} // namespace
} // namespace kivra
