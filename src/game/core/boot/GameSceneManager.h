#pragma once

#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

class Camera;
class Canvas;
class SoundListener;

/// Swaps the home root and the game root behind the mask, and hands the overlay canvas to the camera in use.
class GameSceneManager final : public Component {
public:
    static void Describe(Schema<GameSceneManager>& schema);

    /// Empty during a switch.
    Ref<SceneObject> CurrentRoot() const { return m_currentScene; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnOpenScene(SceneType sceneType);
    Routine IOpenScene(SceneType sceneType);
    Routine IWaitHome();
    Routine IWaitGame();

    AssetKey m_home;
    AssetKey m_game;
    Ref<SoundListener> m_mainAudio;
    Ref<Camera> m_uiCamera;
    Ref<Canvas> m_canvas;

    Ref<SceneObject> m_currentScene;
};

} // namespace kivra
