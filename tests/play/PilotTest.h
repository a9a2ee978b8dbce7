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

    int deaths = 0;
};

} // namespace kivra
