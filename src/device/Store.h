#pragma once

#include "device/Answer.h"

namespace kivra {

/// The store that the game was installed from.
class Store {
public:
    struct UpdateInfo {
        bool available = false;
    };

    virtual ~Store() = default;

    /// The address of an application's page.
    virtual std::string PageAddress(const std::string& applicationId) const = 0;

    virtual void RequestReview(Answer answer) = 0;
    virtual void LaunchReview(Answer answer) = 0;

    virtual void RequestUpdateInfo(std::function<void(const Outcome&, UpdateInfo)> answer) = 0;
    virtual void StartImmediateUpdate(const UpdateInfo& info, Answer answer) = 0;
    virtual void CompleteUpdate(Answer answer) = 0;
};

} // namespace kivra
