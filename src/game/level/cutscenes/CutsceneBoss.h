#pragma once

#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

class Label;

/// The card that introduces a boss with its picture and name.
class CutsceneBoss final : public Component {
public:
    static void Describe(Schema<CutsceneBoss>& schema);

    /// Adds the picture to those of earlier calls.
    void CreateBossSpine(CutsceneBossType type);

private:
    struct Portrait;
    /// By `CutsceneBossType`.
    static std::span<const Portrait> Portraits();

    Ref<SceneObject> spineTransform;
    Ref<Label> nameBossText;
    Ref<SceneObject> lord, giantGolem, goldhorn, jungleGuardian, kratos, scarecrow, soulKeeper, kivra, stormQueen, yak,
        kingkong;
};

} // namespace kivra
