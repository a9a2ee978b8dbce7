#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

/// A character that idles, gestures and talks in bubbles. Its figure is the child "skeleton".
class ObjectNPC : public Component {
public:
    static void Describe(Schema<ObjectNPC>& schema);

    virtual void PlayerIn() {}
    /// Only while it idles.
    virtual void PlayFunnyAnim();
    virtual void StartChat();
    virtual void AllChatComplete() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Gesture(const std::string& animation);

    std::vector<std::string> funnyAnimations;
    bool isActived = false;

private:
    Routine IChat();

    /// Seconds for each bubble, its growth included.
    float chatDuration = 2;
    float m_chatScaleTime = 1.5f;
    std::string animIdle;
    std::vector<Ref<SceneObject>> chatBubbles;

    Ref<Skeleton> m_skeleton;
};

/// The shop keeper: it opens the card shop, and leaves when any card shop closes.
class ObjectNPCSaler final : public ObjectNPC {
public:
    static void Describe(Schema<ObjectNPCSaler>& schema);

    void PlayerIn() override;
    void OpenShop();
    Routine DelayOpenStore();

private:
    void OnCreate() override;
    void OnClosePopup(PopupType type);

    Ref<SceneObject> m_fxExplosion;
    std::string m_animBye;
    Sound m_audioHello;
    Sound m_audioWelcome;
    Sound m_audioBye;

    bool m_opened = false;
};

/// A house that offers the upgrade tree until its button has been pressed.
class ObjectHouseUpgrade final : public Component {
public:
    static void Describe(Schema<ObjectHouseUpgrade>& schema);

    void OnClick();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Offer(bool offer);

    Ref<Skeleton> m_skeleton;
    Ref<SceneObject> canvas;
    Ref<SceneObject> hand;

    bool firstEnter = true;
};

} // namespace kivra
