#pragma once

#include "engine/scene/Component.h"
#include "engine/window/Input.h"

namespace kivra {

class Canvas;
class Graphic;

/// Something that reacts to fingers. A touch goes to the nearest one at or above the topmost graphic under the finger.
/// Points are screen pixels.
class TouchTarget : public Component {
public:
    static void Describe(Schema<TouchTarget>& schema);

    /// A finger came down on it or slid onto it; OnTouchExit follows when the finger leaves or lifts.
    virtual void OnTouchEnter() {}
    virtual void OnTouchExit() {}
    virtual void OnPress(Vec2 /*point*/) {}
    /// The pressing finger lifted, anywhere, or began to drag something else.
    virtual void OnRelease() {}
    /// The pressing finger lifted over it.
    virtual void OnClick() {}
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void OnWheel(Vec2 /*notches*/) {}

    /// When false it swallows touches and is drawn grey.
    bool interactable = true;

protected:
    /// In its object's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;
};

/// Hands fingers to the targets on the canvases.
class Touches final : public System {
public:
    /// While disabled, nothing on any canvas is touched.
    static void SetEnabled(bool enabled) { World::Use<Touches>().m_enabled = enabled; }
    static bool Enabled() { return World::Use<Touches>().m_enabled; }
    static Ref<Graphic> GraphicAt(Vec2 screenPoint);
    /// Whether a tap on the object's centre would reach it.
    static bool Reaches(const SceneObject& object);
    /// The target under the mouse.
    static Ref<TouchTarget> Hovered() { return World::Use<Touches>().m_hovered; }

    void Run(Stage stage) override;

private:
    friend class Canvas;

    struct Contact {
        Vec2 start;
        Ref<TouchTarget> pressed;
        Ref<TouchTarget> over;
        Ref<TouchTarget> draggable;
        bool dragging = false;
    };

    void Dispatch();
    void Track(const Finger& finger);
    static void Enter(Contact& contact, Ref<TouchTarget> target);
    static void Drag(Contact& contact, const Finger& finger);

    std::vector<Ref<Canvas>> m_canvases;
    std::map<int, Contact> m_contacts;
    Ref<TouchTarget> m_hovered;
    Vec2 m_pointer;
    bool m_enabled = true;
};

} // namespace kivra
