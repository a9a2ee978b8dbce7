#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Skeleton;
class Sprite;

/// Sets how long the level camera takes to blend, each time its object is switched on.
class CinemachineBlendController final : public Component {
public:
    static void Describe(Schema<CinemachineBlendController>& schema);

    float BlendTime() const { return m_blendTime; }
    void SetBlendTime(float seconds) { m_blendTime = seconds; }

private:
    void OnCreate() override;
    void OnEnable() override;

    float m_blendTime = 1;
    bool m_hasToBeDisable = false; // goes off when an answer ends the cutscene
};

/// Fades sprites to one colour, each time its object is switched on.
class ChangeBackgroundColor final : public Component {
public:
    static void Describe(Schema<ChangeBackgroundColor>& schema);

private:
    void OnEnable() override;

    Color m_targetColor;
    float m_changeTime = 1;
    std::vector<Ref<Sprite>> m_renderers;
};

/// An actor that stands in for the hero, and may follow its changes of skin.
class HeroDouble : public Component {
public:
    static void Describe(Schema<HeroDouble>& schema);

protected:
    void OnCreate() override;
    void Wear(const std::string& skin);

private:
    bool m_syncSkin = false;
    Ref<Skeleton> m_spine;
};

/// A double that wears the skin the player owns.
class PlayerDummy final : public HeroDouble {
public:
    void OnStart() override;
};

/// A double that also wears a skin that is only being tried.
class PlayerKivraDummy final : public HeroDouble {
public:
    void OnEnable() override;
};

/// Takes a timeline's rescue signal, which has no effect.
class CutSceneRescue final : public Component {
public:
    static void Describe(Schema<CutSceneRescue>& schema);

    void OnRescue() {}

private:
    int m_skin = 0;
};

/// Takes a timeline's skin signal, which has no effect.
class CutSceneSkin final : public Component {
public:
    static void Describe(Schema<CutSceneSkin>& schema);

    void OnSkin() {}

private:
    int m_skin = 1;
    bool m_isTry = false;
};

} // namespace kivra
