/*
 * Plays each boss of the table through its arena, from the hero's entry over the introduction card
 * and the health phases to the goal. OpenArena finds the boss and subscribes to its skeleton,
 * which fills seen and lastSkillAt while the other helpers step the game. Enter has to follow
 * OpenArena, and ExpectIntro has to follow Enter at once, because it times the card from its own
 * start. SparUntil is the motor of the fight: WoundTo and the tests hand it conditions that it
 * tests once per turn.
 */
#include "game/bosses/KVObjectBoss.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

using Names = std::vector<std::string>;

// WoundTo brings the boss down to hpShare of its full health, and each listed animation must then
// start at least once before the next phase. Their order is not checked, and a share of 1 means
// that no damage is dealt.
struct Phase {
    float hpShare;
    Names animations;
};

struct Fight {
    /// As the configuration names it.
    std::string name;
    CutsceneBossType card;
    /// Seconds from the hero's entry to the card, to which these animations add their lengths.
    float toCard;
    // With toCard 1 and {"xuat_hien"}, the card is due one second plus the length of that
    // animation after the entry.
    Names playedBeforeCard;
    float cardToFight;
    std::vector<Phase> phases;
};

// clang-format off
const Fight kFights[] = {
    {"bossGoldHorn", CutsceneBossType::Goldhorn, 1, {"xuat_hien"}, 3.5f,
     {{1, {"run", "skill1", "skill2"}},
      {0.4f, {"run", "skill1", "skill3_1_ready_at", "skill3_2_up", "skill3_3_down", "skill3_4_at_end", "skill4", "skill4_2"}}}},
    {"bossBoneLord", CutsceneBossType::Lord, 1, {"xuathien"}, 4,
     {{1, {"skill_1", "skill_2_1", "skill_2_2", "skill_2_3", "skill_3", "run"}},
      {0.4f, {"skill_1", "skill_2_1", "skill_2_2", "skill_2_3", "skill_3", "run"}}}},
    {"bossGiantGolem", CutsceneBossType::GiantGolem, 0.7f, {"appear"}, 4,
     {{1, {"skill_1_1", "skill_1_2", "skill_1_3_L", "skill_1_4", "skill_2", "stun"}},
      {0.4f, {"skill_1_1", "skill_3_ready", "skill_3_at_L", "skill_3_at_R", "skill_4", "stun"}}}},
    {"bossStormQueen", CutsceneBossType::StormQueen, 3, {}, 4,
     {{1, {"skill_1_1", "skill_1_2", "skill_1_3", "skill_2"}},
      {0.4f, {"stun", "skill_1_1", "skill_1_2", "skill_1_3", "skill_3"}}}},
    {"bossScarecrow", CutsceneBossType::Scarecrow, 2, {"idle"}, 4, {{1, {"dash", "attack", "skill_1"}}}},
    {"bossJungleGuardian", CutsceneBossType::JungleGuardian, 1, {"xuat_hien"}, 3.5f,
     {{1, {"skill_1", "skill_2"}},
      {0.4f, {"skill_1", "skill_2", "skill_3"}}}},
    {"bossSoulKeeper", CutsceneBossType::SoulKeeper, 1, {"xuathien"}, 3.5f,
     {{1, {"skill3", "skill2", "stun"}},
      {0.6f, {"skill1", "skill4", "skill3", "skill2", "stun"}},
      {0.2f, {"skill1", "skill4", "skill3", "skill2", "stun"}}}},
    {"bossKratos", CutsceneBossType::Kratos, 2, {}, 2.9f,
     {{1, {"run", "rival_thrust", "rival_cut", "rival_smash"}},
      {0.4f, {"rival_rise", "rival_thrust", "jump", "rival_air", "rival_cut", "rival_smash"}}}},
    {"bossKivra", CutsceneBossType::Kivra, 2, {"idle"}, 5,
     {{1, {"attack1", "run", "attack3", "idle2"}},
      {0.3f, {"attack1", "run", "attack3"}}}},
};
// clang-format on

void PrintTo(const Fight& fight, std::ostream* out)
{
    *out << fight.name;
}

/// Each boss in its shipped arena, against a hero who cannot die.
class BossFightsTest : public GameTest, public testing::WithParamInterface<Fight> {
protected:
    static constexpr float kTimingSlack = 0.15f;
    static constexpr Rect kRoom{{12, 3.5f}, {34, 18}};

    // A trial is opened as world -1 with the boss's index in bossLevels. In the campaign the level
    // is found by its path, which has to end with the boss's configured name.
    void OpenArena(PlayMode mode)
    {
        GoHome();
        const GameConfigObject& config = *ConfigLoader::config;
        const auto trial = std::ranges::find(config.bossLevels, GetParam().name, &BossConfig::bossName);
        if (mode == PlayMode::Boss)
            Play(-1, static_cast<int>(trial - config.bossLevels.begin()), mode);
        for (int world = 0; world < std::ssize(config.worlds) && mode == PlayMode::Normal; ++world)
            for (int level = 0; level < std::ssize(config.worlds[world].levels); ++level)
                if (config.worlds[world].levels[level].levelPath.ends_with(GetParam().name))
                    Play(world, level);
        boss = World::Find<KVObjectBoss>();
        // Idling and being hit are not skills: if they were noted, a boss that merely stands there
        // or takes damage would keep renewing lastSkillAt and never look stalled.
        boss->skeleton->started.Add([this](const TrackEntry& entry) {
            if (entry.Is("idle") || entry.Is("hit"))
                return;
            seen.insert(entry.Name());
            lastSkillAt = Clock::Time();
        });
    }

    void Enter()
    {
        // The count is taken before the key goes down, so an appearance recorded in an earlier
        // fight cannot pass for this one.
        const int before = Journal::Count("bossAppearEvent");
        Hold(Key::Right);
        ASSERT_TRUE(StepUntil([&] { return Journal::Count("bossAppearEvent") > before; }));
        Release(Key::Right);
    }

    void StartFight()
    {
        OpenArena(PlayMode::Normal);
        Enter();
        ASSERT_TRUE(StepUntil([&] { return boss->canAttacked; }, 20));
    }

    // Checks two spans one after the other, from the entry to the card and from the card to the
    // moment the boss can be attacked. Input has to be off at the first point and on again at the
    // second.
    void ExpectIntro()
    {
        const Fight& fight = GetParam();
        float toCard = fight.toCard;
        for (const std::string& animation : fight.playedBeforeCard)
            toCard += boss->skeleton->Length(animation);
        Entity listener;
        std::optional<CutsceneBossType> card;
        GameController::displayCutsceneBossEvent.Add(listener, [&](CutsceneBossType type) { card = type; });

        const float entered = Clock::Time();
        // A hit during the introduction must cost nothing, which the full HpRatio at the end
        // confirms.
        Hit(*boss, 50);
        ASSERT_TRUE(StepUntil([&] { return card.has_value(); }));
        EXPECT_EQ(card, fight.card);
        EXPECT_NEAR(Clock::Time() - entered, toCard, kTimingSlack);
        EXPECT_FALSE(Do("state")["input"].AsBool());

        const float shown = Clock::Time();
        ASSERT_TRUE(StepUntil([&] { return boss->canAttacked; }));
        EXPECT_NEAR(Clock::Time() - shown, fight.cardToFight, kTimingSlack);
        EXPECT_TRUE(Do("state")["input"].AsBool());
        EXPECT_EQ(boss->HpRatio(), 1);
    }

    static void Hit(const Component& target, int damage)
    {
        target.Object().Send("OnHit", DamageDealerInfo{.damage = damage, .attacker = Hero()});
    }

    /// The hero runs and jumps about, and every few seconds what the boss has summoned is slain.
    [[nodiscard]] bool SparUntil(const std::function<bool()>& condition, float seconds = 120)
    {
        // The condition is tested before each turn of 20 frames and once more after the loop, so a
        // condition that deals damage, as in WoundTo, strikes once per turn and one last time at
        // the end.
        const float deadline = Clock::RealTime() + seconds;
        for (int turn = 1; !condition() && Clock::RealTime() < deadline; ++turn) {
            const int move = m_moves.Range(0, 4);
            Input::SetKey(Key::Left, move == 0);
            Input::SetKey(Key::Right, move == 1);
            Input::SetKey(Key::Space, m_moves.Range(0, 4) == 0);
            // Refilling the health every turn is what keeps the hero alive, as nothing else here
            // shields him from the boss.
            KVGameController::UpdatePlayerHp(KVGameModel::max_hp);
            if (turn % 12 == 0)
                for (const auto& monster : World::FindAll<KVObjectMonster>())
                    Hit(*monster, CeilToInt(monster->currentHP()));
            Step(20);
        }
        // The keys are let go on a timeout too, so that no held key carries over into the caller's
        // next step.
        for (const Key key : {Key::Left, Key::Right, Key::Space})
            Release(key);
        return condition();
    }

    /// A shield may take some of the hits.
    void WoundTo(float share)
    {
        // The condition itself strikes. With maxHP 1000, 700 left and a share of 0.4, it deals
        // 300; if a shield takes that, the next turn tries again. Rounding up keeps a fraction of
        // a point from being left over, and a boss that is gone counts as wounded enough.
        ASSERT_TRUE(SparUntil([&] {
            if (boss && boss->HpRatio() > share)
                Hit(*boss, CeilToInt(boss->currentHP() - boss->maxHP * share));
            return !boss || boss->HpRatio() <= share + 0.001f;
        }));
    }

    void FightToTheGoal(PlayMode mode)
    {
        OpenArena(mode);
        EXPECT_TRUE(ConfigLoader::FindBossAvatar(GetParam().name));
        // A fatal failure in a helper ends just that helper, so the wrapper is needed to stop here
        // as well.
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NO_FATAL_FAILURE(ExpectIntro());

        for (const Phase& phase : GetParam().phases) {
            // Emptied before the wounding, so that a skill seen in an earlier phase does not count
            // for this one, while one started during the wounding does.
            seen.clear();
            WoundTo(phase.hpShare);
            const auto wasSeen = [&](const std::string& animation) { return seen.contains(animation); };
            EXPECT_TRUE(SparUntil([&] { return std::ranges::all_of(phase.animations, wasSeen); }))
                << "at " << phase.hpShare << " only " << testing::PrintToString(seen);
        }

        // Held from before the killing blow, so that the checks down to the goal all read the
        // result of this same level.
        const auto result = MainModel::levelResult;
        WoundTo(0);
        ASSERT_TRUE(SparUntil([&] { return result->point == 3; }, 10));
        EXPECT_FALSE(boss);
        EXPECT_EQ(result->maxPoint, 3);
        EXPECT_EQ(Journal::Count("bossDeadEvent"), 1);
        // The comparison is with a bool: one event is expected in the campaign and none in the
        // trial.
        EXPECT_EQ(Journal::Count("killBossEvent"), mode == PlayMode::Normal);
        EXPECT_EQ(Journal::Count("collectStarEvent"), mode == PlayMode::Normal);

        // Only the dead key opens the way from here.
        Hero().SetPosition(Vec2(31, 4));
        StepSeconds(1.5f);
        Hold(Key::Right);
        EXPECT_TRUE(StepUntil([&] { return result->isComplete; }, 30));
        Release(Key::Right);
    }

    // Turns false once the boss is destroyed, which the conditions use as the sign of its death.
    Ref<KVObjectBoss> boss;
    std::set<std::string> seen;
    float lastSkillAt = 0;

private:
    RandomStream m_moves;
};

TEST_P(BossFightsTest, RunsFromItsIntroThroughEverySkillToTheGoal)
{
    FightToTheGoal(PlayMode::Normal);
}

TEST_P(BossFightsTest, DoesTheSameInItsTrial)
{
    FightToTheGoal(PlayMode::Boss);
}

TEST_P(BossFightsTest, LeavesNothingBehindWhenTheHeroQuits)
{
    ASSERT_NO_FATAL_FAILURE(StartFight());
    WoundTo(GetParam().phases.back().hpShare);
    // The condition never holds, so this spars for the full 14 seconds in the last phase and has
    // to return false.
    EXPECT_FALSE(SparUntil([] { return false; }, 14));

    GameController::QuitLevel();
    WaitForRoot(SceneType::Home);
    // Gives delayed effects of the fight six seconds to show up before the colliders are searched;
    // at home any collider found is a leftover.
    StepSeconds(6);
    for (const auto& collider : World::FindAll<Collider>(true))
        ADD_FAILURE() << collider->Path();
}

TEST_P(BossFightsTest, NeverStallsOrLeavesTheRoom)
{
    constexpr float kLongestPause = 15;
    constexpr float kFightTime = 120;
    const std::vector<Phase>& phases = GetParam().phases;
    // The hero's moves come from m_moves, which is not reset between seeds, so a later seed run on
    // its own may meet other moves.
    for (int seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        ASSERT_NO_FATAL_FAILURE(StartFight());
        lastSkillAt = Clock::Time();
        const auto stuck = [&] {
            return Clock::Time() - lastSkillAt > kLongestPause || (boss && !kRoom.Contains(boss->Position()));
        };
        for (const Phase& phase : phases) {
            WoundTo(phase.hpShare);
            // The time is shared among the phases: 120 seconds for one, 60 each for two, 40 each
            // for three. Running out of time is the good outcome; a true result with the boss
            // still there means it got stuck.
            const bool over = SparUntil([&] { return !boss || stuck(); }, kFightTime / float(phases.size()));
            ASSERT_FALSE(over && boss) << "seed " << seed << ": " << boss->skeleton->Animation() << " at "
                                       << boss->Position().x << ", " << boss->Position().y;
        }
        GameController::QuitLevel();
        WaitForRoot(SceneType::Home);
    }
}

// The boss names become part of the test names, so they may hold letters and digits but no spaces
// or hyphens.
INSTANTIATE_TEST_SUITE_P(Arenas, BossFightsTest, testing::ValuesIn(kFights),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kivra
