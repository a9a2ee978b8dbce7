/*
 * Plays a rig's motions on numbered tracks and turns them into placed pictures. Once per Skeletons
 * stage the system advances the live skeletons, which moves track time, sends events and starts
 * queued entries, but only marks the pose as stale. The pose is worked out when drawing or a bone
 * query asks for it: ambient motions and tracks are summed, then bones are placed from parent to
 * child. Callbacks and signals may change the tracks in the middle of an advance, so entries are
 * held by shared pointers and the current one is checked again after each call.
 */
#include "engine/animation/Skeleton.h"

namespace kivra {
namespace {

/// Keeps rounding in the sum of frame times from delaying an event or a completion by a frame.
constexpr float kTimeTolerance = 0.0001f;

} // namespace

/// Advances the skeletons that are switched on.
class SkeletonSystem final : public System {
public:
    void Add(Skeleton& skeleton)
    {
        // The flag stays set until the sweep in Run, so switching a skeleton off and on again in
        // between does not list it twice.
        if (!std::exchange(skeleton.m_inSystem, true))
            m_skeletons.emplace_back(skeleton);
    }

    void Run(Stage stage) override
    {
        if (stage != Stage::Skeletons)
            return;
        // Drops skeletons that are gone or switched off, and clears the flag of the latter so that
        // OnEnable can add them again.
        std::erase_if(m_skeletons, [](const Ref<Skeleton>& skeleton) {
            if (skeleton)
                skeleton->m_inSystem = skeleton->Live();
            return !skeleton || !skeleton->m_inSystem;
        });
        // Advancing can run callbacks that add skeletons. Indexing survives the list growing, and
        // the fixed count leaves newcomers for the next run.
        for (size_t i = 0, count = m_skeletons.size(); i < count; ++i)
            if (Skeleton* skeleton = m_skeletons[i].Get(); skeleton && skeleton->Live())
                skeleton->Advance();
    }

private:
    std::vector<Ref<Skeleton>> m_skeletons;
};

float TrackEntry::Length() const
{
    // An entry without a motion lasts as long as its blend, so an empty one completes when the
    // track has come to rest.
    return m_motion ? m_motion->Length() : m_mix;
}

TrackEntry& TrackEntry::OnComplete(Callback callback)
{
    if (callback)
        m_onComplete.push_back(std::move(callback));
    return *this;
}

TrackEntry& TrackEntry::ThenLoop(std::string name)
{
    m_followUp = std::move(name);
    return *this;
}

TrackEntry& TrackEntry::SetTimeScale(float scale)
{
    m_timeScale = scale;
    return *this;
}

TrackEntry& TrackEntry::SetMix(float seconds)
{
    m_mix = seconds;
    return *this;
}

REGISTER_COMPONENT(Skeleton);

void Skeleton::Describe(Schema<Skeleton>& schema)
{
    schema.Base<Drawable>();
    schema.Required("rig", &Skeleton::m_rig);
    schema.Field("animation", &Skeleton::m_startAnimation);
    schema.Field("loop", &Skeleton::m_startLoops);
    schema.Field("skins", &Skeleton::m_skins);
    FIELD(color);
    FIELD(timeScale);
    FIELD(unscaledTime);
    FIELD(flipX);
    schema.Message("Play", &Skeleton::PlayOnce);
    schema.Message("Loop", &Skeleton::PlayLooped);
    schema.Check([](const Skeleton& self) {
        // A missing rig passes here, as the field is already declared as required.
        const bool known = !self.m_rig || self.m_startAnimation.empty() || self.HasAnimation(self.m_startAnimation);
        return known ? "" : fmt::format("{} has no animation '{}'", self.m_rig->Key(), self.m_startAnimation);
    });
}

void Skeleton::OnCreate()
{
    // An animation that was set on track 0 before creation wins over the one from content.
    if (!m_startAnimation.empty() && !m_tracks.contains(0))
        Set(m_startAnimation, m_startLoops);
}

void Skeleton::OnEnable()
{
    Drawable::OnEnable();
    World::Use<SkeletonSystem>().Add(*this);
}

TrackEntry& Skeleton::Set(std::string_view name, bool loop, int track)
{
    return Replace(MakeEntry(name, loop, track));
}

void Skeleton::KeepLooping(std::string_view name, int track)
{
    // May be called every frame without restarting the animation. An unknown name is also
    // remembered by its entry, so it is reported once and not on each call.
    if (Animation(track) != name)
        Loop(name, track);
}

TrackEntry& Skeleton::Queue(std::string_view name, bool loop, int track)
{
    return Enqueue(MakeEntry(name, loop, track));
}

void Skeleton::SetEmpty(int track, float mix)
{
    Replace(MakeEmptyEntry(track, mix));
}

void Skeleton::QueueEmpty(int track, float mix)
{
    // A track that plays nothing has nothing to fade out.
    if (Current(track))
        Enqueue(MakeEmptyEntry(track, mix));
}

TrackEntry* Skeleton::Current(int track) const
{
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? nullptr : found->second.current.get();
}

const std::string& Skeleton::Animation(int track) const
{
    static const std::string kNone;
    return Current(track) ? Current(track)->Name() : kNone;
}

bool Skeleton::HasAnimation(std::string_view name) const
{
    return m_rig && m_rig->FindAnimation(name);
}

float Skeleton::Length(std::string_view name) const
{
    const auto motion = FindMotion(name);
    return motion ? motion->Length() : 0;
}

std::shared_ptr<const Motion> Skeleton::FindMotion(std::string_view name) const
{
    auto motion = m_rig ? m_rig->FindAnimation(name) : nullptr;
    if (!motion)
        Faults::Report(fmt::format("{}: no animation '{}'", Path(), name));
    return motion;
}

// An unknown animation still completes, so that whatever waits for it goes on.
Skeleton::Entry Skeleton::MakeEntry(std::string_view name, bool loop, int track)
{
    // Starts from an empty entry with no blend, so an unknown animation has length 0 and completes
    // on its first advance. It does not loop, whatever was asked for.
    Entry entry = MakeEmptyEntry(track, 0);
    entry->m_name = name;
    entry->m_motion = FindMotion(name);
    if (entry->m_motion) {
        entry->m_loops = loop;
        entry->m_mix = entry->m_motion->MixTime();
    }
    return entry;
}

Skeleton::Entry Skeleton::MakeEmptyEntry(int track, float mix)
{
    Entry entry = std::make_shared<TrackEntry>();
    entry->m_track = track;
    entry->m_mix = mix;
    return entry;
}

TrackEntry& Skeleton::Replace(Entry entry)
{
    // Entries that were still waiting are dropped without being started or completed, but kept a
    // while, since callers may hold references to them.
    for (Entry& queued : std::exchange(m_tracks[entry->m_track].queue, {}))
        KeepForThisFrame(std::move(queued));
    Begin(entry);
    return *entry;
}

TrackEntry& Skeleton::Enqueue(Entry entry)
{
    // With nothing playing there is nothing to wait for, so the entry begins at once.
    if (!Current(entry->m_track))
        return Replace(std::move(entry));
    return *m_tracks[entry->m_track].queue.emplace_back(entry);
}

void Skeleton::Begin(Entry entry)
{
    Track& track = m_tracks[entry->m_track];
    // An entry that was replaced before it was ever shown has no pose to blend from.
    if (track.current && track.current->m_advanced && m_rig) {
        // Freezes the outgoing pose, including a blend that is still under way, so an interruption
        // does not make the figure jump. If the current entry was not yet advanced, the older
        // `before` stays and the new blend starts from that.
        SampleTrack(track, m_trackPose);
        track.before = m_trackPose;
    }
    track.sinceStart = 0;
    KeepForThisFrame(std::exchange(track.current, entry));
    // Set before the signal, so that a listener that asks for a bone gets the new pose.
    m_poseStale = true;
    if (!entry->m_name.empty())
        started(*entry);
}

void Skeleton::KeepForThisFrame(Entry entry)
{
    // The first entry retired in a new frame clears those of earlier frames. References returned
    // by Set or Queue therefore outlive a replacement within the same frame, but should not be
    // kept longer.
    if (std::exchange(m_retiredFrame, Clock::Frame()) != Clock::Frame())
        m_retired.clear();
    m_retired.push_back(std::move(entry));
}

void Skeleton::Advance()
{
    const float delta = (unscaledTime ? Clock::RealDelta() : Clock::Delta()) * timeScale;
    // While time stands still nothing moves, and entries that are already due do not complete
    // until it runs again.
    if (delta <= 0)
        return;
    m_playTime += delta;
    for (auto& [index, track] : m_tracks)
        if (track.current)
            AdvanceTrack(track, delta);
    m_poseStale = true;
}

void Skeleton::AdvanceTrack(Track& track, float delta)
{
    // This copy keeps the entry alive when a listener replaces it, and lets goesOn notice the
    // replacement.
    const Entry entry = track.current;
    const auto goesOn = [&] { return track.current == entry && Live(); };
    // An event at 0.5 counts as reached at 0.49995, when rounding has left the summed frame times
    // slightly short.
    const auto reached = [&](float time) { return entry->m_time + kTimeTolerance >= time; };
    const auto events = entry->m_motion ? std::span(entry->m_motion->Events()) : std::span<const Motion::NamedEvent>();

    // The blend runs on the skeleton's time and ignores the entry's own time scale.
    track.sinceStart += delta;
    entry->m_advanced = true;
    if (!entry->m_finished)
        entry->m_time += delta * entry->m_timeScale;

    // A finished entry holds its last pose, and counts as ended so that something queued later can
    // still take over.
    bool passEnded = entry->m_finished;
    // One long frame may cover several events or whole passes, and they are handled in order. A
    // looping entry stops at the end of a pass if another entry waits; otherwise it goes on into
    // the next pass.
    while (!entry->m_finished && goesOn() && !(passEnded && !track.queue.empty())) {
        if (entry->m_nextEvent < events.size() && reached(events[entry->m_nextEvent].time)) {
            // The index moves on before listeners run, so the event is already behind when they
            // look at the entry.
            signalled(*entry, events[entry->m_nextEvent++].name);
        } else if (reached(entry->Length())) {
            passEnded = true;
            Complete(entry);
        } else {
            break;
        }
    }
    if (!passEnded || !goesOn())
        return;
    if (!track.queue.empty()) {
        // Taken out of the queue before it begins, because listeners of its start may change the
        // queue.
        Entry next = std::move(track.queue.front());
        track.queue.erase(track.queue.begin());
        Begin(std::move(next));
    } else if (entry->m_name.empty()) {
        // A finished empty entry clears its track, after which Current returns null for it.
        track = {};
    }
}

void Skeleton::Complete(const Entry& entry)
{
    if (entry->m_loops) {
        // The overshoot is carried into the next pass: 1.05 in a motion of length 1 continues at
        // 0.05, so loops keep their rhythm. The tolerance can end a pass slightly early, hence the
        // floor at 0.
        entry->m_time = std::max(entry->m_time - entry->Length(), 0.0f);
        entry->m_nextEvent = 0;
    } else {
        entry->m_time = entry->Length();
        entry->m_finished = true;
    }
    if (entry->m_name.empty())
        return;
    // The follow-up comes before the callbacks, so an animation that a callback sets is applied
    // after it.
    if (!entry->m_followUp.empty())
        Loop(entry->m_followUp, entry->m_track);
    // Runs over a copy, since a callback may add others to the same entry.
    for (const Callback& callback : std::vector(entry->m_onComplete))
        Contained(this, callback);
    completed(*entry);
}

void Skeleton::SampleTrack(const Track& track, std::vector<BoneState>& pose) const
{
    // Starts from rest, so an entry without a motion blends from the earlier pose back to rest.
    pose.assign(m_rig->Bones().size(), {});
    const TrackEntry& entry = *track.current;
    if (entry.m_motion)
        entry.m_motion->Apply(Clamp01(entry.m_time / entry.Length()), m_rig->Indices(), pose);
    // With a blend of 0.08, 0.02 seconds after the start is a quarter of the way. A blend of 0
    // skips this and with it the division, and a track that had nothing before has an empty
    // `before` and shows its pose at once.
    if (track.sinceStart < entry.m_mix)
        for (size_t bone = 0; bone < track.before.size(); ++bone)
            pose[bone] = BoneState::Blend(track.before[bone], pose[bone], track.sinceStart / entry.m_mix);
}

void Skeleton::UpdatePose()
{
    if (!m_rig || !std::exchange(m_poseStale, false))
        return;
    // Rebuilt from rest each time, because tracks add to it and PlaceBone changes it in place.
    m_pose.assign(m_rig->Bones().size(), {});
    if (const TrackEntry* main = Current(); !main || !main->m_motion || main->m_motion->AllowsAmbient())
        for (const auto& motion : m_rig->Ambient())
            motion->Apply(Repeat(m_playTime / motion->Length(), 1), m_rig->Indices(), m_pose);
    for (const auto& [index, track] : m_tracks) {
        if (!track.current)
            continue;
        SampleTrack(track, m_trackPose);
        for (size_t bone = 0; bone < m_pose.size(); ++bone)
            m_pose[bone].Add(m_trackPose[bone]);
    }
    m_placements.resize(m_pose.size());
    // A bone's placement and opacity build on its parent's finished ones, so this order is
    // required.
    for (const int bone : m_rig->ParentsFirst())
        PlaceBone(bone);
}

void Skeleton::PlaceBone(int index)
{
    const Rig::Bone& bone = m_rig->Bones()[index];
    BoneState& state = m_pose[index];
    const bool isRoot = bone.parent == Rig::kNoBone;
    const Affine parent = isRoot ? Affine() : m_placements[bone.parent];
    // Opacity multiplies down the chain: a part at 0.5 under a parent at 0.5 is drawn at 0.25. A
    // hidden part stays invisible until a motion raises `shown`.
    state.opacity *= (isRoot ? 1 : m_pose[bone.parent].opacity) * (bone.hidden ? Clamp01(state.shown) : 1);

    // Brings a pin into the space of the parent's placement. When that has no inverse, the pin is
    // ignored and the bone stays where its motion puts it.
    const auto pinOf = [&](int pinned) -> std::optional<Vec2> {
        const auto pin = m_pins.find(pinned);
        const std::optional<Affine> toParent = pin == m_pins.end() ? std::nullopt : parent.Inverse();
        return toParent ? std::optional(toParent->Point(pin->second)) : std::nullopt;
    };
    // Offsets are in heights: 0.1 on a figure 2 high moves the bone by 0.2. A pin replaces both
    // joint and offset.
    const Vec2 position = pinOf(index).value_or(bone.joint + state.offset * m_rig->Height());
    // Aiming takes effect only while the target bone is pinned. The motion's own rotation is kept
    // on top of the direction.
    if (const auto target = pinOf(bone.aim))
        state.rotation += (*target - position).Angle();
    // Joints and pictures share the figure's coordinates, so the joint is moved to the origin,
    // turned and scaled there, and then put at `position`. With an unmoved bone the two shifts
    // cancel and the parent's placement remains.
    m_placements[index] = parent * Affine::From(position, state.rotation, state.scale) * Affine::From(-bone.joint);
}

int Skeleton::BoneIndex(std::string_view bone) const
{
    const int index = m_rig ? m_rig->FindBone(bone) : Rig::kNoBone;
    if (index == Rig::kNoBone)
        throw std::invalid_argument(fmt::format("{}: no bone '{}'", Path(), bone));
    return index;
}

Affine Skeleton::Mirror() const
{
    return {{flipX ? -1.0f : 1.0f, 0}, kUp, {}};
}

Affine Skeleton::BonePose(std::string_view bone)
{
    const int index = BoneIndex(bone);
    UpdatePose();
    // A placement maps the figure's coordinates, so the joint is added to make the result's origin
    // the joint itself.
    return Mirror() * m_placements[index] * Affine::From(m_rig->Bones()[index].joint);
}

Vec2 Skeleton::BoneScale(std::string_view bone)
{
    const int index = BoneIndex(bone);
    UpdatePose();
    return m_pose[index].scale;
}

void Skeleton::PinBone(std::string_view bone, Vec2 position)
{
    // Mirroring twice changes nothing, so the same transform takes the position back into the
    // unflipped space in which bones are placed.
    m_pins[BoneIndex(bone)] = Mirror().Point(position);
    m_poseStale = true;
}

void Skeleton::SetSkins(std::vector<std::string> skins)
{
    m_skins = std::move(skins);
    // An empty list makes PlaceParts dress the figure again.
    m_pictures.clear();
}

void Skeleton::PlaceParts(std::vector<PlacedPart>& parts)
{
    parts.clear();
    if (!m_rig)
        return;
    // Must precede the loop below, which reads the poses and placements by bone index.
    UpdatePose();
    if (m_pictures.empty())
        m_pictures = m_rig->Dress(m_skins);
    const Affine toWorld = Object().Pose() * Mirror();
    for (size_t bone = 0; bone < m_pictures.size(); ++bone)
        if (m_pictures[bone] && m_pose[bone].opacity > 0)
            parts.push_back({m_pictures[bone], toWorld * m_placements[bone], Clamp01(m_pose[bone].opacity)});
}

Rect Skeleton::Bounds() const
{
    // Uses the rig's fixed area with its margin, so no pose has to be worked out here.
    return (Object().Pose() * Mirror()).Bounds(m_rig ? m_rig->Area() : Rect());
}

void Skeleton::Draw(DrawList& list)
{
    if (color.a <= 0)
        return;
    PlaceParts(m_parts);
    for (const PlacedPart& part : m_parts)
        list.Draw(*part.picture, part.pose, {.tint = color.WithAlpha(color.a * part.opacity), .fill = fill});
}

} // namespace kivra
