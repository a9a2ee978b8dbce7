#pragma once

#include "tools/pilot/Planner.h"
#include "tools/playtest/Driver.h"

namespace kivra {

class KVObjectInteractive;
class KVObjectSwitch;
class KVPlayerStats;

/// Plays a level with the keys alone. It finds its own way over what stands still and strikes what is in that way;
/// a route (docs/playtest.md) tells it about everything else. It runs the frames itself.
class Pilot {
public:
    /// `attend` runs instead of a frame's keys while the controls are off: it may tap on popups.
    Pilot(const Driver& driver, Callback attend) : m_driver(driver), m_attend(std::move(attend)) {}

    /// Follows the route, then makes for the goal house. Says where it got stuck, or nothing once it is there.
    std::string Finish(std::string_view route, float maxSeconds);
    /// The same, but it stops after the last order.
    std::string Follow(std::string_view route, float maxSeconds);
    int Deaths() const { return m_deaths; }

private:
    struct Revived {};
    struct FellOff {};
    struct Arrived {};

    void Obey(const std::string& order);

    // Hands
    void Tick();
    void AwaitControls();
    void Steer(float side);
    void SteerTo(float x);
    void Jump();
    void Strike(float towardsX);
    void Wait(float seconds);

    // Getting about
    void Survey();
    /// One try. False when there is no way, and the hero is as close as it gets.
    bool Approach(const std::function<float(Vec2)>& remaining, size_t mostManoeuvres = SIZE_MAX);
    void Travel(const std::function<float(Vec2)>& remaining);
    bool Perform(const Manoeuvre& manoeuvre);
    bool RunTo(float x);
    void Leap(const std::function<Vec2()>& target);
    void Take(Vec2 point);
    void Board(Vec2 point);
    void RideTo(Vec2 point);

    // Fighting
    Ref<KVObjectInteractive> NearestFoe(Vec2 range, bool monstersOnly);
    bool StrikeWhatIsClose();
    /// Once the time has come, strikes a lever in reach and sets the time again.
    void PullLeverAfter(float& time);
    Ref<KVObjectSwitch> NearestLever();
    void Attack(const Ref<KVObjectInteractive>& foe);
    /// False when there was nobody.
    bool Fight();

    static Vec2 Feet();
    static KVPlayerStats& Stats();
    static bool Standing();

    /// How a fight with one foe is going: one that takes no harm is left alone for a while.
    struct Grudge {
        float health = kInfinity;
        int fruitlessFrames = 0;
        float sparedUntil = 0;
    };

    const Driver& m_driver;
    Callback m_attend;
    Planner m_planner;
    std::map<WeakRef, Vec2> m_lastSeen;
    std::set<WeakRef> m_moving;
    std::map<WeakRef, Grudge> m_grudges;
    std::set<std::pair<WeakRef, std::string>> m_struck;
    Ref<Collider> m_ride;

    float m_deadline = 0;
    size_t m_order = 0;
    size_t m_orderAtCheckpoint = 0;
    std::optional<Vec2> m_checkpoint;
    bool m_finished = false;
    int m_deaths = 0;
};

} // namespace kivra
