#pragma once

#include "engine/ui/ScrollView.h"
#include "game/home/Notices.h"
#include "game/home/evolve/EvolveNode.h"

namespace kivra {

/// One row of the evolve list: a level board, three normal nodes and the special one.
class EvolveTemplate final : public RecyclingItem {
public:
    static void Describe(Schema<EvolveTemplate>& schema);

    void InitItemData(int index) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void InitNode(int index);
    void ChangeBoardText(int text);
    void OnCheck();
    void TryUnlockSpecialNode();
    void firstClickTurorialInEvolve();
    void secondClickTurorialInEvolveEvent();
    void OnResetHandTurorial();

    /// ATK, HP and DEF.
    std::array<Ref<EvolveNodeNormal>, EvolveRules::kNodesPerRow> listNodeNormal;
    Ref<EvolveNodeSpecial> nodeSpecial;
    Ref<Label> boardText;
    Ref<Image> boardImage, poleImage;
    PictureRef boardUnlockSprite, poleUnlockSprite;
    /// On the first node, and on its buy button.
    Ref<SceneObject> hand1, hand2;

    PictureRef boardLockSprite, poleLockSprite;
    int currentIndex = 0;
};

/// The shell of the evolve tree: its notices, and a way out that the tutorial holds shut.
class PopupEvolve final : public Component {
public:
    static void Describe(Schema<PopupEvolve>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void BackOnClick();
    void OnDisplayNotifyText(int type);
    void secondClickTurorialInEvolveEvent();

    Ref<ScrollView> scrollRect;
    Ref<SceneObject> backButton;
    Ref<NotiText> notifyText;
    Ref<SceneObject> m_handCloseTutorial;
};

} // namespace kivra
