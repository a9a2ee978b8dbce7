#pragma once

#include "tests/support/GameTest.h"

namespace kivra {

/// The real game with the pilot at the keys.
class PilotTest : public GameTest {
protected:
    /// Plays the running level, by its route, up to the goal house. Where the pilot gets stuck it leaves a screenshot.
    testing::AssertionResult FlyLevel();
    /// Taps through whatever holds the controls back.
    void Attend();
    /// One tap on the card shop, if it is open: a card, or the way out once the slots are full.
    bool AttendToShop();

    int deaths = 0;

private:
    bool m_slotsFull = false;
};

} // namespace kivra
