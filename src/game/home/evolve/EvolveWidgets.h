#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Kinds.h"

namespace kivra {

/// The link from a normal node to the next. Its image is a cover: full while the link is not made.
class ConnectBar final : public Component {
public:
    static void Describe(Schema<ConnectBar>& schema);

    void ResetFill() { image->fillAmount = 1; }
    void SetFullFillBar() { image->fillAmount = 0; }
    void FillBar() { Run(IFill()); }

private:
    Routine IFill();

    Ref<Image> image;
    /// Lengths per second.
    float speed = 2;
};

/// The bubble above an evolve node: what it gives, and the way to pay for it.
class Frame final : public Component {
public:
    static void Describe(Schema<Frame>& schema);

    void DisplayLockStatus();
    void DisplayUnlockStatus();
    void DisplayUnlockButton();
    void DisplayAdsButton();
    void DisplayCheckUnlock();
    void DisPlay(bool value) { canvas->SetEnabled(value); }
    void OnChangeGoldText(std::string text) { goldText->SetText(std::move(text)); }
    void ChangeWatchAdsCountText(std::string value) { watchAdsCountText->SetText(std::move(value)); }
    void ChangeFrameText(EvolveType evolveType, int value);

private:
    void OnCreate() override;

    Ref<SceneObject> button, checkIcon, adsButton;
    PictureRef backgroundUnlock, buttonUnlock, topFrameUnlock;
    Ref<Image> backgroundImage, buttonImage, topFrameImage;
    Ref<Label> goldText, tileText, topText, watchAdsCountText;
    Ref<Canvas> canvas;

    PictureRef backgroundLock, buttonLock, topFrameLock;
};

/// The plates that show a special node's multiplier. The lists run in parallel.
class XBoard final : public Component {
public:
    static void Describe(Schema<XBoard>& schema);

    /// The larger the multiplier, the larger the plate.
    void SetText(const std::string& text);
    void ResetUI();
    void DisplayUnlockStatusImmediate();
    void DisplayUnlockStatusWithWaiting();

private:
    void OnCreate() override { lockImage = images.front()->picture; }
    void Paint(const PictureRef& picture, Color textColor);

    std::vector<Ref<Label>> texts;
    std::vector<Ref<UiRect>> rects;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Animator>> animators;
    PictureRef unlockImage;

    PictureRef lockImage;
};

} // namespace kivra
