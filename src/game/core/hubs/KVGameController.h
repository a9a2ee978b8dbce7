#pragma once

#include "engine/base/PerWorld.h"
#include "engine/scene/Event.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

/// The hero's hit points and what shields them.
class KVGameModel {
public:
    /// -1 to `max_hp`; the hero is dead at 0 or below.
    static int hp() { return m_hp; }
    static void Init();
    /// Applies a signed change; the survival boost turns the first lethal one into 1 hit point.
    static void UpdateHp(int value);
    static void UpdateMaxHp();

    inline static int& m_hp = PerWorld(0);
    inline static bool& immunity = PerWorld(false);
    inline static int& max_hp = PerWorld(0);
    inline static bool& shield = PerWorld(false); // the next hit only pops it
    inline static bool& rolling = PerWorld(false);
    inline static bool& isHurting = PerWorld(false);

private:
    static int GetMaxHp();
};

/// The hub through which the hero is hurt and healed.
class KVGameController {
public:
    static void Init() { KVGameModel::Init(); }
    /// The one way to damage the hero.
    static void HitPlayer(const DamageDealerInfo& damage);
    static void UpdatePlayerHp(int value);
    /// Recomputes the maximum and moves the hit points with it.
    static void UpdateMaxHp();
    static void UpdatePlayerImmunity(bool active, bool fromHit, bool blink);
    static void ShieldOff();
    static void DisplayHealthText(int health) { displayHealthTextEvent.Raise(health); }

    /// Old and new hit points.
    inline static Event<int, int> updatePlayerHpEvent{"updatePlayerHpEvent"};
    inline static Event<const DamageDealerInfo&> hitPlayerEvent{"hitPlayerEvent"};
    /// Active, from a hit, blinking.
    inline static Event<bool, bool, bool> updatePlayerImmunityEvent{"updatePlayerImmunityEvent"};
    inline static Event<int> displayHealthTextEvent{"displayHealthTextEvent"};
};

} // namespace kivra
