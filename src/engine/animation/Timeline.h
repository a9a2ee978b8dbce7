#pragma once

#include "engine/animation/PropertyCurves.h"
#include "engine/animation/StageRunner.h"
#include "engine/scene/Component.h"

namespace kivra {

/// A scripted scene: tracks of keyed properties and signals, played in game time. See docs/animation.md.
class Timeline final : public Component {
public:
    struct Signal {
        static void Describe(Schema<Signal>& schema);

        float at = 0;
        std::string name;
        BoundCalls call;
    };
    struct Track {
        static void Describe(Schema<Track>& schema);

        std::string group;
        bool muted = false;
        PropertyCurves keys;
        std::vector<Signal> signals;
    };

    static void Describe(Schema<Timeline>& schema);

    const std::string& Name() const { return m_name; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    float Length() const;

    /// Starts, or goes on after a pause. At its end it stops.
    void Play();
    void Pause();
    /// Goes on after a pause; starts nothing.
    void Resume();
    /// Ends it where it is, with no further signal; the next Play begins anew.
    void Stop();
    bool IsPlaying() const { return m_state == State::Playing; }
    /// Playing or paused.
    bool IsStarted() const { return m_state != State::Stopped; }

    float Time() const { return m_time; }
    /// The signals in between do not fire.
    void SetTime(float seconds);
    /// Neither starts playback nor fires a signal that has passed.
    void SetGroupMuted(std::string_view group, bool muted);

    /// However fast it plays, every signal fires.
    float speed = 1;

private:
    friend StageRunner<Timeline, Stage::Timelines>;
    enum class State { Stopped, Playing, Paused };
    struct Cue {
        const Track* track;
        const Signal* signal;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update();
    void ShowTime(float seconds);
    const std::vector<Cue>& Cues();

    std::string m_name;
    float m_length = 0;
    bool m_playOnStart = false;
    std::vector<Track> m_tracks;

    State m_state = State::Stopped;
    float m_time = 0;
    /// The time that the properties were last set for; negative when they must all be set again.
    float m_shownTime = -1;
    /// Every signal, in order of time.
    std::vector<Cue> m_cues;
    size_t m_nextCue = 0;
};

} // namespace kivra
