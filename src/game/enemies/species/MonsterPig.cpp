#include "game/enemies/LungingMonster.h"

namespace kivra {

/// Trots after the hero and butts it.
class MonsterPig final : public LungingMonster {
public:
    MonsterPig()
    {
        m_probes.wallDrop = 0.5f;
        m_walkAnimation = ANIM_WALK;
        m_attackAnimation = ANIM_ATTACK;
    }

private:
    static constexpr auto ANIM_WALK = "run";
    static constexpr auto ANIM_ATTACK = "attack_1_2";
};

REGISTER_COMPONENT(MonsterPig);

} // namespace kivra
