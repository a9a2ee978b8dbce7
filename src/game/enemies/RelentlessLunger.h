#pragma once

#include "game/enemies/LungingMonster.h"

namespace kivra {

/// A lunger with a quick strike, whose chase goes over ledges and outlasts its sight of the hero until it meets a wall.
class RelentlessLunger : public LungingMonster {
public:
    RelentlessLunger() { m_probes.wallDrop = 0.5f; }

    void PlayerUndetect() override { m_playerDetect = false; }

protected:
    void Step() override;
    void OnAnimationStart(const TrackEntry& entry) override;
    void OnAnimationComplete(const TrackEntry& entry) override;
    void Dead() override;
};

} // namespace kivra
