/*
 * Commands that act through the game's own controllers and events, together with the snapshot that
 * shows their effect. Each handler takes its arguments from Words in order and throws when one
 * does not fit, which Execute turns into an error answer. Whether a root is ready and input is
 * live is not polled: listeners on the controllers' events keep m_readyRoot and m_inputLive, which
 * State reports, so wait can watch them too.
 */
#include "tools/playtest/Driver.h"

#include "engine/ui/Touches.h"
#include "game/core/GameConstant.h"
#include "game/core/boot/GameSceneManager.h"
#include "game/core/boot/LevelManager.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/overlays/PopupManager.h"
#include "game/level/hud/GamePlayScene.h"

namespace kivra {
namespace {

constexpr int kLongestWaitFrames = 1800;

Value Play(Words& words)
{
    const int world = words.Number<int>();
    const int level = words.Number<int>();
    // The third word may be left out: "2 5" asks for world 2, level 5 in normal mode, "2 5 boss"
    // for the boss mode, and a third word other than boss or normal throws.
    const bool boss = !words.Empty() && words.Either("boss", "normal");
    if (!World::Find<GameSceneManager>())
        throw std::invalid_argument("the game is still starting");
    if (!MainController::PlayGame(world, level, boss ? PlayMode::Boss : PlayMode::Normal))
        throw std::invalid_argument(fmt::format("there is no level {} in world {}", level, world));
    return {};
}

Value Hit(Words& words)
{
    SceneObject& target = words.Object();
    target.Send("OnHit", DamageDealerInfo{.damage = words.Number<int>(), .attacker = Driver::Hero()});
    return {};
}

Value Trigger(Words& words)
{
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified and the key has to leave Words before true or false does.
    const std::string key = words.Word();
    GameController::DoTrigger(key, words.Either("true", "false"), Driver::Hero());
    return {};
}

/// The game opens a pause from a level's pause button alone, or Escape, which presses it: while a tap would reach it,
/// the level does not hold its pause back from the goal, a death or a quit, and no pause is open or waiting. Elsewhere
/// what lies under it may wait on game time, which the pause stops, and then nothing closes it: on Home, or under the
/// bars that close at the end of a cutscene.
void CheckPauseOpens(std::optional<SceneType> readyRoot)
{
    const Ref<GamePlayScene> screen = World::Find<GamePlayScene>();
    if (readyRoot != SceneType::Game || !screen)
        throw std::invalid_argument("the game opens a pause only in a level");
    if (MainModel::ignorePause)
        throw std::invalid_argument("the level holds its pause back");
    if (const Ref<PopupManager> manager = World::Find<PopupManager>(); manager && manager->Holds(PopupType::Pause))
        throw std::invalid_argument("a pause is open or waiting already");
    if (!Touches::Reaches(screen->PauseButton()))
        throw std::invalid_argument("the pause button cannot be pressed now");
}

Value OpenPopup(Words& words, std::optional<SceneType> readyRoot)
{
    const std::string name = words.Word();
    const std::optional<PopupType> kind = ParseEnum<PopupType>(name);
    if (!kind)
        throw std::invalid_argument(fmt::format("there is no popup kind {}", name));
    // Pause alone has conditions on when it may open; the other kinds are raised as asked.
    if (*kind == PopupType::Pause)
        CheckPauseOpens(readyRoot);
    MainController::openPopupEvent.Raise(*kind, true);
    return {};
}

Value OpenPopups()
{
    Value::List names;
    if (const Ref<PopupManager> manager = World::Find<PopupManager>())
        for (const PopupType kind : manager->OpenKinds())
            names.push_back(ToValue(kind));
    return names;
}

} // namespace

Ref<SceneObject> Driver::Level()
{
    const Ref<LevelManager> manager = World::Find<LevelManager>();
    return manager ? manager->Level() : nullptr;
}

Ref<SceneObject> Driver::Hero()
{
    return World::FindByTag(GameTag::PLAYER);
}

Value Driver::State() const
{
    // Holds a share of the run while the snapshot is built. Without a run, world and level are
    // null, but levelCoin is 0.
    const std::shared_ptr<GameInfo> run = MainModel::gameInfo;
    return Value::Map{{"frame", Clock::Frame()},
                      {"time", Clock::Time()},
                      {"timeScale", Clock::TimeScale()},
                      {"faults", Faults::Count()},
                      {"objects", World::Current().ObjectCount()},
                      {"root", World::Find<GameSceneManager>() ? ToValue(MainModel::currentSceneType) : "Boot"},
                      {"ready", m_readyRoot.has_value()},
                      {"input", InputLive()},
                      {"world", run ? Value(run->world) : Value()},
                      {"level", run ? Value(run->level) : Value()},
                      {"hp", KVGameModel::hp()},
                      {"maxHp", KVGameModel::max_hp},
                      {"levelCoin", run ? run->levelCoin : 0},
                      {"popups", OpenPopups()}};
}

Value Driver::Wait(Words& words)
{
    const std::string field = words.Word();
    const std::string text = words.Empty() ? "true" : words.Rest();
    // JSON where the text parses, otherwise the text itself: "hp 3" compares with the number 3,
    // "root Boot" with the string Boot, and a field on its own waits for true.
    const Value wanted = ParseJson(text).value_or(text);
    // The state is compared before each step, so a condition that already holds costs no frame,
    // and the snapshot that matched is the one returned. An exit status ends the loop early and
    // leads to the same throw as running out of frames.
    for (int frame = 0; frame < kLongestWaitFrames && !World::Current().ExitStatus(); ++frame) {
        if (const Value state = State(); state[field] == wanted)
            return state;
        World::Current().Step();
    }
    throw std::runtime_error(fmt::format("'{}' has not become {}", field, text));
}

void Driver::AddGameCommands()
{
    m_commands.insert({{"play", Play}, {"hit", Hit}, {"trigger", Trigger}});
    // Captures this rather than the root, so that m_readyRoot is read when the command runs and
    // not when it is registered.
    m_commands["popup"] = [this](Words& words) { return OpenPopup(words, m_readyRoot); };
    m_commands["wait"] = [this](Words& words) { return Wait(words); };

    const auto leaveRoot = [this] {
        m_readyRoot.reset();
        m_inputLive = false;
    };
    MainController::readySceneEvent.Add(*this, [this](SceneType root) { m_readyRoot = root; });
    MainController::openSceneEvent.Add(*this, leaveRoot);
    // The copy capture matters: leaveRoot is a local that is gone by the time the event is raised.
    // A transition with isOpen true changes nothing here, since readySceneEvent is what marks a
    // root as ready.
    MainController::sceneTransitionEvent.Add(*this, [=](bool isOpen, const Callback&) {
        if (!isOpen)
            leaveRoot();
    });
    // These listeners set the flag whatever the root is; InputLive adds the test that the ready
    // root is Game.
    GameController::readyPlayEvent.Add(*this, [this] { m_inputLive = true; });
    GameController::resumePlayerEvent.Add(*this, [this] { m_inputLive = true; });
    GameController::stopPlayerEvent.Add(*this, [this] { m_inputLive = false; });
    GameController::activeInputEvent.Add(*this, [this](bool active) { m_inputLive = active; });
}

} // namespace kivra
