#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace kivra {

class buffIconManager;
class Label;

/// Sells one more card slot, for coins or a video. The next pick fills it.
class PopupGetMoreItem final : public Component {
public:
    static void Describe(Schema<PopupGetMoreItem>& schema);

    void CoinOnClick();
    void WatchAdsOnClick();
    void CloseOnClick();
    // The panel that offers coins when there are too few.
    void WatchAdsCoinOnclick();
    void ClosePopupAdsCoin();

private:
    void OnStart() override;
    bool CanBuy() const;
    void OpenSlot();
    void ShowCoinOffer(bool show);

    Ref<Label> countdownText;
    Ref<Label> coinText;
    Ref<buffIconManager> IconManager;
    Sound coinSpendSound;
    Ref<SceneObject> bg;
    Ref<SceneObject> noti;

    int coins = 1000;
    bool m_closed = false;
};

} // namespace kivra
