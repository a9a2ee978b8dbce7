/*
 * Sets up the shipped services in a small test world and reads back which calls reached the
 * outside from the journal. PlaceServices has to run before FetchRemote, since InitAnalytics works
 * on services already in the scene; Start does both in that order. A test can stop after either
 * step to look at the services half started.
 */
#pragma once

#include "device/desktop/Desktop.h"
#include "game/core/boot/SystemController.h"
#include "tests/game/core/RulesTest.h"

namespace kivra {

/// The shipped services on the rules' small worlds, started as the boot sequence starts them.
class ServicesTest : public RulesTest {
protected:
    using Texts = std::vector<std::string>;

    static Script& Scripted() { return Desktop::Get().script; }

    void PlaceServices()
    {
        ConfigLoader::instance = SceneObject::Create("config")->Add<ConfigLoader>();
        Load("{name: camera, Camera: {}}");
        Place("services/services");
        Step();
    }

    static void FetchRemote(std::string json)
    {
        constexpr int kFramesUntilAdsLoad = 10;
        Desktop::Get().remoteValues.UseText(std::move(json));
        SystemController::InitAnalytics();
        Step(kFramesUntilAdsLoad);
    }

    void Start(std::string remoteJson = "{}")
    {
        PlaceServices();
        FetchRemote(std::move(remoteJson));
    }

    static void LeaveAndReturn()
    {
        World::Current().SetApplicationPaused(true);
        World::Current().SetApplicationPaused(false);
    }

    /// The arguments of each recorded call of that name, joined by spaces.
    static Texts Calls(std::string_view name)
    {
        Texts calls;
        for (const Journal::Entry& entry : Journal::Entries()) {
            if (entry.name != name)
                continue;
            // The entry is added before its arguments are read, so a call without arguments still
            // counts as an empty text and the size of the result is the number of calls.
            std::string& line = calls.emplace_back();
            for (const Value& argument : entry.args)
                line += (line.empty() ? "" : " ") + argument.AsText();
        }
        return calls;
    }

    Log::Capture log;
};

} // namespace kivra
