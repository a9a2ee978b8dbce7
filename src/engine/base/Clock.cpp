/*
 * Keeps game time, real time and the wall clock. BeginFrame moves them by one frame of 1 /
 * targetFrameRate seconds, not by measured time, and only game time is scaled. NextFixedStep,
 * called afterwards until it says no, pays out the gathered game time in steps of 0.02 s. The wall
 * clock is the system's until SetNow or AdvanceNow fills setWallClock.
 */
#include "engine/base/Clock.h"

#include "engine/base/PerWorld.h"

#include <chrono>
#include <ctime>

namespace kivra {

namespace {

constexpr double kFixedStep = 0.02;
// Summed frame times can land a hair below a whole step; without this slack, a step that is due
// would slip to the next frame.
constexpr double kRoundingSlack = 1e-9;
constexpr double kSecondsPerDay = 86400;
/// The end of the year 9999.
constexpr double kLatestDate = 253402300799;

struct FrameClock {
    int frame = 0;
    int targetFrameRate = 60;
    float timeScale = 1;
    double time = 0;
    double realTime = 0;
    // Game time not yet paid out in fixed steps. The rest carries over: at 60 frames a second, two
    // frames give 0.0333, one step is taken and 0.0133 stays.
    double unstepped = 0;
    float delta = 1.0f / 60;
    bool inFixedStep = false;
};

FrameClock& frames = PerWorld<FrameClock>();
std::optional<double> setWallClock;

} // namespace

CalendarTime CalendarTime::FromSeconds(double seconds)
{
    // Clamping comes before the cast, which is undefined for a double out of range. Flooring puts
    // -0.5 in the last second of 1969, not the first of 1970.
    const auto whole = static_cast<std::time_t>(std::floor(std::clamp(seconds, -kLatestDate, kLatestDate)));
    std::tm fields{};
    gmtime_r(&whole, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

double CalendarTime::ToSeconds() const
{
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900};
    return static_cast<double>(timegm(&fields));
}

int CalendarTime::DayOfYear() const
{
    return static_cast<int>((ToSeconds() - CalendarTime{year}.ToSeconds()) / kSecondsPerDay) + 1;
}

bool CalendarTime::IsValid() const
{
    // timegm carries surplus fields over, so 30 February comes back as a day in March and no
    // longer matches.
    return year > 0 && month > 0 && FromSeconds(ToSeconds()) == *this;
}

int Clock::Frame()
{
    return frames.frame;
}

float Clock::Time()
{
    return static_cast<float>(frames.time);
}

float Clock::RealTime()
{
    return static_cast<float>(frames.realTime);
}

double Clock::ExactTime()
{
    return frames.time;
}

double Clock::ExactRealTime()
{
    return frames.realTime;
}

float Clock::Delta()
{
    return frames.inFixedStep ? kFixedDelta : frames.delta;
}

float Clock::RealDelta()
{
    return 1.0f / static_cast<float>(frames.targetFrameRate);
}

float Clock::TimeScale()
{
    return frames.timeScale;
}

void Clock::SetTimeScale(float scale)
{
    frames.timeScale = scale > 0 ? std::min(scale, 100.0f) : 0;
}

int Clock::TargetFrameRate()
{
    return frames.targetFrameRate;
}

void Clock::SetTargetFrameRate(int framesPerSecond)
{
    // A rate of 0 or less is ignored, since RealDelta and BeginFrame divide by it.
    if (framesPerSecond > 0)
        frames.targetFrameRate = framesPerSecond;
}

double Clock::Now()
{
    if (setWallClock)
        return *setWallClock;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Clock::LocalNow()
{
    const double now = Now();
    if (setWallClock)
        return now;
    const auto whole = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&whole, &local);
    return now + static_cast<double>(local.tm_gmtoff);
}

void Clock::SetNow(double seconds)
{
    setWallClock = seconds;
}

void Clock::AdvanceNow(double seconds)
{
    setWallClock = Now() + seconds;
}

void Clock::BeginFrame()
{
    const double realDelta = 1.0 / frames.targetFrameRate;
    const double delta = realDelta * frames.timeScale;
    ++frames.frame;
    frames.realTime += realDelta;
    frames.time += delta;
    frames.unstepped += delta;
    frames.delta = static_cast<float>(delta);
    if (setWallClock)
        *setWallClock += realDelta;
}

bool Clock::NextFixedStep()
{
    // The call that returns false also switches Delta() back to the frame's, so a caller that
    // stops early would leave it at the step's.
    frames.inFixedStep = frames.unstepped >= kFixedStep - kRoundingSlack;
    if (frames.inFixedStep)
        frames.unstepped -= kFixedStep;
    return frames.inFixedStep;
}

} // namespace kivra
