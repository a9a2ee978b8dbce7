#pragma once

#include "engine/tween/Tween.h"

namespace kivra {

/// A tween's settings and play head. The head is a pass and a time within it, so that it stays exact however many
/// passes lie behind.
class TweenState {
public:
    /// A sequence's member.
    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    /// One frame of a tween that is not part of a sequence.
    void Update();
    void Seek(double seconds, int64_t pass);
    /// Does nothing at the end that it would run towards.
    void SetPlaying(bool playing);
    bool IsPlaying() const { return m_playing && IsAlive(); }
    bool IsAlive() const { return !killed && target.Listening(); }
    /// As a part of a sequence, without its delay.
    double TotalLength() const { return duration * std::max(passes, 1); }

    WeakRef target;
    std::function<Tween::Motion()> begin;
    std::vector<Part> parts;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    bool speedBased = false;
    bool unscaled = false;
    bool keepAlive = false;
    bool backward = false;
    bool isPart = false;
    bool killed = false;

    Callback onStart, onPlay, onPause, onUpdate, onLoop, onComplete, onRewind;
    std::function<void(int)> onWaypoint;

private:
    /// Whether callbacks run.
    enum class Notice { Told, Silent };

    void Begin(Notice notice);
    void Advance(double seconds, Notice notice);
    void Rewind(double seconds, Notice notice);
    void Complete(Notice notice);
    void Wrap(int64_t pass, double time);
    void Show(Notice notice);
    void ShowParts(double time, Notice notice);
    void ShowAsPart(double time, Notice notice);
    void ReportWaypoints(float from, float to);
    void Tell(const Callback& callback, Notice notice = Notice::Told) const;
    bool IsLastPass() const { return passes >= 0 && m_pass + 1 >= passes; }

    Tween::Motion m_motion;
    int64_t m_pass = 0;
    double m_time = 0;
    /// The eased share that was last shown, and the waypoint last reported.
    float m_shown = 0;
    int m_waypoint = -1;
    bool m_playing = true;
    bool m_begun = false;
    bool m_complete = false;
};

} // namespace kivra
