/*
 * Moves an object in an endless cycle of rest and jump, built as one looping tween sequence after
 * a first delay. The derived type passes its hit points to a damage dealer and then starts the
 * same cycle.
 */
#include "engine/tween/Tween.h"
#include "game/combat/KVObjectDealDamage.h"

namespace kivra {

/// Rests, hops straight up and comes down again, for ever.
class ObjectMonsterFireBall : public Component {
public:
    static void Describe(Schema<ObjectMonsterFireBall>& schema)
    {
        FIELD(m_jumpDuration);
        FIELD(m_jumpHeight);
        FIELD(m_jumpTime);
        FIELD(m_firstJumpDelay);
    }

protected:
    void OnStart() override
    {
        After(m_firstJumpDelay, [this] { KeepHopping(); });
    }

private:
    void KeepHopping()
    {
        // The jump's end point is the object's own position, read once when the sequence is built,
        // so it lands where it took off. With the defaults a cycle is 3 seconds of rest and 2 of
        // flight, 5 in all.
        Tween::Sequence(Object())
            .AppendInterval(m_jumpDuration)
            .Append(Tween::Jump(Object(), Position(), m_jumpHeight, m_jumpTime))
            .Loops(Tween::kForever);
    }

    /// Seconds of rest before each hop.
    float m_jumpDuration = 3;
    float m_jumpHeight = 5;
    float m_jumpTime = 2;
    float m_firstJumpDelay = 0;
};

/// A hopping fireball that takes hit points.
class KVObjectMonsterFireball final : public ObjectMonsterFireBall {
public:
    static void Describe(Schema<KVObjectMonsterFireball>& schema)
    {
        schema.Base<ObjectMonsterFireBall>();
        FIELD(m_damage);
        REQUIRED(m_damageDealer);
    }

private:
    void OnStart() override
    {
        m_damageDealer->UpdateDamage(m_damage);
        // Without this call the override would replace the start of the hopping, and the fireball
        // would hang still.
        ObjectMonsterFireBall::OnStart();
    }

    int m_damage = 10;
    Ref<KVObjectDealDamage> m_damageDealer;
};

REGISTER_COMPONENT(ObjectMonsterFireBall);
REGISTER_COMPONENT(KVObjectMonsterFireball);

} // namespace kivra
