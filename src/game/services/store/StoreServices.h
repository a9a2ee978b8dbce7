#pragma once

#include "device/Store.h"
#include "engine/scene/Component.h"

namespace kivra {

/// Asks the player for a rating: through the store's own flow if that runs, else by opening the game's page.
class InAppReviewManager final : public Component {
public:
    inline static auto& instance = PerWorld<Ref<InAppReviewManager>>();

    void Rate();
    static void DirectlyOpen();

private:
    void OnCreate() override;
    void OnReviewRequested(const Outcome& outcome);
    void OnReviewEnded(const Outcome& outcome);
};

/// Checks once whether the store has a newer version, and installs it when the player agrees.
class InAppUpdateManager final : public Component {
public:
    inline static auto& instance = PerWorld<Ref<InAppUpdateManager>>();

private:
    void OnCreate() override;
    void OnChecked(const Outcome& outcome, Store::UpdateInfo info);
    void StartUpdate();
    void OnUpdateInstalled(const Outcome& outcome);

    Store::UpdateInfo m_info;
};

} // namespace kivra
