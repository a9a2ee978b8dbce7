/*
 * Runs the whole game under a test and steers it through the playtest driver. GoHome, Play and
 * PlayLevel all go through Boot, which launches once per world and then steps until the driver
 * reports a ready root. Their waits end in Await, which throws with the driver's state when the
 * time runs out. Quit swaps the world and the driver for new ones but carries the save over, so
 * the next Boot starts from it.
 */
#include "tests/support/GameTest.h"

#include "device/desktop/Desktop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IdleMotion.h"
#include "game/core/boot/Boot.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/overlays/PopupManager.h"
#include "game/hero/boosts/PopupShopIngame.h"

namespace kivra {
namespace {

constexpr float kLongestWait = 30;
constexpr int kTapFrames = 3;

} // namespace

// The base constructor has already made a world, so preferences can be written here, before the
// game boots.
GameTest::GameTest() : m_driver(std::make_unique<Driver>())
{
    // The daily reward would cover the first home screen. A test that wants it deletes this key.
    Preferences::SetInt("daily-rewards-count", 6);
}

GameTest::~GameTest() = default;

void GameTest::Launch()
{
    m_launched = true;
    // Set before the boot scene opens, so that the start-up can see them. They outlive Quit and
    // are applied again at each launch.
    if (m_remoteValues)
        Desktop::Get().remoteValues.UseText(*m_remoteValues);
    OpenBootScene();
}

void GameTest::Boot()
{
    if (!m_launched)
        Launch();
    Await("a root to be ready", [this] { return m_driver->ReadyRoot().has_value(); });
}

void GameTest::GoHome()
{
    Boot();
    if (m_driver->ReadyRoot() != SceneType::Home)
        MainController::DoSceneTrasition(false, [] { MainController::OpenScene(SceneType::Home); });
    WaitForRoot(SceneType::Home);
}

void GameTest::Play(int world, int level, PlayMode playMode)
{
    Boot();
    MainController::PlayGame(world, level, playMode);
    // Coming from another level, a game root may still be ready here; without this wait
    // WaitForInput could be satisfied by the level being left.
    Await("the root to close", [this] { return !m_driver->ReadyRoot(); });
    WaitForInput();
}

void GameTest::PlayLevel(std::string_view yaml, int world, int level)
{
    if (!m_launched) {
        // The game then starts right in this level, which saves loading another one first.
        ConfigLoader::SetWorldLevel(world);
        ConfigLoader::SetMapLevel(level);
    }
    const auto& levels = Assets::Get<GameConfigObject>("config/game")->worlds.at(world).levels;
    // Must come before the level is loaded. The key is built from the configured path, so for
    // spring-02 the document replaces levels/spring-02.
    DefineAs("levels/" + levels.at(level).levelPath, yaml);
    const bool booted = m_launched;
    Boot();
    // A first boot that ends in the game root is already in the wanted level. After an earlier
    // launch, or a boot that ends at another root, the level still has to be entered.
    if (booted || m_driver->ReadyRoot() != SceneType::Game)
        Play(world, level);
    WaitForInput();
}

void GameTest::Quit()
{
    World::Current().Quit();
    // Copied after the world has quit, so that anything saved on quitting is included, and before
    // NewWorld replaces that world.
    const Preferences::Entries save = Preferences::All();
    NewWorld();
    Restore(save);
    m_driver = std::make_unique<Driver>();
    m_launched = false;
}

void GameTest::Restore(const Preferences::Entries& save)
{
    // Clearing first drops the keys that the given save lacks; each value then goes back with the
    // type it had.
    Preferences::DeleteAll();
    for (const auto& [key, entry] : save) {
        if (const int* number = std::get_if<int>(&entry))
            Preferences::SetInt(key, *number);
        else if (const float* fraction = std::get_if<float>(&entry))
            Preferences::SetFloat(key, *fraction);
        else
            Preferences::SetString(key, std::get<std::string>(entry));
    }
}

void GameTest::Restart()
{
    Quit();
    Boot();
}

void GameTest::WaitForRoot(SceneType root)
{
    Await(fmt::format("the {} root", EnumName(root)), [&] { return m_driver->ReadyRoot() == root; });
}

void GameTest::WaitForInput()
{
    WaitForRoot(SceneType::Game);
    Await("the controls", [this] {
        if (const Ref<PopupShopIngame> shop = World::Find<PopupShopIngame>()) {
            shop->BackOnClick();
            // Not ready yet even though the shop was told to close: it is looked for again a frame
            // later, and the controls are tested only once it is gone.
            return false;
        }
        return m_driver->InputLive();
    });
}

bool GameTest::IsOpen(PopupType popup) const
{
    return std::ranges::count(Popups(), popup) > 0;
}

std::vector<PopupType> GameTest::Popups()
{
    std::vector<PopupType> shown;
    const Ref<PopupManager> manager = World::Find<PopupManager>();
    if (!manager)
        return shown;
    const std::vector<PopupType> kinds = manager->OpenKinds();
    for (const Ref<SceneObject>& child : manager->Object().Children()) {
        const Ref<SceneObject> panel = child->Find("panel");
        if (!panel || !panel->Active() || panel->WorldScale().x == 0 || panel->WorldScale().y == 0)
            continue;
        const auto kind = std::ranges::find_if(kinds, [&](PopupType type) { return manager->Instance(type) == child; });
        shown.push_back(kind != kinds.end() ? *kind : PopupType::None);
    }
    return shown;
}

void GameTest::Tap(const SceneObject& object)
{
    Driver::Tap(object);
    Step(kTapFrames);
}

std::vector<Ref<TouchTarget>> GameTest::ReachableTargets()
{
    std::vector<Ref<TouchTarget>> targets;
    for (const Ref<TouchTarget>& target : World::FindAll<TouchTarget>())
        if (target->interactable && Touches::Reaches(target->Object()))
            targets.push_back(target);
    return targets;
}

// Compares each hand with each reachable target by distance on the screen: of targets 40 and 25
// away the second wins, and on a tie the first one found stays. Also empty if a hand is shown but
// nothing can be pressed.
Ref<TouchTarget> GameTest::PointedAt()
{
    Ref<TouchTarget> nearest;
    float distance = std::numeric_limits<float>::max();
    for (const Ref<IdleMotion>& motion : World::FindAll<IdleMotion>()) {
        const Ref<SceneObject> hand = motion->Object().Parent();
        if (!hand || hand->Name() != "hand")
            continue;
        for (const Ref<TouchTarget>& target : ReachableTargets()) {
            const float apart = Distance(Canvas::ScreenPoint(*hand), Canvas::ScreenPoint(target->Object()));
            if (apart < distance)
                std::tie(nearest, distance) = std::pair(target, apart);
        }
    }
    return nearest;
}

Value GameTest::Do(std::string_view command)
{
    Value answer = m_driver->Execute(command);
    if (const Value* error = answer.Find("error"))
        throw std::runtime_error(fmt::format("{}: {}", command, error->AsText()));
    return answer;
}

void GameTest::Await(std::string_view what, const std::function<bool()>& condition)
{
    if (!StepUntil(condition, kLongestWait))
        throw std::runtime_error(fmt::format("waited in vain for {}: {}", what, ToJson(m_driver->State())));
}

} // namespace kivra
