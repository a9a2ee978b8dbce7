#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kivra {

class Animator;
class ScrollView;

/// A world's card in the list.
class WorldButton final : public Component {
public:
    static void Describe(Schema<WorldButton>& schema);

    void SetWorld(int index) { world = index; }
    void SetSprite(PictureRef sprite) { image->picture = std::move(sprite); }
    void SetLockImage(bool locked) { lockImage->SetActive(locked); }
    void SetName(std::string name) { textMeshProUGUI->SetText(std::move(name)); }
    void DisplayPassIcon() { passIcon->SetActive(true); }
    void PlayPassAnimation();
    void PlayUnlockAnimation();

private:
    void OnCreate() override;
    void OnStart() override { OnCheckNoti(world); }
    void OnClick();
    void OnCheckNoti(int changedWorld);

    int world = 0;
    Ref<Image> image;
    Ref<SceneObject> lockImage;
    Ref<Label> textMeshProUGUI;
    Ref<SceneObject> passIcon;
    Sound passSound;
    Ref<Image> lockIcon;
    /// On the dot that tells of unclaimed rewards.
    Ref<Animator> animator;
};

/// The list of world cards. It opens on the frontier, and stamps a world that has just been finished.
class WorldButtonManager final : public Component {
public:
    static void Describe(Schema<WorldButtonManager>& schema);

private:
    void OnCreate() override { InitWorldCard(); }
    void OnStart() override;
    void InitWorldCard();
    void SnapTo(const WorldButton& target);
    Routine PlayPassSequence();

    Ref<SceneObject> content;
    Ref<WorldButton> m_template;
    Ref<UiRect> contentPanel;
    Ref<ScrollView> scrollRect;
    Ref<WorldButton> m_loopLevel;

    /// In world order; the loop card, if shown, is last.
    std::vector<Ref<WorldButton>> worldButtonsList;
    int worldPassed = -1;
};

} // namespace kivra
