/*
 * Runs the store's review and update flows as chains of callbacks, where each step starts the next
 * one on success and goes straight to the chain's last step on failure. The update chain is split
 * in two: the check only stores its result and raises a flag, and the installation waits for a
 * separate event.
 */
#include "game/services/store/StoreServices.h"

#include "device/Device.h"
#include "game/core/boot/SystemController.h"
#include "game/core/hubs/MainController.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {
namespace {

// Showing and hiding must name the same spinner, so both calls use this constant.
constexpr int kSpinner = 0;

void LogUpdateResult(const Outcome& outcome)
{
    if (outcome)
        Log::Info("InAppUpdateManager - finish update");
    else
        Log::Warning("InAppUpdateManager - update fail:{}", outcome.error);
}

} // namespace

REGISTER_COMPONENT(InAppReviewManager);
REGISTER_COMPONENT(InAppUpdateManager);

void InAppReviewManager::OnCreate()
{
    instance = this;
    Object().KeepAcrossScenes();
}

void InAppReviewManager::Rate()
{
    // Shown before the request because the answer arrives in a callback. Both outcomes lead to
    // OnReviewEnded, which hides it again.
    MainController::ActiveLoading(true, kSpinner);
    Device::Get().store.RequestReview(Guard(&InAppReviewManager::OnReviewRequested));
}

void InAppReviewManager::DirectlyOpen()
{
    const Device device = Device::Get();
    device.platform.OpenAddress(device.store.PageAddress(device.platform.ApplicationId()));
}

void InAppReviewManager::OnReviewRequested(const Outcome& outcome)
{
    if (outcome)
        Device::Get().store.LaunchReview(Guard(&InAppReviewManager::OnReviewEnded));
    else
        OnReviewEnded(outcome);
}

void InAppReviewManager::OnReviewEnded(const Outcome& outcome)
{
    if (outcome) {
        Log::Info("InAppReviewManager - Android review success");
        TrackingManager::Impression("IMPRESSION_IN_APP_REVIEW");
    } else {
        DirectlyOpen();
        Log::Info("InAppReviewManager - Android review fail:{}", outcome.error);
    }
    MainController::ActiveLoading(false, kSpinner);
}

void InAppUpdateManager::OnCreate()
{
    instance = this;
    Object().KeepAcrossScenes();
    Listen(SystemController::initInappUpdateEvent,
           [this] { Device::Get().store.RequestUpdateInfo(Guard(&InAppUpdateManager::OnChecked)); });
    Listen(SystemController::doUpdateEvt, &InAppUpdateManager::StartUpdate);
}

void InAppUpdateManager::OnChecked(const Outcome& outcome, Store::UpdateInfo info)
{
    if (!outcome)
        return Log::Info("InAppUpdateManager - Check update fail:{}", outcome.error);
    // Kept even when no update is available, because StartUpdate runs from a later event and hands
    // this same info back to the store.
    m_info = info;
    if (info.available)
        SystemVariable::updateReady = true;
}

void InAppUpdateManager::StartUpdate()
{
    // Cleared before the installation starts, so a failed attempt does not leave the flag raised.
    SystemVariable::updateReady = false;
    Device::Get().store.StartImmediateUpdate(m_info, Guard(&InAppUpdateManager::OnUpdateInstalled));
}

void InAppUpdateManager::OnUpdateInstalled(const Outcome& outcome)
{
    // An installed update still has to be completed, so success is logged only after that second
    // step.
    if (outcome)
        Device::Get().store.CompleteUpdate(LogUpdateResult);
    else
        LogUpdateResult(outcome);
}

} // namespace kivra
