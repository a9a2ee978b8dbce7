#pragma once

#include "engine/audio/SoundSource.h"

namespace kivra {

/// On the audio template: plays one clip, and removes its object when a one-shot has ended.
class AudioHelper final : public Component {
public:
    static void Describe(Schema<AudioHelper>& schema);

    void Play(const Sound& clip, bool loop);
    void Play3D(const Sound& clip, float distance, bool loop, Vec2 position);
    SoundSource& Source() const { return *m_source; }

private:
    void Begin(const Sound& clip, bool loop);
    Routine WaitComplete();

    Ref<SoundSource> m_source;
};

/// Plays every effect and the music, and keeps the player's two sound settings.
/// Each play returns the object that sounds: destroy it to stop a loop. It is empty when nothing was played.
class SoundManager final : public Component {
public:
    static void Describe(Schema<SoundManager>& schema);

    /// With `unpause` it ignores the listener's pause.
    static Ref<SceneObject> PlaySound(const Sound& clip, bool loop = false, bool music = false, bool unpause = false);
    static Ref<SceneObject> PlaySound(std::string_view clipName, bool loop = false, bool music = false);
    /// Heard within `distance` of `position`.
    static Ref<SceneObject> PlaySound3D(const Sound& clip, float distance, bool loop, Vec2 position);
    static Ref<SceneObject> PlaySound3D(std::string_view clipName, float distance, bool loop, Vec2 position);

    static void StopMusic();
    static float GetCurrentMusicVolume();
    static void AdjustVolumeMusic(float targetVolume);

    static bool IsMusicOn();
    static bool IsSoundOn();
    /// Without `save`, muting lasts for this run only and unmuting goes back to the saved settings.
    static void MuteMusic(bool mute, bool save);
    static void MuteSound(bool mute, bool save);

private:
    void OnCreate() override;
    void OnApplicationQuit() override;

    Sound FindClip(std::string_view clipName) const;
    bool IsThrottled(const SoundClip& clip, bool loop) const;
    Ref<AudioHelper> NewEffect();
    Ref<AudioHelper> NewMusic();
    void ChangeSetting(bool& setting, bool mute, bool save);
    void LoadSettings();

    inline static Ref<SoundManager> s_api;
    inline static float& m_currentMusicVolume = PerWorld(1.0f);

    Ref<AudioHelper> m_audioTemplate;
    std::vector<Sound> m_clips;

    Ref<SoundSource> m_music;
    std::vector<Ref<SoundSource>> m_sounds;
    bool m_musicOn = true;
    bool m_soundOn = true;
    /// By clip name: the least game time between two plays, and when it was last played.
    std::map<std::string, float> m_durationConfig{{"collect-coin", 0.1f}};
    std::map<std::string, double> m_duration;
};

/// A looping sound that its owner holds: it ends when stopped, replaced or dropped.
class HeldSound {
public:
    HeldSound() = default;
    HeldSound(const HeldSound&) = delete;
    ~HeldSound() { Stop(); }

    /// `m_loop = SoundManager::PlaySound(m_clip, true);`
    HeldSound& operator=(Ref<SceneObject> player);
    void Stop() { *this = nullptr; }
    explicit operator bool() const { return static_cast<bool>(m_player); }
    Ref<SceneObject> Player() const { return m_player; }

private:
    Ref<SceneObject> m_player;
};

} // namespace kivra
