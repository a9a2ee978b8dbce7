#include "game/enemies/LungingMonster.h"

namespace kivra {

/// A tall brawler. It feels for walls one unit below its middle, so its body must be more than two units high.
class KVMonsterMonkey : public LungingMonster {
public:
    KVMonsterMonkey() { m_probes.wallDrop = 1; }
};

/// A walking thorn bush that fights as the monkey does.
class KVMonsterThornspike final : public KVMonsterMonkey {
public:
    KVMonsterThornspike() { m_walkAnimation = "idle"; }
};

REGISTER_COMPONENT(KVMonsterMonkey);
REGISTER_COMPONENT(KVMonsterThornspike);

} // namespace kivra
