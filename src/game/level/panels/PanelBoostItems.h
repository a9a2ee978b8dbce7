#pragma once

#include "engine/scene/Component.h"

#include <any>

namespace kivra {

/// The terms of an offered boost.
struct BoostOffer {
    int price = 0;
    int ratio = 0; // the multiplier shown
    bool active = false;
};
struct BoostDamageItem : BoostOffer {};
struct BoostHealthItem : BoostOffer {};

/// Offers a damage boost and a health boost, for coins or a video. Nothing opens it, and the boosts have no effect.
class PanelBoostItems final : public Component {
public:
    static void Describe(Schema<PanelBoostItems>& schema);

private:
    void OnCreate() override;
    void OnActiveItem(const std::any& item);
    void OnUseItem(const std::any& item);
    void ShowOffer(SceneObject& card, const BoostOffer& offer, std::string_view what);
    void BuyItemDamageOnclick() { Buy(m_damage, m_damage.price); }
    void BuyItemHealthOnclick() { Buy(m_health, m_health.price); }
    void GetItemDamageOnclick();
    void GetItemHealthOnclick();
    void CloseOnclick();
    void Buy(const std::any& item, int price);
    void Watch(const std::any& item, const char* placement);
    void Close();

    Ref<SceneObject> m_itemDamage;
    Ref<SceneObject> m_itemHealth;

    BoostDamageItem m_damage;
    BoostHealthItem m_health;
    int m_count = 0; // offers still open
};

} // namespace kivra
