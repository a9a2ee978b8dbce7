#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/ui/UiRect.h"
#include "game/core/Kinds.h"

namespace kivra {

/// Applies the purchases of the evolve popup, and scrolls to the next node when it opens.
class EvolveManager final : public Component {
public:
    static void Describe(Schema<EvolveManager>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    /// A cost of 0 is a special node's repeat of an upgrade, not a purchase.
    void OnUnlock(EvolveType evolveType, int value, int cost);
    void OnPlayPopSound();
    void UnlockNormal(EvolveType type, int value, int cost);
    void UnlockSpecial(int cost);
    Routine IWinEffect();

    Sound popSound;
    Sound unlockSound;
    Sound fireworkSound;
    Ref<SceneObject> firework;
    Ref<UiRect> content;
};

} // namespace kivra
