/*
 * Plays the game through its keys, following a route of written orders. Follow hands each order to
 * Obey, which breaks it down into walks, leaps, blows and waits that advance the world through
 * Tick. Tick calls AwaitControls, which throws on a death, the end of the game or a missed
 * deadline; Follow catches this and decides where to resume or whether to stop. For longer ways,
 * Survey gives the planner the present terrain, and Approach performs the manoeuvres it plans.
 */
#include "tools/pilot/Pilot.h"

#include "engine/physics/Collider.h"
#include "engine/window/Input.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/KVPlayerStats.h"
#include "game/objects/flow/ObjectHome.h"
#include "game/objects/mechanisms/Levers.h"

#include <sstream>

namespace kivra {
namespace {

// Steering stops within this distance, and RunTo counts it as arrived.
constexpr float kCloseEnough = 0.16f;
constexpr Vec2 kStrikeRange{1.3f, 0.6f};
constexpr Vec2 kFightRange{26, 14};
// Frames spent attacking a foe that loses no health before it is left alone for kSparedSeconds.
constexpr int kPatienceFrames = 240;
constexpr float kSparedSeconds = 4;
/// How long it waits for a ride before it pulls the lever beside it.
constexpr float kPatienceForARide = 6;
constexpr int kLongestLeap = 600;

// Orders end at a line break or ';', and '#' starts a comment: `go 3 4; wait 1 # rest` gives two
// orders. Leading space is skipped, since Follow looks for "go " at the very start of an order.
std::vector<std::string> SplitOrders(std::string_view route)
{
    std::vector<std::string> orders;
    std::istringstream lines{std::string(route)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream parts(line.substr(0, line.find('#')));
        for (std::string order; std::getline(parts >> std::ws, order, ';');)
            orders.push_back(order);
    }
    return orders;
}

// Measures how far the feet are outside a box around the point, across plus up or down, and 0
// inside. For the point (10, 2) and tolerance (0.5, 0.6), feet at (12, 2.2) are 1.5 away.
std::function<float(Vec2)> Within(Vec2 point, Vec2 tolerance)
{
    return [=](Vec2 feet) {
        return std::max(std::abs(feet.x - point.x) - tolerance.x, 0.0f) +
               std::max(std::abs(feet.y - point.y) - tolerance.y, 0.0f);
    };
}

Rect BodyOf(const KVObjectInteractive& foe)
{
    const Ref<Collider> collider = foe.Get<Collider>();
    return collider ? collider->Bounds() : Rect::Around(foe.GetCenterPos(), {1, 1});
}

/// The space between two boxes along each axis.
Vec2 Gap(const Rect& a, const Rect& b)
{
    // Zero along an axis where the boxes overlap. Spans 0 to 1 and 3 to 4 are 2 apart, whichever
    // comes first.
    return {std::max({a.min.x - b.max.x, b.min.x - a.max.x, 0.0f}),
            std::max({a.min.y - b.max.y, b.min.y - a.max.y, 0.0f})};
}

Vec2 TopOf(const Collider& surface)
{
    return {surface.Bounds().Center().x, surface.Bounds().max.y};
}

} // namespace

std::string Pilot::Finish(std::string_view route, float maxSeconds)
{
    // The line break keeps a comment at the end of the route from swallowing the added order.
    return Follow(std::string(route) + "\ngoal", maxSeconds);
}

// Returns an empty text on success, otherwise what went wrong and where. Each round of the loop
// begins by waiting for the controls, so after a revival the orders go on only once the hero can
// act.
std::string Pilot::Follow(std::string_view route, float maxSeconds)
{
    const std::vector<std::string> orders = SplitOrders(route);
    const Entity listener;
    // Only notes the end; AwaitControls throws Arrived at its next check.
    GameController::finishEvent.Add(listener, [this] { m_finished = true; });
    m_deadline = Clock::RealTime() + maxSeconds;
    for (;;) {
        try {
            AwaitControls();
            for (; m_order < orders.size(); ++m_order)
                Obey(orders[m_order]);
            return {};
        } catch (const Revived&) {
            ++m_deaths;
            // The order that was under way when the checkpoint was reached is started again;
            // without a checkpoint the whole route is.
            m_order = MainModel::gameInfo->savePoint ? m_orderAtCheckpoint : 0;
        } catch (const FellOff&) {
            // Goes back to the last walk, which leads to where the ride is boarded: from `ride` in
            // `go; board; ride` to `go`.
            while (m_order > 0 && !orders[m_order].starts_with("go "))
                --m_order;
        } catch (const Arrived&) {
            Steer(0);
            return {};
        } catch (const std::exception& trouble) {
            const Vec2 place = Driver::Hero() ? Feet() : Vec2();
            return fmt::format("{}, at ({:.1f}, {:.1f}) during \"{}\", after {} deaths", trouble.what(), place.x,
                               place.y, orders[m_order], m_deaths);
        }
    }
}

void Pilot::Obey(const std::string& order)
{
    std::string verb;
    Vec2 point;
    std::istringstream(order) >> verb >> point.x >> point.y;
    Log::Info("pilot: {:.1f} s, {} hp, at ({:.1f}, {:.1f}): {}", Clock::RealTime(), KVGameModel::hp(), Feet().x,
              Feet().y, order);
    if (verb == "go") {
        Travel(Within(point, {0.5f, 0.6f}));
    } else if (verb == "take") {
        Take(point);
    } else if (verb == "hit") {
        // A lever keeps its state through a revival.
        if (m_struck.contains({Driver::Level(), order}))
            return;
        Travel(Within(point, {1.5f, 1.5f}));
        Strike(point.x);
        // Noted only after the blow, so a death on the way there leaves the order to be done
        // again.
        m_struck.insert({Driver::Level(), order});
        Wait(0.5f);
    } else if (verb == "run") {
        RunTo(point.x);
    } else if (verb == "leap") {
        Leap([=] { return point; });
    } else if (verb == "board") {
        Board(point);
    } else if (verb == "ride") {
        RideTo(point);
    } else if (verb == "wait") {
        Wait(point.x);
    } else if (verb == "fight") {
        // Waits first, so that foes have time to turn up, and ends after a wait that brings none
        // within range.
        do
            Wait(2);
        while (Fight());
    } else if (verb == "goal") {
        // Left only by an exception: Arrived when the game reports its end, or the deadline.
        // Running to either side makes the hero pass the door.
        for (;;) {
            const Vec2 door = World::Find<ObjectHome>(true)->Position();
            Travel(Within(door, {0.5f, 1}));
            RunTo(door.x + 1);
            RunTo(door.x - 1);
            Wait(0.5f);
        }
    } else {
        throw std::runtime_error("no such order");
    }
}

// Hands

Vec2 Pilot::Feet()
{
    return Driver::Hero()->Position();
}

KVPlayerStats& Pilot::Stats()
{
    return *Driver::Hero()->Get<KVPlayerStats>();
}

bool Pilot::Standing()
{
    // The limit on vertical speed keeps a hero who is already moving fast up or down from counting
    // as standing.
    return Stats().isGround() && std::abs(Stats().Get<Body>()->Velocity().y) < 3;
}

void Pilot::Tick()
{
    World::Current().Step();
    // A press of Space lasts for one step. The key has to be up again before another jump can
    // count as a new press.
    Input::SetKey(Key::Space, false);
    AwaitControls();
    // Remembers which order was under way when the checkpoint changed, for Follow to return to
    // after a death.
    if (const std::optional<Vec2> checkpoint = MainModel::gameInfo->savePoint; checkpoint != m_checkpoint) {
        m_checkpoint = checkpoint;
        m_orderAtCheckpoint = m_order;
    }
}

// Returns at once while the hero can act. Otherwise it lets go of the keys and steps the world
// until the controls are live, health is above 0 and time runs. A death is thrown as Revived only
// then, so the handler finds a hero that can move.
void Pilot::AwaitControls()
{
    bool died = false;
    for (;;) {
        if (m_finished)
            throw Arrived();
        if (Clock::RealTime() > m_deadline)
            throw std::runtime_error(m_driver.InputLive() ? "out of time" : "out of time with the controls off");
        if (m_driver.InputLive() && KVGameModel::hp() > 0 && Clock::TimeScale() > 0)
            break;
        if (KVGameModel::hp() <= 0 && !std::exchange(died, true) && Driver::Hero())
            Log::Info("pilot: {:.1f} s: died at ({:.1f}, {:.1f})", Clock::RealTime(), Feet().x, Feet().y);
        Steer(0);
        Input::SetKey(Key::S, false);
        m_attend();
        World::Current().Step();
    }
    if (died)
        throw Revived();
}

void Pilot::Steer(float side)
{
    Input::SetKey(Key::Left, side < 0);
    Input::SetKey(Key::Right, side > 0);
}

void Pilot::SteerTo(float x)
{
    // Without this margin the hero would keep stepping to and fro across the target.
    Steer(std::abs(x - Feet().x) > kCloseEnough ? x - Feet().x : 0);
}

void Pilot::Jump()
{
    Input::SetKey(Key::Space, true);
}

void Pilot::Strike(float towardsX)
{
    // Turns the hero to the target first, for at most 20 frames. The direction key is up for two
    // frames and down for two, so that it is pressed afresh each time.
    for (int frame = 0; frame < 20 && Sign(Driver::Hero()->LocalScale().x) != Sign(towardsX - Feet().x); ++frame) {
        Steer(frame % 4 < 2 ? 0 : towardsX - Feet().x);
        Tick();
    }
    Steer(0);
    // Three frames down and three up make every blow a press of its own.
    for (const bool down : {true, true, true, false, false, false}) {
        Input::SetKey(Key::S, down);
        Tick();
    }
}

void Pilot::Wait(float seconds)
{
    Steer(0);
    for (const float end = Clock::Time() + seconds; Clock::Time() < end;)
        Tick();
}

// Getting about

void Pilot::Survey()
{
    for (const Ref<Collider>& surface : Terrain::Surfaces(*Driver::Level())) {
        const Vec2 top = TopOf(*surface);
        // A surface seen for the first time is entered at its present place and so counts as at
        // rest. It is moving once a later survey finds it more than 0.01 away; platforms count as
        // moving from the start.
        const auto seen = m_lastSeen.try_emplace(surface, top).first;
        // What has come to rest, such as a door, is terrain again.
        if (Distance(std::exchange(seen->second, top), top) > 0.01f || Terrain::IsPlatform(*surface))
            m_moving.insert(surface);
        else
            m_moving.erase(surface);
    }
    m_planner.SetTerrain({*Driver::Level(), m_moving});
}

// Performs at most the given number of planned manoeuvres. The result is false only when there is
// no plan and the hero is not there yet. A manoeuvre that fails still gives true, and the caller
// plans again from wherever the hero ended up.
bool Pilot::Approach(const std::function<float(Vec2)>& remaining, size_t mostManoeuvres)
{
    Steer(0);
    // Plans start from a standing hero, so this waits up to 180 frames for a landing and for a
    // hurt to pass.
    for (int frame = 0; frame < 180 && (frame == 0 || !Standing() || Stats().isHurt()); ++frame)
        Tick();
    Survey();
    std::vector<Manoeuvre> path = m_planner.Plan(Feet(), remaining);
    // The path is also empty when the hero is already there. The test uses the middle of the cell,
    // as Travel does: x 7.3 is tested as 7.5.
    if (path.empty())
        return remaining({std::floor(Feet().x) + 0.5f, Feet().y}) == 0;
    path.resize(std::min(path.size(), mostManoeuvres));
    for (const Manoeuvre& manoeuvre : path) {
        if (!Perform(manoeuvre))
            break;
    }
    return true;
}

void Pilot::Travel(const std::function<float(Vec2)>& remaining)
{
    const auto there = [&] { return Standing() && remaining({std::floor(Feet().x) + 0.5f, Feet().y}) == 0; };
    // Counts the rounds in a row with neither a way nor a foe. The 20th gives up, after 19 waits
    // of half a second.
    for (int idle = 0; !there();) {
        if (Approach(remaining, 40) || Fight()) {
            idle = 0;
        } else if (++idle == 20) {
            throw std::runtime_error("no way on");
        } else {
            // A door may be opening, or the hero stands on something that the plan does not know.
            Wait(0.5f);
            // Where the terrain has no floor below the feet, it tries steps to both sides that
            // grow: 1, -1, 2, -2 and so on, each from where the hero then is.
            if (!m_planner.GetTerrain().Floor(Feet() + Vec2(0, 0.3f), Feet().y - 0.3f, 0.1f))
                RunTo(Feet().x + (idle % 2 ? 1 : -1) * (idle + 1) / 2);
        }
    }
    Steer(0);
}

// Gives up after more than 40 frames in a row that bring the hero no closer than before by at
// least 0.005, or when one step moves it by more than 3, which is no running. The direction key
// may still be down on return, so a caller that needs a stop has to call Steer(0).
bool Pilot::RunTo(float x)
{
    float closest = kInfinity;
    for (int stalled = 0; std::abs(x - Feet().x) > kCloseEnough;) {
        const Vec2 before = Feet();
        // A key that was held through a hurt counts only once it is pressed again.
        stalled % 6 == 5 ? Steer(0) : SteerTo(x);
        Tick();
        const float left = std::abs(x - Feet().x);
        stalled = left > closest - 0.005f ? stalled + 1 : 0;
        closest = std::min(closest, left);
        if (stalled > 40 || Distance(Feet(), before) > 3)
            return false;
    }
    return true;
}

bool Pilot::Perform(const Manoeuvre& manoeuvre)
{
    // After a blow, a hurt or a drift of more than 1.5 the plan no longer fits. The manoeuvre
    // itself is not to blame, so it is not distrusted.
    if (StrikeWhatIsClose() || Stats().isHurt() || std::abs(Feet().x - manoeuvre.from.x) > 1.5f)
        return false;
    if (manoeuvre.kind == Manoeuvre::Kind::Walk) {
        if (!RunTo(manoeuvre.to.x))
            m_planner.Distrust(manoeuvre);
        return Distance(Feet(), manoeuvre.to) < 0.8f;
    }
    while (Stats().isFight())
        Wait(0.01f);
    if (!RunTo(manoeuvre.from.x)) {
        m_planner.Distrust(manoeuvre);
        return false;
    }
    if (manoeuvre.kind == Manoeuvre::Kind::Climb) {
        // Straight up first: the wall may begin above the hero's head.
        Steer(0);
        Jump();
        for (int frame = 0; frame < 16; ++frame)
            Tick();
        Leap([&] { return manoeuvre.to; });
    } else {
        if (manoeuvre.kind == Manoeuvre::Kind::Jump)
            Jump();
        bool airborne = false;
        // Allows 90 frames to leave the ground; once in the air, the limit is the longest leap and
        // landing ends the loop.
        for (int frame = 0; frame < (airborne ? kLongestLeap : 90) && !(airborne && Standing()); ++frame) {
            // A hit or a missed ledge ends the plan: save what can be saved.
            if (Stats().isHurt() || Stats().isWall()) {
                Leap([&] { return manoeuvre.to; });
                break;
            }
            if (frame > 0 && frame == manoeuvre.airJumpAt)
                Jump();
            // Until `steerFrom` the target is the hero's own x, so no direction key is held.
            SteerTo(frame >= manoeuvre.steerFrom ? manoeuvre.to.x : Feet().x);
            Tick();
            airborne |= !Stats().isGround();
        }
    }
    const bool arrived = std::abs(Feet().x - manoeuvre.to.x) < 1 && std::abs(Feet().y - manoeuvre.to.y) < 0.5f;
    if (!arrived) {
        Log::Info("pilot: a {} from ({}, {}) to ({}, {}) ended at ({:.1f}, {:.1f})", EnumName(manoeuvre.kind),
                  manoeuvre.from.x, manoeuvre.from.y, manoeuvre.to.x, manoeuvre.to.y, Feet().x, Feet().y);
        m_planner.Distrust(manoeuvre);
    }
    return arrived;
}

// Steers by where the hero is in each frame instead of by a plan. The target is a function because
// it may be a moving ride. Ends on landing, near the target while still rising fast, or after 30
// frames if the hero does not get off the ground.
void Pilot::Leap(const std::function<Vec2()>& target)
{
    bool airborne = !Standing();
    for (int frame = 0; frame < (airborne ? kLongestLeap : 30); ++frame) {
        const Vec2 ahead = target() - Feet();
        const float rise = Stats().Get<Body>()->Velocity().y;
        if ((airborne && Standing()) || (airborne && ahead.Length() < 0.6f && rise > 20))
            break;
        // Falling, the hero covers about one cell across for the first one down.
        const bool fallsShort = rise < -2 && ahead.y > -0.03f * ahead.x * ahead.x - 0.3f * std::abs(ahead.x);
        // Jumping in every second frame only leaves a step with the key up between two presses.
        if (frame % 2 == 0 && (!airborne || Stats().isWall() || (fallsShort && ahead.Length() > 0.7f)))
            Jump();
        frame % 20 == 19 && Stats().isHurt() ? Steer(0) : SteerTo(target().x);
        Tick();
        airborne |= !Stats().isGround();
    }
    Steer(0);
}

void Pilot::Take(Vec2 point)
{
    constexpr float kReach = 7;
    // The measure below reads the planner's terrain, and Travel calls it before its first Approach
    // makes a survey.
    Survey();
    Travel([&](Vec2 feet) {
        // Any place up to 7 below the point will do: for (5, 9), feet at a height of 2 to 9 and
        // within 0.5 across. If something solid lies between, the height still missing counts as
        // distance, so the search goes on.
        const float distance = Within(point - Vec2(0, kReach / 2), {0.5f, kReach / 2})(feet);
        const bool roofed = distance == 0 && m_planner.GetTerrain().Touches(
                                                 Terrain::Solid, {feet - Vec2(0.3f, -0.3f), {feet.x + 0.3f, point.y}});
        return roofed ? point.y - feet.y : distance;
    });
    // Aims the feet 1.2 below the point, so that the body reaches it.
    if (point.y - Feet().y > 1.5f)
        Leap([&] { return point - Vec2(0, 1.2f); });
}

// Waits until the top of some surface comes within 1 of the point, then leaps at it and follows it
// as it moves. It has no limit of its own; the deadline in AwaitControls ends a wait for a ride
// that does not come.
void Pilot::Board(Vec2 point)
{
    float callAt = Clock::Time() + kPatienceForARide;
    for (m_ride = {}; !m_ride; Wait(0.05f)) {
        StrikeWhatIsClose();
        PullLeverAfter(callAt);
        for (const Ref<Collider>& surface : Terrain::Surfaces(*Driver::Level())) {
            if (Distance(TopOf(*surface), point) < 1)
                m_ride = surface;
        }
    }
    Leap([&] { return m_ride ? TopOf(*m_ride) : point; });
}

void Pilot::RideTo(Vec2 point)
{
    float callAt = Clock::Time() + kPatienceForARide;
    for (Vec2 last = Feet(); Distance(Feet(), point) > 1.2f;) {
        // Each half unit covered starts the patience anew, so the lever is pulled only when the
        // ride has stood still for a while.
        if (Distance(Feet(), last) > 0.5f) {
            last = Feet();
            callAt = Clock::Time() + kPatienceForARide;
        }
        PullLeverAfter(callAt);
        // Aboard is judged by height alone. Standing at another height means that the ride was
        // missed, and Follow goes back to the last walk; in the air nothing is decided yet.
        const bool aboard = m_ride && std::abs(TopOf(*m_ride).y - Feet().y) < 1.5f;
        if (m_ride && !aboard && Standing()) {
            throw FellOff();
        }
        aboard&& std::abs(TopOf(*m_ride).x - Feet().x) > 0.5f ? SteerTo(TopOf(*m_ride).x) : Steer(0);
        Tick();
    }
}

// Fighting

Ref<KVObjectInteractive> Pilot::NearestFoe(Vec2 range, bool monstersOnly)
{
    // Picks the foe with the smallest gap to the hero's body. Objects that are neither bosses nor
    // monsters count only when `monstersOnly` is off and they have a live collider that is not a
    // trigger. Foes being spared are passed over.
    Ref<KVObjectInteractive> nearest;
    float least = kInfinity;
    const Rect hero = Planner::BodyAt(Feet());
    for (const Ref<KVObjectInteractive>& foe : Driver::Level()->GetAllInChildren<KVObjectInteractive>()) {
        const bool monster = foe->IsBoss() || foe.As<KVObjectMonster>();
        const Ref<Collider> body = foe->Get<Collider>();
        if (foe->isDead() || !foe->canBeKilled ||
            (!monster && (monstersOnly || !body || !body->Live() || body->IsTrigger())))
            continue;
        const Vec2 gap = Gap(hero, BodyOf(*foe));
        if (gap.x <= range.x && gap.y <= range.y && gap.Length() < least &&
            m_grudges[foe].sparedUntil <= Clock::Time()) {
            nearest = foe;
            least = gap.Length();
        }
    }
    return nearest;
}

void Pilot::PullLeverAfter(float& time)
{
    // A stray blow may have sent the ride away, or stopped it: the lever at hand calls it.
    if (Clock::Time() < time)
        return;
    // Set even when no lever is in reach, so the next try comes after another full wait.
    time = Clock::Time() + kPatienceForARide;
    if (const Ref<KVObjectSwitch> lever = NearestLever())
        Strike(lever->Position().x);
}

Ref<KVObjectSwitch> Pilot::NearestLever()
{
    // Takes the first lever within striking range, in the order of the level's children, without
    // comparing distances.
    const Rect hero = Planner::BodyAt(Feet());
    for (const Ref<KVObjectSwitch>& lever : Driver::Level()->GetAllInChildren<KVObjectSwitch>()) {
        const Vec2 gap = Gap(hero, BodyOf(*lever));
        if (gap.x <= kStrikeRange.x && gap.y <= kStrikeRange.y)
            return lever;
    }
    return nullptr;
}

bool Pilot::StrikeWhatIsClose()
{
    // Takes in objects as well as monsters, so what blocks the way is struck too.
    const Ref<KVObjectInteractive> foe = NearestFoe(kStrikeRange, false);
    if (foe)
        Attack(foe);
    return static_cast<bool>(foe);
}

// Makes one move against the foe: a blow when it is in range, a jump when it is close above,
// otherwise a few steps of a plan. Three manoeuvres at most, because the foe may have moved by
// then. Without a plan the hero edges 0.2 towards it.
void Pilot::Attack(const Ref<KVObjectInteractive>& foe)
{
    const int start = Clock::Frame();
    const float health = foe->currentHP();
    const Rect body = BodyOf(*foe);
    const Vec2 gap = Gap(Planner::BodyAt(Feet()), body);
    const bool above = body.min.y > Feet().y + 1.5f;
    if (gap.x <= kStrikeRange.x && gap.y <= kStrikeRange.y) {
        Strike(body.Center().x);
    } else if (gap.x <= kStrikeRange.x && above && gap.y < 6) {
        Steer(0);
        // Jumps from the ground or once the rise is over. The two ticks after it give one step
        // with the key down and one with it up.
        if (Standing() || Stats().Get<Body>()->Velocity().y < 0)
            Jump();
        Tick();
        Tick();
    } else {
        Approach(
            [&](Vec2 feet) {
                const Vec2 left = Gap(Planner::BodyAt(feet), body);
                // Asks for a gap of 0.9 across, inside the strike range of 1.3. A foe above may
                // stay up to 4 higher, as the jump covers the rest: a gap of (3, 5) counts as 2.1
                // + 1 = 3.1.
                return std::max(left.x - 0.9f, 0.0f) + std::max(left.y - (body.min.y > feet.y ? 4 : 0), 0.0f);
            },
            3) ||
            RunTo(MoveTowards(Feet().x, body.Center().x, 0.2f));
    }

    // Health was read before the blow, so a loss shows at the next attack and sets the count back
    // to 0. Otherwise the frames spent add up: after three vain attacks of 100 frames the count of
    // 300 is over 240, and the foe is spared.
    Grudge& grudge = m_grudges[foe];
    grudge.fruitlessFrames =
        std::exchange(grudge.health, health) > health ? 0 : grudge.fruitlessFrames + Clock::Frame() - start;
    if (grudge.fruitlessFrames > kPatienceFrames)
        grudge = {health, 0, Clock::Time() + kSparedSeconds};
}

bool Pilot::Fight()
{
    Ref<KVObjectInteractive> foe = NearestFoe(kFightRange, true);
    const bool any = static_cast<bool>(foe);
    // Goes on until no monster in range is left to attack. Sparing those that cannot be hurt is
    // what lets the loop end while they live.
    for (; foe; foe = NearestFoe(kFightRange, true))
        Attack(foe);
    return any;
}

} // namespace kivra
