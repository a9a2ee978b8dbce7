#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class SceneTransition;

/// Shows one of the waiting circles on request, for five seconds at most.
class CircleLoading final : public Component {
public:
    static void Describe(Schema<CircleLoading>& schema);

private:
    void OnCreate() override;
    void OnActive(bool active, int childIndex);
    Routine WaitStop();

    Ref<SceneObject> m_fader;
};

/// Covers the screen and freezes the game while the device is offline.
class InternetUI final : public Component {
public:
    static void Describe(Schema<InternetUI>& schema);

private:
    void OnStart() override { Run(Watch()); }
    Routine Watch();
    void Check();

    Ref<SceneObject> m_panel;
    Ref<SceneTransition> m_sceneTransition;
};

/// Drops a short notice in from the top of the screen.
class MessageUI final : public Component {
public:
    static void Describe(Schema<MessageUI>& schema);

private:
    void OnCreate() override;
    void OnNotice(const std::string& message);

    Ref<SceneObject> m_content;
    /// Anchored, so that it holds when the window changes its shape.
    Vec2 m_startPos;
};

} // namespace kivra
