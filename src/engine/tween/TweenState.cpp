#include "engine/tween/TweenState.h"

#include "engine/base/Clock.h"

namespace kivra {
namespace {

/// Thirty frames of 1/60 s make up half a second, however they round.
constexpr double kSlack = 1e-5;

} // namespace

void TweenState::Update()
{
    double seconds = static_cast<double>(unscaled ? Clock::RealDelta() : Clock::Delta()) * timeScale;
    if (!m_playing || seconds <= 0)
        return;
    if (!m_begun) {
        const double waited = std::min(delay, seconds);
        delay -= waited;
        seconds -= waited;
        if (delay > kSlack)
            return;
        Begin(Notice::Told);
        if (!IsPlaying())
            return;
    }
    if (backward)
        Rewind(seconds, Notice::Told);
    else
        Advance(seconds, Notice::Told);
}

void TweenState::Seek(double seconds, int64_t pass)
{
    Begin(Notice::Silent);
    if (duration > 0 && seconds > duration) {
        pass += static_cast<int64_t>(seconds / duration);
        seconds = std::fmod(seconds, duration);
    }
    const bool beyond = passes >= 0 && pass >= passes;
    // Each part reads its start value when the ones before it have played.
    if (pass > 0) {
        ShowParts(duration, Notice::Silent);
        m_shown = 1;
    }
    m_pass = beyond ? std::max(passes - 1, 0) : pass;
    m_time = beyond ? duration : std::clamp(seconds, 0.0, duration);
    m_complete = false;
    m_waypoint = -1;
    Show(Notice::Silent);
}

void TweenState::SetPlaying(bool playing)
{
    const bool atEnd = backward ? m_pass == 0 && m_time == 0 : m_complete;
    playing = playing && !atEnd;
    if (std::exchange(m_playing, playing) != playing && m_begun)
        Tell(playing ? onPlay : onPause);
}

void TweenState::Begin(Notice notice)
{
    if (std::exchange(m_begun, true))
        return;
    if (begin)
        m_motion = begin();
    if (speedBased)
        duration = duration > 0 ? m_motion.distance / duration : 0;
    Tell(onStart, notice);
    Tell(onPlay, notice);
}

void TweenState::Advance(double seconds, Notice notice)
{
    while (m_time + seconds >= duration - kSlack) {
        seconds = std::max(0.0, m_time + seconds - duration);
        m_time = duration;
        Show(notice);
        if (!IsPlaying())
            return;
        Tell(onLoop, notice);
        if (IsLastPass())
            return Complete(notice);
        if (!IsAlive())
            return;
        Wrap(m_pass + 1, 0);
        if (duration <= kSlack || !m_playing)
            return;
    }
    m_time += seconds;
    Show(notice);
}

void TweenState::Rewind(double seconds, Notice notice)
{
    m_complete = false;
    while (seconds >= m_time - kSlack) {
        seconds = std::max(0.0, seconds - m_time);
        m_time = 0;
        Show(notice);
        if (m_pass == 0) {
            m_playing = isPart;
            return Tell(onRewind, notice);
        }
        Wrap(m_pass - 1, duration);
        if (duration <= kSlack || !IsPlaying())
            return;
    }
    m_time -= seconds;
    Show(notice);
}

void TweenState::Complete(Notice notice)
{
    if (!IsAlive())
        return;
    m_complete = true;
    m_playing = isPart;
    killed = !keepAlive && !isPart;
    if (onComplete && notice == Notice::Told)
        Contained(target.GetEntity(), Callback(onComplete));
}

void TweenState::Wrap(int64_t pass, double time)
{
    m_pass = pass;
    m_time = time;
    if (loopType != LoopType::Yoyo) {
        m_waypoint = -1;
        Show(Notice::Silent);
        // A callback at the very start is due again in every pass.
        if (time == 0)
            ShowParts(-1, Notice::Silent);
    }
}

void TweenState::Show(Notice notice)
{
    if (!IsAlive())
        return;
    const bool returning = loopType == LoopType::Yoyo && m_pass % 2 == 1;
    const double played = duration > 0 ? m_time / duration : backward ? 0 : 1;
    const double share = returning ? 1 - played : played;
    const float eased = Eased(ease, static_cast<float>(share));
    if (m_motion.apply)
        m_motion.apply(eased + (loopType == LoopType::Incremental ? static_cast<float>(m_pass) : 0));
    else
        ShowParts((ease == Ease::Linear ? share : eased) * duration, notice);

    const float before = std::exchange(m_shown, eased);
    if (onWaypoint && notice == Notice::Told)
        ReportWaypoints(before, eased);
    Tell(onUpdate, notice);
}

void TweenState::ShowParts(double time, Notice notice)
{
    // Undoing goes latest first, so that where parts share a property the earlier one has the last word.
    const bool undoing = time < m_shown * duration - kSlack;
    for (size_t i = 0; i < parts.size() && IsAlive(); ++i) {
        const Part& part = parts[undoing ? parts.size() - 1 - i : i];
        part.tween->ShowAsPart(time - part.at, notice);
    }
}

void TweenState::ShowAsPart(double time, Notice notice)
{
    if (!IsAlive() || (!m_begun && time < -kSlack))
        return;
    Begin(notice);
    const double length = TotalLength();
    const double step = std::clamp(time, 0.0, length) - (m_pass * duration + m_time);
    if (time >= length - kSlack) {
        backward = false;
        if (!m_complete)
            Advance(length, notice);
    } else if (step < 0 || m_complete) {
        backward = true;
        Rewind(-step, notice);
    } else if (step > 0) {
        backward = false;
        Advance(step, notice);
    }
}

void TweenState::ReportWaypoints(float from, float to)
{
    const int count = static_cast<int>(m_motion.waypoints.size());
    for (int i = 0; i < count && IsAlive(); ++i) {
        const int index = to >= from ? i : count - 1 - i;
        const float share = m_motion.waypoints[index];
        const bool leftFirst = share == from && m_waypoint < 0;
        const bool reached = share != from && share >= std::min(from, to) && share <= std::max(from, to);
        if (leftFirst || reached) {
            m_waypoint = index;
            Contained(target.GetEntity(), [&] { onWaypoint(index); });
        }
    }
}

void TweenState::Tell(const Callback& callback, Notice notice) const
{
    // On a copy, since the callback may replace itself.
    if (callback && notice == Notice::Told && IsAlive())
        Contained(target.GetEntity(), Callback(callback));
}

} // namespace kivra
