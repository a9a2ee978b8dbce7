#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/Kinds.h"

namespace kivra {

class Image;

/// The loading screen: loads the save, fills its bar and starts the device's services, one to a frame.
class LoadingScene final : public Component {
public:
    static void Describe(Schema<LoadingScene>& schema);

private:
    void OnCreate() override;
    void DoProgress(float target, float time, Callback onComplete = {});
    void OnLoadResourceComplete();
    Routine IComplete();

    Ref<Image> m_process;

    bool m_resourceComplete = false;
    Tween m_tweener;
};

/// Finishes the start-up once the home screen has appeared for the first time.
class Loader final : public Component {
private:
    void OnCreate() override;
    void OnSceneReady(SceneType sceneType);
    Routine ILoad();
};

} // namespace kivra
