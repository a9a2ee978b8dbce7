#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/Kinds.h"

#include <deque>

namespace kivra {

/// One of the hero's totals in the bag. It counts to each new total and floats the change beside it.
class StatBarUI : public Component {
public:
    static void Describe(Schema<StatBarUI>& schema);

    void AnimateClosePanel(float value);

protected:
    explicit StatBarUI(EvolveType stat) : m_stat(stat) {}
    virtual int Total() const = 0;

    Ref<Label> m_text;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate(EvolveType type, int value);
    void ShowNumber(int number);
    Routine IPlayQueue();
    void PlayTextAnimation(int value);

    Ref<Label> m_textAnimation;
    Color increaseColor{0.71f, 0.84f, 0.24f, 1};

    EvolveType m_stat;
    int m_current = 0;
    Tween m_count;
    std::deque<int> queue;
    bool m_playingQueue = false;
};

/// The total attack.
class atkBarUI final : public StatBarUI {
public:
    static void Describe(Schema<atkBarUI>& schema);
    atkBarUI() : StatBarUI(EvolveType::ATK) {}

private:
    int Total() const override;
};

/// The total health.
class hpBarUI final : public StatBarUI {
public:
    static void Describe(Schema<hpBarUI>& schema);
    hpBarUI() : StatBarUI(EvolveType::HP) {}

private:
    int Total() const override;
};

} // namespace kivra
