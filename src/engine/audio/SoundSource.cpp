#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"

namespace kivra {
namespace {

/// The shares of a source's range: at full volume within the first, fully to one side beyond the second.
constexpr float kNearShare = 0.35f;
constexpr float kPanShare = 1.4f;

} // namespace

/// Keeps the voices in line with their sources, once a frame.
class SoundSystem final : public System {
public:
    void Run(Stage stage) override
    {
        if (stage != Stage::Sound)
            return;
        std::optional<Vec2> ear;
        if (!listeners.empty())
            ear = listeners.back()->Position();
        std::erase_if(sources, [&](const Ref<SoundSource>& source) {
            return !source || !(source->m_listed = source->Refresh(ear));
        });
    }

    std::vector<Ref<SoundSource>> sources;
    std::vector<Ref<SoundListener>> listeners;
};

REGISTER_COMPONENT(SoundSource);
REGISTER_COMPONENT(SoundListener);

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Describe(Schema<SoundSource>& schema)
{
    schema.Base<Component>();
    FIELD(clip);
    FIELD(volume);
    FIELD(loop);
    FIELD(playOnEnable);
    FIELD(spatialBlend);
    FIELD(maxDistance);
    FIELD(ignoreListenerPause);
    MESSAGE(Play);
    MESSAGE(Stop);
}

int SoundSource::PlayingCount()
{
    const SoundSystem* system = World::Existing<SoundSystem>();
    return system ? static_cast<int>(std::ranges::count_if(
                        system->sources, [](const Ref<SoundSource>& source) { return source && source->IsPlaying(); }))
                  : 0;
}

void SoundSource::Play()
{
    Stop();
    if (!clip || !Enabled() || !Object().Active())
        return;
    // With no device this line is the only trace of what would be heard.
    Log::Debug("Sound {}{}", clip->Name(), loop ? " (loop)" : "");
    m_endTime = Clock::ExactRealTime() + clip->Length();
    if (!std::exchange(m_listed, true))
        World::Use<SoundSystem>().sources.emplace_back(this);
}

void SoundSource::Stop()
{
    m_endTime.reset();
    m_voice.reset();
}

bool SoundSource::IsPlaying() const
{
    return m_endTime && (loop || Clock::ExactRealTime() < *m_endTime);
}

void SoundSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void SoundSource::OnDisable()
{
    Stop();
}

void SoundSource::OnApplicationPause(bool paused)
{
    if (m_voice && !ignoreListenerPause)
        m_voice->SetPaused(paused);
}

bool SoundSource::Refresh(std::optional<Vec2> ear)
{
    if (!IsPlaying() || !clip) {
        Stop();
        return false;
    }
    if (!AudioOutput::IsOpen())
        return true;

    float gain = volume;
    float pan = 0;
    if (ear && maxDistance > 0) {
        const Vec2 offset = Position().XY() - *ear;
        gain *= Lerp(1, InverseLerp(maxDistance, maxDistance * kNearShare, offset.Length()), spatialBlend);
        pan = Clamp(offset.x / (maxDistance * kPanShare), -1, 1) * spatialBlend;
    }
    // A loop that nobody hears takes no channel: a level holds more of them than the mixer has.
    if (loop && gain <= 0 && spatialBlend > 0)
        m_voice.reset();
    else if (m_voice)
        m_voice->SetLevel(gain, pan);
    else
        m_voice = std::make_unique<Voice>(clip->Samples(), loop, gain, pan);
    return true;
}

void SoundListener::OnEnable()
{
    World::Use<SoundSystem>().listeners.emplace_back(this);
}

void SoundListener::OnDisable()
{
    std::erase(World::Use<SoundSystem>().listeners, Ref(this));
}

} // namespace kivra
