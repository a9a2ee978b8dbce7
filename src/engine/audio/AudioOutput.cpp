/*
 * Opens the mixer and shares its channels among voices. The owners table, indexed by channel, says
 * which Voice holds each one; a voice takes a vacant entry when it is made and clears it when
 * destroyed. Every later call first checks IsLive, so a voice without a channel, or one that
 * outlives the output, leaves the mixer alone.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace kivra {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr size_t kChannels = 96;

bool isOpen = false;
std::array<const Voice*, kChannels> owners{};

Uint8 SideLevel(float towardsOtherSide)
{
    // A pan of 0.5 gives the left side 127 and the right 255: one side is lowered and the other is
    // never raised above full.
    return static_cast<Uint8>(255 * std::clamp(1 - towardsOtherSide, 0.0f, 1.0f));
}

} // namespace

AudioOutput::AudioOutput()
{
    isOpen = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (isOpen)
        Mix_AllocateChannels(kChannels);
    else
        Log::Info("No audio device ({}): playing silently", Mix_GetError());
}

AudioOutput::~AudioOutput()
{
    // Voices that still exist lose their channels here, so they no longer touch the closed mixer.
    owners.fill(nullptr);
    if (std::exchange(isOpen, false))
        Mix_CloseAudio();
}

bool AudioOutput::IsOpen()
{
    return isOpen;
}

std::shared_ptr<Mix_Chunk> AudioOutput::Decode(const std::string& bytes)
{
    // The last argument makes the mixer free the stream, even when decoding fails.
    Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (samples)
        return {samples, Mix_FreeChunk};
    Log::Error("Cannot decode a sound: {}", Mix_GetError());
    return nullptr;
}

Voice::Voice(std::shared_ptr<Mix_Chunk> samples, bool loop, float gain, float pan) : m_samples(std::move(samples))
{
    // A channel stays taken after its clip has run out, until its voice is destroyed.
    const auto vacant = std::ranges::find(owners, nullptr);
    if (!isOpen || !m_samples || vacant == owners.end())
        return;
    *vacant = this;
    m_channel = static_cast<int>(vacant - owners.begin());
    // Set before playing, so that the first samples already have the right level.
    SetLevel(gain, pan);
    Mix_PlayChannel(m_channel, m_samples.get(), loop ? -1 : 0);
}

Voice::~Voice()
{
    if (!IsLive())
        return;
    // Playback must stop first, because the samples may be freed once this body ends.
    Mix_HaltChannel(m_channel);
    owners[m_channel] = nullptr;
}

void Voice::SetLevel(float gain, float pan)
{
    if (!IsLive())
        return;
    Mix_Volume(m_channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_SetPanning(m_channel, SideLevel(pan), SideLevel(-pan));
}

void Voice::SetPaused(bool paused)
{
    if (IsLive())
        paused ? Mix_Pause(m_channel) : Mix_Resume(m_channel);
}

bool Voice::IsLive() const
{
    return m_channel >= 0 && owners[m_channel] == this;
}

} // namespace kivra
