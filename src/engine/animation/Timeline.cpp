/*
 * Plays keyed properties and signals along a time that moves on each frame while the component is
 * enlisted with its stage runner. A frame's step halts at each due signal to show the properties
 * of that moment before the call, then shows the step's end. The present time, the time last shown
 * and the index of the next signal belong together, so a jump has to go through SetTime.
 */
#include "engine/animation/Timeline.h"

namespace kivra {

using Runner = StageRunner<Timeline, Stage::Timelines>;

REGISTER_COMPONENT(Timeline);

void Timeline::Signal::Describe(Schema<Signal>& schema)
{
    FIELD(at);
    FIELD(name);
    FIELD(call);
}

void Timeline::Track::Describe(Schema<Track>& schema)
{
    FIELD(group);
    FIELD(muted);
    FIELD(keys);
    FIELD(signals);
}

void Timeline::Describe(Schema<Timeline>& schema)
{
    schema.Base<Component>();
    schema.Field("name", &Timeline::m_name);
    schema.Field("length", &Timeline::m_length);
    schema.Field("playOnStart", &Timeline::m_playOnStart);
    schema.Field("tracks", &Timeline::m_tracks);
    schema.Shown("time", &Timeline::m_time);
    schema.Message("PlayTimeline", &Timeline::Play);
    schema.Check([](Timeline& timeline) -> std::string {
        for (const Track& track : timeline.m_tracks) {
            if (std::string problem = track.keys.Check(timeline.Object()); !problem.empty())
                return problem;
        }
        return {};
    });
}

float Timeline::Length() const
{
    // A key or signal past the set length extends it: length 2 with a signal at 3 gives 3.
    float length = m_length;
    for (const Track& track : m_tracks) {
        length = std::max(length, track.keys.Length());
        for (const Signal& signal : track.signals)
            length = std::max(length, signal.at);
    }
    return length;
}

void Timeline::Play()
{
    m_state = State::Playing;
}

void Timeline::Pause()
{
    if (IsStarted())
        m_state = State::Paused;
}

void Timeline::Resume()
{
    if (IsStarted())
        m_state = State::Playing;
}

void Timeline::Stop()
{
    m_state = State::Stopped;
    // Rewinds without applying any keys, so the properties keep the values last shown.
    SetTime(0);
}

void Timeline::SetTime(float seconds)
{
    m_time = std::max(seconds, 0.0f);
    m_shownTime = -1;
    // The count of earlier cues is the index of the next one: with signals at 1, 2, 2 and 3, time
    // 2 gives 1, and both at 2 are still to fire.
    m_nextCue = std::ranges::count_if(Cues(), [&](const Cue& cue) { return cue.signal->at < m_time; });
}

void Timeline::SetGroupMuted(std::string_view group, bool muted)
{
    for (Track& track : m_tracks) {
        // The exchange stores the new flag even as it tests the old one; tracks already in that
        // state are skipped.
        if (track.group != group || std::exchange(track.muted, muted) == muted)
            continue;
        if (!muted && IsStarted())
            track.keys.Apply(Object(), -1, m_time);
    }
}

void Timeline::OnStart()
{
    if (m_playOnStart)
        Play();
}

void Timeline::OnEnable()
{
    Runner::Add(*this);
}

void Timeline::OnDisable()
{
    Runner::Remove(*this);
}

void Timeline::Update()
{
    if (!IsPlaying() || Clock::Delta() * speed <= 0)
        return;
    const float until = m_time + Clock::Delta() * speed;
    // The end of the step is included: from 1.0 to 1.5, signals at 1.2 and 1.5 both fire now.
    while (m_nextCue < Cues().size() && m_cues[m_nextCue].signal->at <= until) {
        // Counted as passed before the call, so that a SetTime in the handler has the last word on
        // the index. Muted signals are used up too.
        const Cue cue = m_cues[m_nextCue++];
        if (cue.track->muted)
            continue;
        // Sets m_shownTime to the signal's time. SetTime resets it to -1, which lets the test
        // below notice even a move to the same time.
        ShowTime(cue.signal->at);
        cue.signal->call.Invoke();
        // The handler may have paused it, or moved it elsewhere.
        if (!IsPlaying() || !Live() || m_shownTime != cue.signal->at)
            return;
    }
    ShowTime(until);
    if (until >= Length())
        Stop();
}

void Timeline::ShowTime(float seconds)
{
    m_time = seconds;
    const float before = std::exchange(m_shownTime, seconds);
    for (const Track& track : m_tracks) {
        if (!track.muted)
            track.keys.Apply(Object(), before, seconds);
    }
}

const std::vector<Timeline::Cue>& Timeline::Cues()
{
    // Built at first use. The cues point into m_tracks, so its tracks and signals must not be
    // added, removed or moved afterwards; muting is fine.
    if (m_cues.empty()) {
        for (const Track& track : m_tracks) {
            for (const Signal& signal : track.signals)
                m_cues.push_back({&track, &signal});
        }
        // Stable, so signals at the same time fire in the order of their tracks.
        std::ranges::stable_sort(m_cues, {}, [](const Cue& cue) { return cue.signal->at; });
    }
    return m_cues;
}

} // namespace kivra
