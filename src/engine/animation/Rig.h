#pragma once

#include "engine/animation/Motion.h"
#include "engine/render/Picture.h"

namespace kivra {

/// The parts of a drawing that is made to be animated, back to front. Lengths are in world units.
class Figure final : public Asset {
public:
    struct Part {
        static void Describe(Schema<Part>& schema);

        std::string name;
        /// The one skin that has this picture; empty for the figure's own look.
        std::string skin;
        PictureRef picture;
        std::optional<Vec2> joint;
        std::string parent;
        std::string aim;
        std::vector<Vec2> outline;
        bool hidden = false;
    };

    static void Describe(Schema<Figure>& schema);

    float height = 1;
    std::vector<Part> parts;
};

/// A figure's bones, skins and animations. One without a figure is a body plan, which others take their motions from.
class Rig final : public Asset {
public:
    static constexpr int kNoBone = -1;

    struct Bone {
        std::string name;
        int parent = kNoBone;
        /// The bone that it is kept turned towards.
        int aim = kNoBone;
        Vec2 joint;
        /// Its bounding box, around the joint.
        std::vector<Vec2> outline;
        bool hidden = false;
    };

    static void Describe(Schema<Rig>& schema);
    void OnLoaded(const Value& source, Reader& reader) override;

    /// Null when neither the rig nor its plan has it.
    std::shared_ptr<const Motion> FindAnimation(std::string_view name) const;
    /// What plays under every animation, in its own time.
    const std::vector<std::shared_ptr<const Motion>>& Ambient() const { return m_ambient; }

    /// In drawing order.
    const std::vector<Bone>& Bones() const { return m_bones; }
    const BoneIndices& Indices() const { return m_indices; }
    const std::vector<int>& ParentsFirst() const { return m_parentsFirst; }
    int FindBone(std::string_view name) const;
    /// One picture, or none, for each bone.
    std::vector<PictureRef> Dress(const std::vector<std::string>& skins) const;

    float Height() const { return m_art ? m_art->height : 1; }
    /// Covers the figure in all but the wildest poses.
    const Rect& Area() const { return m_area; }

private:
    std::shared_ptr<const Motion> BuildAnimation(const std::string& name, Reader& reader);
    std::shared_ptr<const Motion> FindBaseMotion(const Value& name, Reader& reader);
    void BuildBones(const Value& source, Reader& reader);
    int LinkedBone(const std::string& name, const Value& source, Reader& reader) const;
    int DefaultParent(const std::string& bone) const;
    const std::string* PlannedParent(const std::string& bone) const;
    void Wear(const Figure& figure, const std::string& skin, std::vector<PictureRef>& pictures) const;

    std::shared_ptr<Rig> m_plan;
    std::shared_ptr<Figure> m_art;
    std::map<std::string, std::shared_ptr<Figure>> m_skins;
    std::map<std::string, std::string> m_parents;
    std::map<std::string, Value> m_animationSources;
    Value m_ambientNames;

    std::map<std::string, std::shared_ptr<const Motion>, std::less<>> m_animations;
    std::vector<std::shared_ptr<const Motion>> m_ambient;
    std::vector<Bone> m_bones;
    BoneIndices m_indices;
    std::vector<int> m_parentsFirst;
    Rect m_area;
};

} // namespace kivra
