#pragma once

#include "engine/scene/Component.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

/// The blow of an older hazard: it costs the hero level health, and kills a monster through its weak point.
void StrikeLevelHealth(Collider& other, int health);

/// Gives a hazard separate blows for the hero and for monsters.
class HazardDamage {
public:
    int GetDamage(bool toPlayer) const { return toPlayer ? m_playerDamage : m_monsterDamage; }

protected:
    template <class T>
    static void DescribeDamage(Schema<T>& schema)
    {
        schema.Field("m_playerDamage", &HazardDamage::m_playerDamage);
        schema.Field("m_monsterDamage", &HazardDamage::m_monsterDamage);
    }

private:
    int m_playerDamage = 20;
    int m_monsterDamage = 10;
};

/// The dangerous part of a hazard that works on hit points.
class HazardPart : public Component {
protected:
    void OnStart() override { m_damageDealerInfor = DamageDealerInfo{.attacker = Object()}; }

    /// It ignores contacts until it has started.
    bool Armed() const { return m_damageDealerInfor.has_value(); }
    /// False if the collider is neither the hero's nor a monster's.
    bool Strike(Collider& other, const HazardDamage& hazard);

private:
    std::optional<DamageDealerInfo> m_damageDealerInfor;
};

} // namespace kivra
