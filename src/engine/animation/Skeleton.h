#pragma once

#include "engine/animation/Rig.h"
#include "engine/render/Drawable.h"

namespace kivra {

/// One playing of an animation. A reference to it holds for the rest of the frame, and for as long as it is current.
class TrackEntry {
public:
    /// Empty for the entry that fades a track out.
    const std::string& Name() const { return m_name; }
    bool Is(std::string_view name) const { return m_name == name; }
    int Track() const { return m_track; }
    bool Loops() const { return m_loops; }
    bool Finished() const { return m_finished; }
    /// Seconds, whatever the time scales.
    float Length() const;
    /// Seconds into the present pass.
    float Time() const { return m_time; }

    /// Called at the end of every pass, never once the entry has been replaced.
    /// Wrap it in `Guard` if the skeleton can outlive the caller.
    TrackEntry& OnComplete(Callback callback);
    /// Loops another animation when this one completes.
    TrackEntry& ThenLoop(std::string name);
    TrackEntry& SetTimeScale(float scale);
    /// Seconds of blending from the pose before.
    TrackEntry& SetMix(float seconds);

private:
    friend class Skeleton;

    // What a frame reads comes first.
    std::shared_ptr<const Motion> m_motion;
    size_t m_nextEvent = 0;
    int m_track = 0;
    float m_time = 0;
    float m_timeScale = 1;
    float m_mix = 0;
    bool m_loops = false;
    bool m_advanced = false;
    bool m_finished = false;
    std::string m_name;
    std::string m_followUp;
    std::vector<Callback> m_onComplete;
};

/// Plays a rig's animations and draws it, in the world or on a canvas. Tracks above 0 add to the pose below them.
class Skeleton final : public Drawable {
public:
    static constexpr bool kWakesFirst = true;
    static void Describe(Schema<Skeleton>& schema);

    /// These replace what the track plays and has queued. An unknown name is a fault.
    TrackEntry& Play(std::string_view name, int track = 0) { return Set(name, false, track); }
    TrackEntry& Loop(std::string_view name, int track = 0) { return Set(name, true, track); }
    TrackEntry& Set(std::string_view name, bool loop, int track = 0);
    /// Loops it unless it is the current animation already.
    void KeepLooping(std::string_view name, int track = 0);
    /// Starts when the entries before it have completed; a looping one ends with its pass.
    TrackEntry& Queue(std::string_view name, bool loop = false, int track = 0);
    /// Fades the track to nothing: at once, or after what it plays.
    void SetEmpty(int track = 0, float mix = 0);
    void QueueEmpty(int track = 0, float mix = 0);

    /// Null when the track is empty. A finished entry stays current.
    TrackEntry* Current(int track = 0) const;
    /// The current entry's name, or an empty text.
    const std::string& Animation(int track = 0) const;
    bool HasAnimation(std::string_view name) const;
    float Length(std::string_view name) const;

    /// Later skins are worn over earlier ones; what none of them changes keeps the figure's own look.
    void SetSkins(std::vector<std::string> skins);
    const std::vector<std::string>& Skins() const { return m_skins; }
    const std::shared_ptr<Rig>& GetRig() const { return m_rig; }

    /// From the bone's space, whose origin is its joint, to the object's. An unknown bone is a fault.
    Affine BonePose(std::string_view bone);
    /// The bone's own scale, without its parents'.
    Vec2 BoneScale(std::string_view bone);
    /// Holds the bone's joint at a point of the object's space from now on.
    void PinBone(std::string_view bone, Vec2 position);

    /// A part as it is shown now, in the world.
    struct PlacedPart {
        PictureRef picture;
        Affine pose;
        float opacity = 1;
    };
    /// Back to front.
    void PlaceParts(std::vector<PlacedPart>& parts);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    Event<const TrackEntry&> started;
    /// After the entry's own callbacks, even if one of them has replaced it.
    Event<const TrackEntry&> completed;
    /// A named event of the animation.
    Event<const TrackEntry&, const std::string&> signalled;

    Color color;
    /// See Paint::fill.
    Color fill{1, 1, 1, 0};
    float timeScale = 1;
    /// Goes on at time scale 0.
    bool unscaledTime = false;
    bool flipX = false;

private:
    friend class SkeletonSystem;
    using Entry = std::shared_ptr<TrackEntry>;

    struct Track {
        Entry current;
        std::vector<Entry> queue;
        /// The pose that the current entry blends from.
        std::vector<BoneState> before;
        float sinceStart = 0;
    };

    void OnCreate() override;
    void OnEnable() override;

    void PlayOnce(const std::string& name) { Play(name); }
    void PlayLooped(const std::string& name) { Loop(name); }
    std::shared_ptr<const Motion> FindMotion(std::string_view name) const;
    Entry MakeEntry(std::string_view name, bool loop, int track);
    static Entry MakeEmptyEntry(int track, float mix);
    TrackEntry& Replace(Entry entry);
    TrackEntry& Enqueue(Entry entry);
    void Begin(Entry entry);
    void KeepForThisFrame(Entry entry);
    void Advance();
    void AdvanceTrack(Track& track, float delta);
    void Complete(const Entry& entry);
    void SampleTrack(const Track& track, std::vector<BoneState>& pose) const;
    void UpdatePose();
    void PlaceBone(int index);
    int BoneIndex(std::string_view bone) const;
    Affine Mirror() const;

    // What a frame reads, next to the time scales above.
    std::map<int, Track> m_tracks;
    float m_playTime = 0;
    bool m_inSystem = false;
    bool m_poseStale = true;

    std::shared_ptr<Rig> m_rig;
    std::string m_startAnimation;
    bool m_startLoops = true;
    std::vector<std::string> m_skins;

    std::vector<Entry> m_retired;
    int m_retiredFrame = 0;

    std::map<int, Vec2> m_pins;
    std::vector<BoneState> m_pose;
    std::vector<BoneState> m_trackPose;
    /// Figure space to object space, for each bone.
    std::vector<Affine> m_placements;
    std::vector<PictureRef> m_pictures;
    std::vector<PlacedPart> m_parts;
};

/// Keeps its object on a bone of the nearest skeleton above it.
class BoneFollower final : public Component {
public:
    static void Describe(Schema<BoneFollower>& schema);

    std::string bone;
    bool followRotation = true;
    bool followScale = false;

private:
    void OnLateFrame() override;
};

/// While enabled, leaves fading copies of the skeleton on its object.
class AfterImages final : public Drawable {
public:
    static void Describe(Schema<AfterImages>& schema);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    /// Seconds between two images.
    float interval = 0.04f;
    float lifetime = 0.25f;
    Color color = Color::Hex(0x9fe8ff, 0.5f);

private:
    struct Image {
        std::vector<Skeleton::PlacedPart> parts;
        Rect bounds;
        float madeAt = 0;
    };

    void OnEnable() override;
    void OnLateFrame() override;

    std::vector<Image> m_images;
};

} // namespace kivra
