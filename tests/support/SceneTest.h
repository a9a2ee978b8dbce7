#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Journal.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/window/Input.h"

#include <gmock/gmock.h>

namespace kivra {

/// A fresh world with the packed content and tests/content at hand. Any fault fails the test.
///
///     Load("children: {pad: objects/launch-pad, ball: {at: [0, 3], Body: {}, CircleCollider: {}}}");
///     EXPECT_TRUE(StepUntil([&] { return The<Body>("ball").Velocity().y > 0; }));
class SceneTest : public testing::Test {
protected:
    /// The wall clock at the start of each test: noon on 15 June 2026.
    static constexpr double kStartOfTest = 1781524800;

    SceneTest();
    ~SceneTest() override;

    /// Builds the YAML's last document into the scene, as an object named "scene" unless it says otherwise.
    /// Any documents before it are handed to Define. Throws if the text has a mistake.
    Ref<SceneObject> Load(std::string_view yaml, Ref<SceneObject> parent = {});
    /// Adds templates and assets, each with its whole key: `define: test/bat`. A shipped key gets a new document, which
    /// may extend the shipped one of the same key, but what has already been built from that stays as it is.
    void Define(std::string_view yaml);
    /// Defines the last document under this key; it needs no `define`.
    void DefineAs(const std::string& key, std::string_view yaml);
    /// Makes the key lead nowhere, as if its bundle were lost.
    void Withhold(const std::string& key);
    /// Instantiates a template.
    Ref<SceneObject> Place(std::string_view key, Vec2 position = {}, Ref<SceneObject> parent = {});

    /// The shallowest object of that name, active or not; "name/child/path" goes on from there. Throws if there is
    /// none.
    static SceneObject& Named(std::string_view path);
    /// The scene's first T, active or not; with a name, the first at or below that object. Throws if there is none.
    template <class T>
    static T& The(std::string_view path = {})
    {
        const Ref<T> found = (path.empty() ? World::Current().Top() : Named(path)).GetInChildren<T>(true);
        if (!found)
            throw std::runtime_error(fmt::format("no {} in the scene '{}'", TypeName<T>(), path));
        return *found;
    }

    static void Step(int frames = 1);
    /// Real time, so it also passes at time scale 0.
    static void StepSeconds(float seconds);
    /// False if the condition has not come true within the time.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);
    /// Game seconds from now until each of the objects, in turn, is active; gives up after `maxSeconds`.
    template <class T>
    static std::vector<float> TimesShown(const std::vector<Ref<T>>& parts, float maxSeconds = 1)
    {
        const float start = Clock::Time();
        std::vector<float> shown;
        while (shown.size() < parts.size() && Clock::Time() - start < maxSeconds) {
            if (parts[shown.size()]->Object().Active())
                shown.push_back(Clock::Time() - start);
            else
                Step();
        }
        return shown;
    }

    static void Hold(Key key) { Input::SetKey(key, true); }
    static void Release(Key key) { Input::SetKey(key, false); }
    /// Holds the key for some frames, then lets a frame pass without it.
    static void Press(Key key, int frames = 1)
    {
        Hold(key);
        Step(frames);
        Release(key);
        Step();
    }

    /// Draws the current frame to a PNG file.
    static void Shot(const std::string& file) { EXPECT_TRUE(Screen::Screenshot(file)); }

    /// Expects a fault with this text, and forgives all faults so far.
    static void ExpectFault(std::string_view text);
    /// Ends the world and begins an empty one. What was defined and withheld stays so.
    void NewWorld();

private:
    void EndWorld();
    Value Resolve(const Value& source, std::string_view key);
    void DefineDocument(const Value& source);
    void Override(const std::string& key, std::optional<Value> document);

    std::unique_ptr<World> m_world;
    /// Documents as written, the shipped ones too once something has extended them.
    std::map<std::string, Value, std::less<>> m_sources;
    std::map<std::string, std::optional<Value>> m_overrides;
};

} // namespace kivra
