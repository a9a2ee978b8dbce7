#pragma once

#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

/// The decision that a revive panel puts to the player: a video, or the level fails. It is taken once.
class ReviveOffer {
public:
    static constexpr int kSeconds = 10;

    ReviveOffer(Component& panel, PopupType popup) : m_panel(panel), m_popup(popup) {}

    // The two buttons; each stops the panel's countdown.
    void Accept();
    void Decline();
    void Fail();

private:
    void OnRewarded();

    Component& m_panel; // owns this
    PopupType m_popup;
    bool m_decided = false; // the buttons still take taps while the panel shrinks
};

} // namespace kivra
