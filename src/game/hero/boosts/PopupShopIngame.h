#pragma once

#include "game/hero/boosts/CardDealer.h"

namespace kivra {

class buffIconManager;

/// The card shop of a level: the player takes one of three cards, and play begins when it closes.
class PopupShopIngame final : public CardDealer {
public:
    static void Describe(Schema<PopupShopIngame>& schema);

    inline static Event<> OnCloseItemBooster{"OnCloseItemBooster"};

    void BackOnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    Hand ChooseHand() const override;
    void Discard(ShopItem& card) override;
    void ReportRedeal() const override;
    void Close();
    void OnSelectCard();
    void OnBuy() { Reopen(false); }
    void OnClose() { Reopen(true); }
    void Reopen(bool locked);

    Ref<buffIconManager> iconManager;

    Hand m_skills; // the skill cards that deals favour
    bool m_closed = false;
};

/// The shop keeper's popup, which can only be closed.
class PopupShopNPCSaler final : public Component {
public:
    static void Describe(Schema<PopupShopNPCSaler>& schema);

    void BackOnClick();
};

} // namespace kivra
