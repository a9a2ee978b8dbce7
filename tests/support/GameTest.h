#pragma once

#include "engine/saves/Preferences.h"
#include "engine/ui/Touches.h"
#include "game/core/Kinds.h"
#include "tests/support/SceneTest.h"
#include "tools/playtest/Driver.h"

namespace kivra {

/// The real game, from its boot scene on. To start from a given save, set preferences before it boots.
///
///     PlayLevel(R"(
///     extends: levels/spring
///     map: |
///       .H...o...
///       #########)");
///     Hold(Key::Right);
///     EXPECT_TRUE(StepUntil([] { return MainModel::gameInfo->levelCoin == 1; }));
class GameTest : public SceneTest {
protected:
    GameTest();
    ~GameTest() override;

    /// Runs the start-up until the first root is ready. These and the others below throw if they never get there.
    void Boot();
    /// Boots if need be, and opens the home root.
    void GoHome();
    /// Boots if need be, enters the level and waits until the hero can be steered.
    void Play(int world, int level, PlayMode playMode = PlayMode::Normal);
    /// Plays the YAML's last document in the place of a configured level; by default one that is no tutorial.
    /// Any documents before it are handed to Define.
    void PlayLevel(std::string_view yaml, int world = 0, int level = 1);
    /// Quits as a closed window does and boots again from the save.
    void Restart();
    /// Quits, and leaves a world that has the save but has not booted.
    void Quit();
    /// Replaces the whole save.
    static void Restore(const Preferences::Entries& save);

    /// Replaces the shipped remote values with a JSON object, from the next boot on.
    void UseRemoteValues(std::string json) { m_remoteValues = std::move(json); }

    void WaitForRoot(SceneType root);
    /// Closes the card shop, if it opens, without taking a card.
    void WaitForInput();
    bool IsOpen(PopupType popup) const;
    /// The popups on the screen, in the order they came up: the objects under the popup manager whose panel is active
    /// and not scaled to nothing, each by the kind that the manager has it open as, or `None`. One whose template is
    /// still loading is not on the screen yet.
    static std::vector<PopupType> Popups();
    const Driver& GetDriver() const { return *m_driver; }
    static SceneObject& Hero() { return *Driver::Hero(); }
    static SceneObject& Level() { return *Driver::Level(); }

    /// A real press and release on the object's centre, and the frames they take.
    static void Tap(const SceneObject& object);
    static void Tap(std::string_view path) { Tap(Named(path)); }
    /// What a finger could press just now: shown, interactable and not covered.
    static std::vector<Ref<TouchTarget>> ReachableTargets();
    /// The target nearest to a tutorial's pointing hand, as a player would follow it; empty without a hand.
    static Ref<TouchTarget> PointedAt();
    /// Runs a command of docs/playtest.md. Throws if it answers with an error.
    Value Do(std::string_view command);

    /// Opens the boot scene, without running a frame.
    void Launch();

private:
    void Await(std::string_view what, const std::function<bool()>& condition);

    std::unique_ptr<Driver> m_driver;
    std::optional<std::string> m_remoteValues;
    bool m_launched = false;
};

} // namespace kivra
