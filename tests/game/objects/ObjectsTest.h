/*
 * Gives object tests a common base that loads the controls, records every trigger in order and
 * offers shortcuts to raise keys, strike objects, run and read counters.
 */
#pragma once

#include "game/core/model/DamageDealerInfo.h"
#include "tests/support/LevelTest.h"

namespace kivra {

/// A level whose trigger bus is written down, as "key+" and "key-".
class ObjectsTest : public LevelTest {
protected:
    using Texts = std::vector<std::string>;

    ObjectsTest()
    {
        LoadControls();
        GameController::triggerEvent.Add([this](const std::string& key, bool state, Ref<SceneObject>) {
            sent.push_back(key + (state ? "+" : "-"));
        });
    }

    static void Send(const std::string& key, bool state = true) { GameController::DoTrigger(key, state, nullptr); }
    // Names the hero as attacker, so objects that react to the side of the blow have someone to
    // compare with.
    static void Hit(SceneObject& target) { target.Send("OnHit", DamageDealerInfo{.damage = 1000, .attacker = Hero()}); }
    // Converts seconds to frames at 60 per second: 1.2 becomes 72.
    static void RunRight(float seconds) { Press(Key::Right, RoundToInt(seconds * 60)); }
    static float HeroX() { return Hero().Position().x; }
    static int Coins() { return MainModel::gameInfo->levelCoin; }

    template <class T>
    static int Count()
    {
        return static_cast<int>(World::FindAll<T>().size());
    }

    Texts sent;
};

} // namespace kivra
