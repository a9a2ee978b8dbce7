#pragma once

#include "game/hero/boosts/BuffManager.h"
#include "game/hero/boosts/CardDealer.h"

namespace kivra {

/// Asks before a re-roll, and charges for it: one of the day's free ones, else a video.
class PopupConfirmResetItem final : public Component {
public:
    static void Describe(Schema<PopupConfirmResetItem>& schema);

    void YesOnClick();
    void CloseOnClick();

private:
    void OnStart() override;
    void YesAction();

    Ref<Image> adsIcon;
    Ref<SceneObject> yesButton;
    Ref<SceneObject> noButton;
    Ref<Label> contentText;

    bool m_answered = false;
};

/// The re-roll: the player picks as many cards as were held, one from each deal, or gives up and keeps the old ones.
class PopupResetItem final : public CardDealer {
public:
    static void Describe(Schema<PopupResetItem>& schema);

    // The question whether to give up, and its answers.
    void BackOnClick();
    void YesOnClick();
    void NoOnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void Discard(ShopItem& card) override { card.PlayAnimationHide(); }
    void ReportRedeal() const override;
    void OnSelectCard(ItemType type);
    Routine INextHand();
    void ShowQuestion(bool show);

    Ref<SceneObject> background;
    Ref<SceneObject> notification;

    BuffManager::Cards tempBuff; // what was held before
    std::size_t itemAmount = 0;
};

} // namespace kivra
