#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// Messages sent to this installation from outside.
class PushMessages {
public:
    struct Listener {
        std::function<void(const std::string& token)> tokenReceived;
        std::function<void(const std::string& sender)> messageReceived;
    };

    virtual ~PushMessages() = default;

    virtual void Subscribe(Listener listener) = 0;
};

/// Notifications that the device shows by itself at a set time.
class Notifications {
public:
    enum class Status { Unknown, Scheduled, Delivered };
    enum class Importance { Low, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        Importance importance = Importance::Default;
        std::string description;
    };
    struct Notification {
        std::string title;
        std::string text;
        std::int64_t fireTime = 0; // seconds since 1970, UTC
        std::int64_t repeatSeconds = 0;
    };

    virtual ~Notifications() = default;

    virtual Status StatusOf(int id) const = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(int id, const std::string& channelId, const Notification& notification) = 0;
};

} // namespace kivra
