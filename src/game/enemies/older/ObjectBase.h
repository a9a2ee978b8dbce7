#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace kivra {

/// The whole-number hit points of an enemy that is put together from parts, with its bar and its flinch.
class ObjectBase : public Component {
public:
    static constexpr float MAX_WIDTH_PROGRESS = 0.78125f;

    static void Describe(Schema<ObjectBase>& schema);

    virtual void Hurt(int hpToReduce);
    /// Whether it agrees to be turned into gold.
    virtual bool Transform() { return false; }
    virtual void StartBehaviour() {}

    int currentHp() const { return m_currentHp; }
    bool isDead() const { return m_currentHp <= 0; }

    int health = 1;
    int coin = 10;
    Ref<SceneObject> center;
    Ref<Sprite> healthProgress;
    Ref<Skeleton> skeleton;
    Ref<SceneObject> coinEffect;
    /// Hits neither slow it nor play "hit".
    bool lockHurt = false;
    /// Hits leave a running flinch alone too.
    bool ignoreHit = false;

protected:
    void OnCreate() override;
    void OnFixedStep() override;

    virtual void Dead() {}
    virtual void DOSlowSpeed() {}
    virtual void DoResumeSpeed() {}

private:
    void UpdateBar();
    void Flinch();
    Routine IHurt();
    void ShowBar(bool shown) { healthProgress->Parent()->SetActive(shown); }
    void CheckSqueezed();

    Ref<SceneObject> m_effectBlood;
    Sound m_audioHit;
    /// What can squeeze it.
    LayerMask m_wallLayer;

    Ref<Sprite> m_healthBlack;
    int m_currentHp = 0;
    Tween m_hpTweener;
    RoutineHandle m_hpTimer;
    RoutineHandle m_hurtTimer;
    std::string m_lastAnim;
    bool m_hurting = false;
};

} // namespace kivra
