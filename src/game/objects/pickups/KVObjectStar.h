#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace kivra {

class Label;

/// One of a level's stars. While a boost card highlights it, it also heals.
class KVObjectStar final : public Component {
public:
    static void Describe(Schema<KVObjectStar>& schema);

    bool isHighlight = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    void SetHighlight(bool highlight);
    void ShowScore();

    /// The highlight's glow.
    Ref<SceneObject> m_effect;
    Ref<Label> m_text;
    Sound m_audio;

    bool m_stop = false;
};

} // namespace kivra
