#pragma once

#include "engine/scene/Schema.h"

namespace kivra {

/// One hit. It reaches a hittable as the message "OnHit", whose receivers share the sender's record by taking a
/// reference, and the hero through `KVGameController::HitPlayer`.
struct DamageDealerInfo {
    static void Describe(Schema<DamageDealerInfo>& schema)
    {
        FIELD(damage);
        FIELD(critical);
        FIELD(fromBody);
        FIELD(attacker);
    }

    int damage = 0; // before the receiver's defence
    bool critical = false;
    bool fromBody = false;     // contact with an enemy, which a rolling hero ignores
    Ref<SceneObject> attacker; // may be empty
};

} // namespace kivra
