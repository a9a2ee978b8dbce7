#pragma once

#include "device/Messages.h"
#include "device/Platform.h"
#include "device/Store.h"
#include "device/desktop/Script.h"

namespace kivra {

/// A desktop that counts as online. An address is logged, not opened.
class DesktopPlatform final : public StandIn<Platform> {
public:
    using StandIn::StandIn;

    std::string Name() const override { return name; }
    std::string ApplicationId() const override;
    bool IsNetworkReachable() const override { return reachable; }
    std::string Language() const override { return language; }

    std::string name = "Desktop";
    bool reachable = true;
    std::string language = LocaleLanguage();

private:
    static std::string LocaleLanguage();
    void OpenWebAddress(const std::string& address) override;
};

/// A store whose review flow succeeds unseen, and which has no newer version unless told so.
class DesktopStore final : public StandIn<Store> {
public:
    using StandIn::StandIn;

    std::string PageAddress(const std::string& applicationId) const override;
    void RequestReview(Answer answer) override { m_script.Request("Store.RequestReview", {}, std::move(answer)); }
    void LaunchReview(Answer answer) override { m_script.Request("Store.LaunchReview", {}, std::move(answer)); }
    void RequestUpdateInfo(std::function<void(const Outcome&, UpdateInfo)> answer) override;
    void StartImmediateUpdate(const UpdateInfo& info, Answer answer) override;
    void CompleteUpdate(Answer answer) override { m_script.Request("Store.CompleteUpdate", {}, std::move(answer)); }

    bool updateAvailable = false;
};

/// Hands out a token, and passes on the messages that `Receive` is given.
class DesktopPushMessages final : public StandIn<PushMessages> {
public:
    using StandIn::StandIn;

    void Subscribe(Listener listener) override;
    void Receive(const std::string& sender);

private:
    Listener m_listener;
};

/// Remembers what was scheduled until the program ends, and shows nothing.
class DesktopNotifications final : public StandIn<Notifications> {
public:
    using StandIn::StandIn;

    Status StatusOf(int id) const override { return scheduled.contains(id) ? Status::Scheduled : Status::Unknown; }
    void RegisterChannel(const Channel& channel) override;
    void Send(int id, const std::string& channelId, const Notification& notification) override;

    std::map<int, Notification> scheduled;
};

} // namespace kivra
