/*
 * Desktop versions of the platform, store, push and notification services. Calls that leave the
 * program go to the shared Script, which journals them and picks their outcome. Answers are
 * posted, so they run when the script delivers them and not inside the call that asked. Several
 * posted answers hold `this`, so these objects must outlive them.
 */
#include "device/desktop/DesktopSystem.h"

#include "engine/assets/Application.h"
#include "engine/base/Log.h"

namespace kivra {

std::string DesktopPlatform::ApplicationId() const
{
    return std::string(Application::Identifier());
}

std::string DesktopPlatform::LocaleLanguage()
{
    const char* locale = std::getenv("LANG");
    // Keeps the two leading letters: "de_DE.UTF-8" gives "de", and an unset variable gives "en".
    return locale ? std::string(locale).substr(0, 2) : "en";
}

void DesktopPlatform::OpenWebAddress(const std::string& address)
{
    m_script.Record("Platform.OpenAddress", {address});
    Log::Info("A phone would now open {}", address);
}

std::string DesktopStore::PageAddress(const std::string& applicationId) const
{
    return "https://store.invalid/apps/details?id=" + applicationId;
}

void DesktopStore::RequestUpdateInfo(std::function<void(const Outcome&, UpdateInfo)> answer)
{
    // The outcome is fixed now, but `updateAvailable` is read at delivery, so a change in between
    // still counts.
    m_script.Request("Store.RequestUpdateInfo", {}, [this, answer = std::move(answer)](const Outcome& outcome) {
        answer(outcome, {updateAvailable});
    });
}

void DesktopStore::StartImmediateUpdate(const UpdateInfo& info, Answer answer)
{
    m_script.Request("Store.StartUpdate", {}, [info, answer = std::move(answer)](const Outcome& outcome) {
        // Without an update the answer is a failure, even where the script's rules say success.
        answer(info.available ? outcome : Outcome::Failure("no update is available"));
    });
}

void DesktopPushMessages::Subscribe(Listener listener)
{
    m_listener = std::move(listener);
    m_script.Request("Push.Subscribe", {}, [this](const Outcome& outcome) {
        if (outcome)
            m_listener.tokenReceived("desktop-push-token");
    });
}

void DesktopPushMessages::Receive(const std::string& sender)
{
    // The listener is looked up at delivery, so a subscription made after this call still gets the
    // message.
    m_script.Post([this, sender] {
        if (m_listener.messageReceived)
            m_listener.messageReceived(sender);
    });
}

void DesktopNotifications::RegisterChannel(const Channel& channel)
{
    m_script.Record("Notifications.RegisterChannel", {channel.id, channel.name});
}

void DesktopNotifications::Send(int id, const std::string& channelId, const Notification& notification)
{
    // Needs the outcome at once, hence no posted answer. A repeated id replaces the earlier
    // notification; a failure leaves the map as it was.
    if (m_script.Decide("Notifications.Send", {std::to_string(id), channelId, notification.title}))
        scheduled[id] = notification;
}

} // namespace kivra
