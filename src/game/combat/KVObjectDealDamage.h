#pragma once

#include "engine/physics/Collider.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

/// Hurts the hero each time it comes into contact, harder in later levels.
class KVObjectDealDamage final : public Component {
public:
    static void Describe(Schema<KVObjectDealDamage>& schema);

    /// Before the level's bonus.
    void UpdateDamage(int damage);
    /// A rolling hero ignores damage that comes from a body, which is the default.
    void SetFromBody(bool value) { m_infor.fromBody = value; }
    const DamageDealerInfo& Record() const { return m_infor; }

private:
    void OnCreate() override { UpdateDamage(m_damage); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    int m_damage = 10;
    DamageDealerInfo m_infor{.fromBody = true};
};

/// Hurts the hero again and again for as long as it stays in contact.
class KVObjectDealDamageOverTime final : public Component {
public:
    static void Describe(Schema<KVObjectDealDamageOverTime>& schema);

    /// `duration`: the seconds between two hits.
    void UpdateDamage(int damage, float duration);

private:
    void OnTriggerStay(Collider& other) override;
    void OnCollisionStay(const Collision& collision) override { OnTriggerStay(*collision.other); }

    int m_damage = 10;
    float m_duration = 0.5f;
    /// The game time from which it may hit again.
    double m_timer = 0;
};

/// Breaks the crates that it touches.
class KVObjectBoxHitter final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(*collision.other); }
};

} // namespace kivra
