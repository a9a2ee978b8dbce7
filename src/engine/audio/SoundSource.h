#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace kivra {

class Voice;

/// Plays a clip for as long as its object is active. It keeps real time, whether anything is heard or not.
class SoundSource final : public Component {
public:
    static void Describe(Schema<SoundSource>& schema);

    SoundSource();
    ~SoundSource() override;

    /// From the start. It is heard from the end of the frame, with the settings it has then.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// How many sources of the world are playing.
    static int PlayingCount();

    Sound clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// 0: the same everywhere. 1: fades and pans with its place relative to the listener.
    float spatialBlend = 0;
    /// Where a positioned sound has faded to nothing.
    float maxDistance = 20;
    /// Goes on while the application is paused.
    bool ignoreListenerPause = false;

private:
    friend class SoundSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    /// Brings the voice in line with the settings; false once there is nothing more to play.
    bool Refresh(std::optional<Vec2> ear);

    std::optional<double> m_endTime;
    std::unique_ptr<Voice> m_voice;
    bool m_listed = false;
};

/// The ear for positioned sounds. Of several, the one enabled last hears; with none, nothing fades.
class SoundListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace kivra
