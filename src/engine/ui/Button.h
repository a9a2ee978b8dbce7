#pragma once

#include "engine/ui/Touches.h"

namespace kivra {

/// Makes its calls when it is clicked.
class Button : public TouchTarget {
public:
    static void Describe(Schema<Button>& schema);

    /// How large it is drawn just now: it dips while pressed and swells under the mouse.
    float DrawnScale() const;
    void OnClick() override;

    Event<> clicked;

private:
    void OnFrame() override;
    void OnDisable() override { m_held = false; }
    void OnPress(Vec2) override { m_held = true; }
    void OnRelease() override { m_held = false; }

    BoundCalls m_onClick;
    /// The name of a key that clicks it, unless something covers it.
    std::string m_key;
    bool m_animated = true;
    bool m_held = false;
};

/// A button that is on or off.
class Toggle final : public Button {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return m_isOn; }
    /// Reports a change, as a click does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> changed;

private:
    void OnCreate() override { SetOnSilently(m_isOn); }
    void OnClick() override;

    bool m_isOn = false;
    /// Shown while it is on.
    Ref<SceneObject> m_mark;
    BoundCalls m_onChanged;
};

/// Makes calls as fingers come and go: for controls that are held.
class TouchEvents final : public TouchTarget {
public:
    static void Describe(Schema<TouchEvents>& schema);

private:
    void OnTouchEnter() override { m_onEnter.Invoke(); }
    void OnTouchExit() override { m_onExit.Invoke(); }
    void OnPress(Vec2) override { m_onPress.Invoke(); }
    void OnRelease() override { m_onRelease.Invoke(); }
    void OnClick() override { m_onClick.Invoke(); }

    BoundCalls m_onEnter;
    BoundCalls m_onExit;
    BoundCalls m_onPress;
    BoundCalls m_onRelease;
    BoundCalls m_onClick;
};

} // namespace kivra
