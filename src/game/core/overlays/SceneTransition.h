#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace kivra {

class Animator;
class SceneTransition;

/// The transition's other look: a V-shaped curtain, which also ducks the music.
class MaskVController final : public Component {
public:
    static void Describe(Schema<MaskVController>& schema);

    /// "in" closes it, "out" opens it.
    void TriggerMask(std::string_view key);
    void ShowHideChild(bool toShow, bool toShowVFake);

private:
    void MaskCloseComplete();
    void MaskOpenComplete();
    void FadeMusic(float volume, float seconds);

    Ref<SceneTransition> m_sceneTransition;
    Ref<Animator> m_animator;
    Ref<Image> m_mask;
    Ref<Image> m_bg;
    Ref<Image> m_vImage;
    float m_resumeMusicDuration = 1.5f;
    Sound m_audioIn;
    Sound m_audioOut;

    Tween m_adjustMusicVolumeTween;
    Ref<SceneObject> m_currentSound;
};

/// Two bars that close over scene switches and teleports, and frame cutscenes. The latest request wins, but for one:
/// once the bars close to switch scenes, the root that is being left can no longer stop them, and while they open for
/// the next, what it asks of them waits until they are open.
class SceneTransition final : public Component {
public:
    static void Describe(Schema<SceneTransition>& schema);

    bool IsClose() const { return m_isClose; }
    /// The bars are on their way, and no touch gets through.
    bool IsMoving() const { return m_blockInput->ActiveSelf(); }

private:
    friend class MaskVController;

    void OnCreate() override;
    void OnStart() override;

    void OnTransition(bool isOpen, const Callback& action);
    void OnTeleport(Vec3 destination);
    void OnStartSkipCutscene();
    void OnCutSceneTransition(bool isFull, float duration, bool finish);
    void BeginCutScene(bool isFull, float seconds);
    void EndCutScene(bool isFull, float seconds);
    void OnCutSceneFinish();
    void Finish(bool closed);
    /// True when a scene transition keeps the bars: the request is then dropped, or kept for when they are open.
    bool HeldBack(Callback request);
    Routine IShowLoading();

    float ClosedHeight() const { return m_canvas->Size().y / 2; }
    void KillBarTweens();
    void SetBars(float height);
    /// The result is the upper bar's tween; both end in the same frame.
    Tween MoveBars(float height, float seconds, float delay = 0, Ease lowerEase = Ease::Linear);
    Tween CloseFromOpen(float seconds);

    Ref<SceneObject> m_blockInput;
    Ref<UiRect> m_top;
    Ref<UiRect> m_bot;
    Ref<UiRect> m_canvas;
    Ref<MaskVController> m_maskV;
    Ref<SceneObject> m_fastForward;

    bool m_isClose = true;
    Callback m_action;
    /// From a closing scene transition until the next opening.
    bool m_leaving = false;
    /// An opening scene transition is under way; a teleport or cutscene asked for meanwhile waits in `m_afterOpening`.
    bool m_opening = false;
    Callback m_afterOpening;
};

} // namespace kivra
