#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Starts the install-attribution service when the boot sequence asks.
class AppsflyerManager final : public Component {
public:
    static void Describe(Schema<AppsflyerManager>& schema);

    std::string devKey; // a secret: never logged
    std::string appID;
    std::string UWPAppID;
    std::string host;
    bool isDebug = false;
    bool getConversionData = false;

private:
    void OnCreate() override;
    void Initialize();
};

/// Tells the social network that the game is in use, from the first return to the application on.
class FacebookManager final : public Component {
public:
    static void TrackingCompleteLevel(const std::string& key);

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void Activate();
};

/// Listens for push messages once the analytics suite is ready.
class FirebaseMessaging final : public Component {
private:
    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnStart() override;
};

/// The place of the tracking-permission request, which no supported platform asks for.
class AttPermissionRequest final : public Component {};

/// Schedules the daily evening reminder on Android.
class NotificationManager final : public Component {
public:
    static constexpr const char* CHANNEL_18H = "notification-18h";
    static constexpr int ID_18H = 1000;

private:
    void OnCreate() override;
};

} // namespace kivra
