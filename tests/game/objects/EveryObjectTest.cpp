#include "engine/assets/Assets.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Faults.h"
#include "game/core/model/DamageDealerInfo.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/LevelTest.h"

namespace kivra {

namespace {

/// Every key that a component below the object listens for or sends.
std::set<std::string> TriggerKeysOf(const SceneObject& object)
{
    std::set<std::string> keys;
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(true)) {
        const Description::Field* field = component->Type().describe().FindField("m_key");
        if (const auto key =
                field ? FromValue<std::string>(field->type->write(field->In(component.Get()))) : std::nullopt)
            keys.insert(*key);
    }
    return keys;
}

/// Clears the scene, and names what was in it apart from the services that outlive scenes.
std::vector<std::string> ClearStrays()
{
    std::map<Ref<SceneObject>, std::string> before;
    for (const Ref<SceneObject>& object : World::Current().Top().Children())
        before[object] = object->Name();
    World::Current().ClearScene();
    std::vector<std::string> strays;
    for (const auto& [object, name] : before) {
        if (!object)
            strays.push_back(name);
    }
    return strays;
}

/// Finds the templates under objects/ by itself, so a new one is covered as soon as it exists.
class EveryObjectTest : public LevelTest {
protected:
    static void SendKeysOf(const Ref<SceneObject>& source)
    {
        for (const std::string& key : TriggerKeysOf(*source))
            GameController::DoTrigger(key, true, nullptr);
    }

    /// The hero runs into the object, sets it off, jumps on it and strikes.
    void PlayWith(const std::string& key)
    {
        const Ref<SceneObject> object = Place(key, {23, kFloor}, Named("scene"));
        StepSeconds(0.2f);
        Press(Key::Right, 30);
        SendKeysOf(Assets::Template(key));
        Press(Key::Space, 10);
        StepSeconds(0.8f);
        if (DamageDealerInfo hit{.damage = 1000, .attacker = Hero()}; object)
            object->Send("OnHit", hit);
        StepSeconds(1);
        SendKeysOf(Assets::Template(key));
        MoveHero(23, kFloor + 1);
        Step(10);
    }

    /// Whatever still listens or waits after the level has gone would fault here.
    void LeaveLevel(const std::string& key)
    {
        GameController::Quit(QuitGameReason::Back, true);
        Named("scene").Destroy();
        Step();
        SendKeysOf(Assets::Template(key));
        GameController::loadSavePointEvent.Raise(Vec2{});
        for (const Key button : {Key::Left, Key::Right, Key::Space})
            Press(button);
        StepSeconds(4);
    }
};

TEST_F(EveryObjectTest, RunsBesideTheHeroAndGoesWithTheLevel)
{
    std::vector<std::string> keys = Assets::TemplateKeys();
    std::erase_if(keys, [](const std::string& key) { return !key.starts_with("objects/"); });
    ASSERT_FALSE(keys.empty());

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Ref<SceneObject> sounds = Place("core/sound-manager");
        const Ref<SceneObject> controls = LoadControls();
        LoadLevel();
        RemoteConfig::typesRewardIngame = {"Default", "Combo", "Weapon", "Pet"};
        PlayWith(key);
        LeaveLevel(key);

        for (const Ref<SoundSource>& sound : World::FindAll<SoundSource>())
            EXPECT_FALSE(sound->IsPlaying()) << sound->Path() << " still sounds";
        sounds->DestroyNow();
        controls->DestroyNow();
        EXPECT_EQ(ClearStrays(), std::vector<std::string>{});
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_EQ(Faults::Messages(), std::vector<std::string>{});
        Faults::Clear();
        NewWorld();
    }
}

} // namespace

} // namespace kivra
