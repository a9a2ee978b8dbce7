/*
 * Shows the attack and health totals in the bag and animates their changes. The totals are summed
 * from the model on demand, so updateEvolveDisplayEvent has to be raised after the model has
 * changed. An event for the bar's stat starts a count from the number on show to the new total,
 * and puts the change in a queue from which a routine floats the texts one by one. The subclasses
 * supply the stat, the label and the sum.
 */
#include "game/home/bag/StatBars.h"

#include "game/core/GameUtils.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/home/bag/BagSlide.h"
#include "game/home/bag/Gear.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(atkBarUI);
REGISTER_COMPONENT(hpBarUI);

namespace {

constexpr float kCountTime = 0.5f;
constexpr float kTextInterval = 0.3f;
constexpr float kTextTime = 0.7f;
constexpr float kTextHeight = 50;
constexpr Color kDecreaseColor{1, 0, 0, 1};

} // namespace

void StatBarUI::Describe(Schema<StatBarUI>& schema)
{
    REQUIRED(m_textAnimation);
    FIELD(increaseColor);
}

void StatBarUI::OnCreate()
{
    Listen(GameController::updateEvolveDisplayEvent, &StatBarUI::OnUpdate);
}

void StatBarUI::OnStart()
{
    m_current = Total();
    m_text->SetText(m_current);
    BagSlide::In(Get<UiRect>(), {0, BagSlide::kNear});
}

void StatBarUI::OnDisable()
{
    // The flag goes with the queue: if it stayed set with no routine running, OnUpdate would never
    // start one again.
    queue.clear();
    m_playingQueue = false;
}

void StatBarUI::AnimateClosePanel(float value)
{
    BagSlide::Out(Get<UiRect>(), {0, value});
}

void StatBarUI::OnUpdate(EvolveType type, int value)
{
    if (type != m_stat)
        return;
    // ShowNumber keeps m_current equal to the number on show, so a count that is cut short is
    // continued from there without a jump.
    m_count.Kill();
    if (m_current == Total())
        ShowNumber(m_current);
    else
        m_count = Tween::Value(*this, m_current, Total(), kCountTime, [this](int number) { ShowNumber(number); });
    if (value == 0)
        return;
    queue.push_back(value);
    // A routine that is already running checks the queue again after each wait, so it takes this
    // value too.
    if (!m_playingQueue)
        Run(IPlayQueue());
}

void StatBarUI::ShowNumber(int number)
{
    m_current = number;
    m_text->SetText(GameUtils::CoinToString(number));
}

Routine StatBarUI::IPlayQueue()
{
    m_playingQueue = true;
    while (!queue.empty()) {
        PlayTextAnimation(queue.front());
        queue.pop_front();
        // Texts start 0.3 seconds apart and last 0.7, so up to three overlap: those started at 0,
        // 0.3 and 0.6.
        co_await Seconds(kTextInterval);
    }
    m_playingQueue = false;
}

void StatBarUI::PlayTextAnimation(int value)
{
    const Ref<Label> text = Instantiate(m_textAnimation, Object());
    // The format writes the plus sign as well, so 5 reads "+5" and -5 reads "-5".
    text->SetText(fmt::format("{:+}", value));
    text->color = (value > 0 ? increaseColor : kDecreaseColor).WithAlpha(0);
    text->Object().SetActive(true);
    Tween::Fade(text, 1, kTextTime);
    Tween::LocalMoveY(text->Object(), kTextHeight, kTextTime).OnComplete([text] { text->Object().Destroy(); });
}

void atkBarUI::Describe(Schema<atkBarUI>& schema)
{
    schema.Base<StatBarUI>();
    schema.Required("m_atkText", &atkBarUI::m_text);
}

int atkBarUI::Total() const
{
    return Gear::OfWeapon(MainModel::CurrentWeapon()).atk + MainModel::evolveAtk +
           Gear::OfSkin(MainModel::CurrentSkin()).atk;
}

void hpBarUI::Describe(Schema<hpBarUI>& schema)
{
    schema.Base<StatBarUI>();
    schema.Required("m_hpText", &hpBarUI::m_text);
}

int hpBarUI::Total() const
{
    return RemoteConfig::defaultHP + MainModel::evolveHp + Gear::OfWeapon(MainModel::CurrentWeapon()).hp +
           Gear::OfSkin(MainModel::CurrentSkin()).hp;
}

} // namespace kivra
