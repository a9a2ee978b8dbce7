#pragma once

#include "game/core/model/RunRecords.h"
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
    /// Taps on whatever the game offers, as a player would, until a level other than `finished` can be steered.
    testing::AssertionResult PlayOn(const std::shared_ptr<GameInfo>& finished);
    /// Taps the first shown button of that name, or of that name inside a shown object of the parent's name.
    static bool TapIfShown(std::string_view path);

    int deaths = 0;
    /// At home, goes through world selection rather than straight to the next level.
    bool byWorldSelection = false;
    /// World selection has offered the loop.
    bool sawTheLoop = false;

    /// One tap: on a card, on what closes a popup, on the world's play button, or on the home screen's.
    void TapTheWayOn();

private:
    bool m_slotsFull = false;
};

} // namespace kivra
