#pragma once

#include "game/combat/KVObjectMonster.h"

namespace kivra {

/// A boss's straw double: what it loses to a blow, its boss loses too.
class KVMonsterScarecrow final : public KVObjectMonster {
public:
    static void Describe(Schema<KVMonsterScarecrow>& schema);

    void OnHit(DamageDealerInfo& attackerInfor) override;

    /// May be empty.
    Ref<KVObjectInteractive> Boss;

private:
    void Dead() override;
    void OnDeadFinish() override;

    Sound m_audioDead;
    Ref<Collider> m_collider;
};

} // namespace kivra
