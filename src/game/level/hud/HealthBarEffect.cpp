/*
 * Plays the health upgrade: the bar and both numbers are set from KVGameModel, then the numbers
 * count up by 50 in one second while a text fades in and rises. The model is only read here.
 */
#include "game/level/hud/HealthBarEffect.h"

#include "engine/tween/Tween.h"
#include "game/core/hubs/KVGameController.h"

namespace kivra {

constexpr int kUpgradeHp = 50;
constexpr float kUpgradeTime = 1;
constexpr float kTextStartY = -40;
constexpr float kTextEndY = 30;

REGISTER_COMPONENT(HealthBarEffect);

void HealthBarEffect::Describe(Schema<HealthBarEffect>& schema)
{
    REQUIRED(currentText);
    REQUIRED(maxText);
    REQUIRED(textEff);
    REQUIRED(bar);
}

void HealthBarEffect::HealthBarAnimation(Vec3 /*healthBarPos*/, Callback action)
{
    // Both helpers also store the number they show, so the members follow the count.
    const auto showCurrent = [this](int hp) { currentText->SetText(fmt::format("{}/", m_currentHp = hp)); };
    const auto showMax = [this](int hp) { maxText->SetText(m_maxHp = hp); };
    showCurrent(KVGameModel::m_hp);
    showMax(KVGameModel::max_hp);
    // Set once from the values before the upgrade, for example 150 of 200 gives 0.75; the counts
    // below leave it alone.
    bar->fillAmount = InverseLerp(0, static_cast<float>(m_maxHp), static_cast<float>(m_currentHp));

    SceneObject& text = textEff->Object();
    textEff->color.a = 0;
    text.SetLocalPosition(Vec2(text.LocalPosition().x, kTextStartY));
    Tween::Fade(textEff, 1, kUpgradeTime);
    Tween::LocalMoveY(text, kTextEndY, kUpgradeTime);

    Tween::Value(*this, m_currentHp, m_currentHp + kUpgradeHp, kUpgradeTime, showCurrent);
    // Both counts last equally long, so the action runs when the numbers are final.
    const Tween count = Tween::Value(*this, m_maxHp, m_maxHp + kUpgradeHp, kUpgradeTime, showMax);
    if (action)
        count.OnComplete(std::move(action));
}

} // namespace kivra
