#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// A date and time of day, without a zone.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Seconds count from the start of 1970.
    static CalendarTime FromSeconds(double seconds);
    double ToSeconds() const;
    /// 1 to 366.
    int DayOfYear() const;
    bool IsValid() const;
    bool operator==(const CalendarTime&) const = default;
};

/// Game time, real time and the wall clock, all in seconds. The first two advance only by frames.
class Clock {
public:
    static constexpr float kFixedDelta = 0.02f;

    static int Frame();
    static float Time();
    static float RealTime();
    /// Game time at full precision, for deadlines.
    static double ExactTime();
    static double ExactRealTime();
    /// The game time of this frame, or of the fixed step when inside one.
    static float Delta();
    static float RealDelta();

    static float TimeScale();
    /// Counts from the next frame on.
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The wall clock: seconds since 1970, UTC.
    static double Now();
    /// The same, shifted into the local zone.
    static double LocalNow();
    /// From here on the wall clock advances by frames and the local zone is UTC. Outlasts the world.
    static void SetNow(double seconds);
    static void AdvanceNow(double seconds);

private:
    friend class World;
    static void BeginFrame();
    /// Whether another fixed step is due; Delta() is the step's until this says no.
    static bool NextFixedStep();
};

} // namespace kivra
