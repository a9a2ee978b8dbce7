/*
 * Plays effects and music by making a copy of an audio template for each sound. The static calls
 * work through s_api, the first manager created, and do nothing or return a neutral value before
 * it exists. SoundManager picks the volume and tracks the sources, then AudioHelper starts the
 * clip and destroys its own object once a one-shot ends. Only one music track is held at a time,
 * while effects are kept in a list so that muting can reach those still playing.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/saves/Preferences.h"
#include "game/core/model/MainModel.h"

namespace kivra {
namespace {

constexpr const char* kMusicKey = "music-setting";
constexpr const char* kSoundKey = "sound-setting";
/// Six frames of 1/60 s make up 0.1 s, however they round.
constexpr double kSlack = 1e-5;

} // namespace

REGISTER_COMPONENT(AudioHelper);
REGISTER_COMPONENT(SoundManager);

void AudioHelper::Describe(Schema<AudioHelper>& schema)
{
    REQUIRED(m_source);
}

void AudioHelper::Play(const Sound& clip, bool loop)
{
    m_source->spatialBlend = 0;
    Begin(clip, loop);
}

void AudioHelper::Play3D(const Sound& clip, float distance, bool loop, Vec2 position)
{
    Object().SetPosition(Vec3(position));
    m_source->maxDistance = distance;
    Begin(clip, loop);
}

void AudioHelper::Begin(const Sound& clip, bool loop)
{
    m_source->clip = clip;
    m_source->loop = loop;
    m_source->Play();
    // A loop has no end to wait for, so its object stays until someone destroys it.
    if (!loop)
        Run(WaitComplete());
}

Routine AudioHelper::WaitComplete()
{
    while (m_source->IsPlaying())
        co_await NextFrame();
    Object().Destroy();
}

void SoundManager::Describe(Schema<SoundManager>& schema)
{
    REQUIRED(m_audioTemplate);
    FIELD(m_clips);
}

void SoundManager::OnCreate()
{
    Object().KeepAcrossScenes();
    // A later manager does not replace the first.
    if (!s_api)
        s_api = this;
    LoadSettings();
    // This must follow the two steps above, since IsMusicOn reads the loaded flag through s_api.
    m_currentMusicVolume = IsMusicOn() ? 1 : 0;
}

void SoundManager::OnApplicationQuit()
{
    MainModel::SaveAllInfo();
}

Ref<SceneObject> SoundManager::PlaySound(const Sound& clip, bool loop, bool music, bool unpause)
{
    // Music skips both the clip check and the throttle, which apply to effects only.
    if (!s_api || (!music && (!clip || s_api->IsThrottled(*clip, loop))))
        return {};
    // Recorded only for plays that pass the throttle, so refused attempts do not prolong the wait.
    if (!music)
        s_api->m_duration[clip->Name()] = Clock::ExactTime();
    const Ref<AudioHelper> player = music ? s_api->NewMusic() : s_api->NewEffect();
    player->Source().ignoreListenerPause = unpause;
    player->Play(clip, loop);
    return player->Object();
}

Ref<SceneObject> SoundManager::PlaySound(std::string_view clipName, bool loop, bool music)
{
    const Sound clip = s_api ? s_api->FindClip(clipName) : nullptr;
    // Whether the sound ignores the listener's pause is taken from the template, as this overload
    // has no parameter for it.
    return clip ? PlaySound(clip, loop, music, s_api->m_audioTemplate->Source().ignoreListenerPause) : nullptr;
}

Ref<SceneObject> SoundManager::PlaySound3D(const Sound& clip, float distance, bool loop, Vec2 position)
{
    if (!s_api || !clip || s_api->IsThrottled(*clip, loop))
        return {};
    const Ref<AudioHelper> player = s_api->NewEffect();
    player->Play3D(clip, distance, loop, position);
    return player->Object();
}

Ref<SceneObject> SoundManager::PlaySound3D(std::string_view clipName, float distance, bool loop, Vec2 position)
{
    return s_api ? PlaySound3D(s_api->FindClip(clipName), distance, loop, position) : nullptr;
}

void SoundManager::StopMusic()
{
    // Clears m_music before the object is destroyed, so no later call uses the old source.
    if (s_api && s_api->m_music)
        std::exchange(s_api->m_music, nullptr)->Object().Destroy();
}

float SoundManager::GetCurrentMusicVolume()
{
    return s_api && s_api->m_music ? s_api->m_music->volume : 1;
}

void SoundManager::AdjustVolumeMusic(float targetVolume)
{
    // This also guards the s_api access below, because IsMusicOn is false without a manager.
    if (!IsMusicOn())
        return;
    // Remembered beyond the current track: NewMusic starts the next one at this volume.
    m_currentMusicVolume = targetVolume;
    if (s_api->m_music)
        s_api->m_music->volume = targetVolume;
}

bool SoundManager::IsMusicOn()
{
    return s_api && s_api->m_musicOn;
}

bool SoundManager::IsSoundOn()
{
    return s_api && s_api->m_soundOn;
}

void SoundManager::MuteMusic(bool mute, bool save)
{
    if (!s_api)
        return;
    s_api->ChangeSetting(s_api->m_musicOn, mute, save);
    // Else music that was off at start-up would begin every later track at volume 0.
    if (IsMusicOn())
        m_currentMusicVolume = 1;
    if (s_api->m_music)
        s_api->m_music->volume = IsMusicOn() ? 1 : 0;
}

void SoundManager::MuteSound(bool mute, bool save)
{
    if (!s_api)
        return;
    s_api->ChangeSetting(s_api->m_soundOn, mute, save);
    // Drops references to sources that are gone, since the loop uses each one unchecked.
    std::erase(s_api->m_sounds, nullptr);
    for (const Ref<SoundSource>& source : s_api->m_sounds)
        source->volume = IsSoundOn() ? 1 : 0;
}

Sound SoundManager::FindClip(std::string_view clipName) const
{
    for (const Sound& clip : m_clips) {
        if (clip && clip->Name() == clipName)
            return clip;
    }
    Log::Warning("There is no sound named '{}'", clipName);
    return nullptr;
}

// Loops and clips without a configured interval are never held back. With 0.1 s for
// "collect-coin", a second play after 0.05 s is refused, while one after 0.099999 s passes because
// the limit less the slack is 0.09999 s.
bool SoundManager::IsThrottled(const SoundClip& clip, bool loop) const
{
    const auto interval = m_durationConfig.find(clip.Name());
    const auto lastPlay = m_duration.find(clip.Name());
    return !loop && interval != m_durationConfig.end() && lastPlay != m_duration.end() &&
           Clock::ExactTime() - lastPlay->second < interval->second - kSlack;
}

Ref<AudioHelper> SoundManager::NewEffect()
{
    const Ref<AudioHelper> player = Instantiate(m_audioTemplate);
    // With sound off an effect still plays, silently, so unmuting can make a running loop audible.
    player->Source().volume = m_soundOn ? 1 : 0;
    std::erase(m_sounds, nullptr);
    m_sounds.emplace_back(player->Source());
    return player;
}

Ref<AudioHelper> SoundManager::NewMusic()
{
    StopMusic();
    const Ref<AudioHelper> player = Instantiate(m_audioTemplate);
    m_music = player->Source();
    m_music->volume = m_musicOn ? m_currentMusicVolume : 0;
    return player;
}

// `setting` refers to m_musicOn or m_soundOn. A temporary mute changes only that flag, a temporary
// unmute reloads both flags from the store, and a saved change writes both.
void SoundManager::ChangeSetting(bool& setting, bool mute, bool save)
{
    if (!save && !mute)
        return LoadSettings();
    setting = !mute;
    if (save) {
        Preferences::SetInt(kMusicKey, m_musicOn);
        Preferences::SetInt(kSoundKey, m_soundOn);
        Preferences::Flush();
    }
}

void SoundManager::LoadSettings()
{
    // A missing key counts as on; any stored number other than 1 counts as off.
    m_musicOn = Preferences::GetInt(kMusicKey, 1) == 1;
    m_soundOn = Preferences::GetInt(kSoundKey, 1) == 1;
}

HeldSound& HeldSound::operator=(Ref<SceneObject> player)
{
    // The new sound was started before this call, so the old one ends just after it begins.
    // Assigning null only ends the old one, which is how Stop works.
    if (m_player)
        m_player->Destroy();
    m_player = player;
    return *this;
}

} // namespace kivra
