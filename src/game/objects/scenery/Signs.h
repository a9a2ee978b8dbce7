#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kivra {

class Label;

/// The sign that names the level.
class ObjectLevel final : public Component {
public:
    static void Describe(Schema<ObjectLevel>& schema);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Label> m_text;
    Ref<SceneObject> m_adObj;
};

/// Shows an animation while the hero stands in its zone.
class ObjectHint final : public Component {
public:
    static void Describe(Schema<ObjectHint>& schema);

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override { ShowFor(other, true); }
    void OnTriggerExit(Collider& other) override { ShowFor(other, false); }
    void ShowFor(const Collider& other, bool show);

    /// Seconds from its start before it may show.
    float m_time = 0;
    Ref<SceneObject> m_anim;

    bool m_active = false;
};

/// A designer's note, which hides itself in play.
class ObjectNote final : public Component {
public:
    void UpdateText(std::string text);
    /// Each line ends with a line break.
    void UpdateText(const std::vector<std::string>& texts);

private:
    void OnStart() override { Object().SetActive(false); }
};

/// A signpost whose arrow points in any direction.
class ObjectArrow : public Component {
public:
    static void Describe(Schema<ObjectArrow>& schema);

    void UpdateAngle() { m_arrow->SetRotation(m_angle); }

protected:
    void OnCreate() override { UpdateAngle(); }

private:
    float m_angle = 0;
    Ref<SceneObject> m_arrow;
};

/// An arrow with a picture of what lies that way.
class ObjectArrowTarget final : public ObjectArrow {
public:
    enum class Target { BossNeo, BossNeoHurt, SaveBall };

    static void Describe(Schema<ObjectArrowTarget>& schema);

    void UpdateTarget();

private:
    void OnCreate() override;

    Target m_target = Target::BossNeo;
    Ref<Sprite> m_rendererTarget;
    /// By target.
    std::vector<PictureRef> m_spriteTargets;
};

} // namespace kivra
