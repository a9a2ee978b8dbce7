/*
 * Declares three components of the world selection that hold no references to one another;
 * WorldDetail keeps the last selection in its fields for the play button to use.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kivra {

class buffIconManager;
/// The selected world's picture, figures and play button.
class WorldDetail final : public Component {
public:
    static void Describe(Schema<WorldDetail>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSelectWorld(int selectedWorld);
    void FetchWorldMission(int requiredWorld);
    void OnClick();
    void HardOnClick();

    Ref<Image> worldIcon;
    Ref<Image> lockImage;
    Ref<Label> worldText;
    Ref<Label> quantityText;
    Ref<Label> levelText;
    Ref<Label> progressText;
    Ref<Label> buttonText;
    // The labels above take the text; these rects take the shift that the loop needs.
    Ref<UiRect> m_quantityText;
    Ref<UiRect> m_levelText;
    Ref<UiRect> m_progressText;
    PictureRef unlockButton;
    PictureRef lockButton;
    PictureRef blueButton;
    Ref<Image> playButton;
    Ref<SceneObject> m_chest;

    // Already wrapped to the mission count, so in the loop it is not the index that gets played.
    int world = 0;
    /// The next level of `world`.
    int level = 0;
    bool canClick = true;
    bool m_inLoopWorld = false;
    Vec2 m_originalQuantityTextPos;
    Vec2 m_originalLevelTextPos;
    Vec2 m_originalProgressPos;
};

/// The world selection's popup.
class PopupWorldLevel final : public Component {
public:
    static void Describe(Schema<PopupWorldLevel>& schema);

private:
    void OnStart() override;
    void BackOnClick();

    // Qualified because the member bears the type's own name, which would otherwise change its
    // meaning inside the class.
    Ref<kivra::buffIconManager> buffIconManager;
    Ref<SceneObject> handGoButton;
};

/// The badge that pops when a mission's reward has been doubled.
class x2Ani final : public Component {
public:
    static void Describe(Schema<x2Ani>& schema);

private:
    void OnCreate() override;
    void OnDisplay();

    Ref<SceneObject> x2Text;
};

} // namespace kivra
