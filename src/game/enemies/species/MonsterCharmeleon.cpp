#include "game/enemies/RelentlessLunger.h"

namespace kivra {

/// A lizard that runs the hero down and lashes out with its tongue.
class MonsterCharmeleon final : public RelentlessLunger {};

REGISTER_COMPONENT(MonsterCharmeleon);

} // namespace kivra
