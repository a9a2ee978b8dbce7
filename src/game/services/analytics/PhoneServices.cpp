/*
 * Connects the game to attribution, social, push message and notification services. The components
 * share no state; each waits for its own signal. Attribution and social start on SystemController
 * events, push messages once analyticsReady is true, and the daily reminder is scheduled as soon
 * as its component is created.
 */
#include "game/services/analytics/PhoneServices.h"

#include "device/Device.h"
#include "game/core/boot/SystemController.h"

namespace kivra {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kReminderHour = 18;

std::function<void(const std::string&)> LogAttribution(const char* callback)
{
    return [callback](const std::string& data) { Device::Get().attribution.Log(callback, data); };
}

/// Seconds since 1970, UTC.
std::int64_t TodayAtLocalHour(int hour)
{
    const double localNow = Clock::LocalNow();
    const CalendarTime today = CalendarTime::FromSeconds(localNow);
    const double zoneOffset = localNow - Clock::Now();
    // The calendar fields are local but ToSeconds reads them as UTC, so the zone offset is taken
    // off. At two hours ahead of UTC, 18:00 local becomes 18:00 minus 7200 seconds, which is 16:00
    // UTC. The two clocks are read a moment apart, and rounding removes that tiny difference.
    return std::llround(CalendarTime{today.year, today.month, today.day, hour}.ToSeconds() - zoneOffset);
}

} // namespace

REGISTER_COMPONENT(AppsflyerManager);
REGISTER_COMPONENT(FacebookManager);
REGISTER_COMPONENT(FirebaseMessaging);
REGISTER_COMPONENT(AttPermissionRequest);
REGISTER_COMPONENT(NotificationManager);

void AppsflyerManager::Describe(Schema<AppsflyerManager>& schema)
{
    FIELD(devKey);
    FIELD(appID);
    FIELD(UWPAppID);
    FIELD(host);
    FIELD(isDebug);
    FIELD(getConversionData);
}

void AppsflyerManager::OnCreate()
{
    Object().KeepAcrossScenes();
    Listen(SystemController::initAttributionEvent, &AppsflyerManager::Initialize);
}

void AppsflyerManager::Initialize()
{
    // Left empty unless getConversionData is set, so attribution then starts without a listener.
    std::optional<Attribution::Listener> listener;
    if (getConversionData) {
        // Filled by position, so the order of these four must match the fields of Listener.
        listener = {LogAttribution("didReceiveConversionData"), LogAttribution("didReceiveConversionDataWithError"),
                    LogAttribution("onAppOpenAttribution"), LogAttribution("onAppOpenAttributionFailure")};
    }
    Device::Get().attribution.Start({host, devKey, appID, isDebug}, listener);
}

void FacebookManager::OnCreate()
{
    Object().KeepAcrossScenes();
    Listen(SystemController::initSocialEvent, &FacebookManager::Activate);
}

void FacebookManager::OnApplicationPause(bool paused)
{
    // Every return to the game is reported as an activation, not just the first start.
    if (!paused)
        Activate();
}

void FacebookManager::Activate()
{
    Social& social = Device::Get().social;
    if (social.IsInitialized())
        return social.ActivateApplication();
    // Activation has to wait for the service, so it happens in the callback, and only on success.
    social.Initialize([&social](const Outcome& outcome) {
        if (outcome)
            social.ActivateApplication();
    });
}

void FacebookManager::TrackingCompleteLevel(const std::string& key)
{
    // Events that come before the service is ready are dropped, not queued.
    if (Social& social = Device::Get().social; social.IsInitialized())
        social.LogEvent(key);
}

void FirebaseMessaging::OnStart()
{
    After(Until([] { return SystemVariable::analyticsReady; }), [] {
        // The token is a secret, so only its arrival is logged.
        const auto tokenReceived = [](const std::string& /*secret*/) { Log::Info("Received a registration token"); };
        const auto messageReceived = [](const std::string& sender) {
            Log::Info("Received a new message from: {}", sender);
        };
        Device::Get().pushMessages.Subscribe({tokenReceived, messageReceived});
    });
}

void NotificationManager::OnCreate()
{
    const Device device = Device::Get();
    // An id the system already knows has its reminder in place. Sending it again at each start is
    // avoided this way.
    if (!device.platform.IsAndroid() || device.notifications.StatusOf(ID_18H) != Notifications::Status::Unknown)
        return;
    // Android 8 and later show a notification only if its channel exists, so the channel comes
    // first.
    device.notifications.RegisterChannel(
        {CHANNEL_18H, "Channel 18h", Notifications::Importance::Default, "Generic notifications"});
    // First due at 18:00 local time today, then repeated every 86400 seconds.
    device.notifications.Send(ID_18H, CHANNEL_18H,
                              {"New Adventure Awaits!",
                               "Join Kesh on an epic journey to uncover the secrets of the Vedaduraz Ovavav Ivar!",
                               TodayAtLocalHour(kReminderHour), kSecondsPerDay});
}

} // namespace kivra
