#pragma once

#include "engine/ui/Image.h"
#include "game/core/Kinds.h"

namespace kivra {

/// Opens popups by kind: a few above whatever is open, the others in turn. Also hosts the hidden cheat buttons.
/// A popup belongs to the root on screen when it was asked for, and goes with it, queued or open.
class PopupManager final : public Component {
public:
    static void Describe(Schema<PopupManager>& schema);

    /// The kinds that are open, opening or closing, in opening order.
    const std::vector<PopupType>& OpenKinds() const { return m_prev; }

    void CheatLeftOnclick();
    void CheatCenterOnclick();
    void CheatRightOnclick();

private:
    enum class Backdrop { AsIs, Dim, World, OffInLevel };
    struct Kind {
        PopupType type;
        std::string_view field;
        AssetKey PopupManager::*key;
        Backdrop backdrop;
    };
    struct PopupData {
        PopupType pType;
        Ref<SceneObject> root;
    };
    static std::span<const Kind> Kinds();

    void OnCreate() override;
    void OnFrame() override;
    void OnOpenPopup(PopupType type, bool playAnim);
    void OnClosePopup(PopupType type);
    void OnWorldChange();
    void OnOpenScene(SceneType sceneType);

    /// False for a kind without a template.
    bool OpenPopup(PopupType type, bool playAnim, const Ref<SceneObject>& root);
    void SetBackdrop(Backdrop backdrop);
    Routine IOpen(AssetKey go, PopupType type, bool playAnim, Ref<SceneObject> root);
    Routine IClose(Ref<SceneObject> popup, PopupType type);
    void Finish(PopupType type);
    /// Opens the first kind in the queue that can open; false when none could.
    bool OpenNext();
    /// Closes at once, reporting nothing, what was asked for on a root that has gone.
    void ForgetLeftBehind();
    void AdvanceCheat(int step);

    Ref<Image> m_mask;
    AssetKey m_dailyReward;
    AssetKey m_luckySpin;
    AssetKey m_unlockSkin;
    AssetKey m_watchAds;
    AssetKey m_shop;
    AssetKey m_boostItems;
    AssetKey m_pause;
    AssetKey m_reviveRedBlue;
    AssetKey m_reviveKivra;
    AssetKey m_update;
    AssetKey m_shopHeart;
    AssetKey m_shopIngame;
    AssetKey m_bossCollection;
    AssetKey m_skinComboSelection;
    AssetKey m_evolve;
    AssetKey m_bag;
    AssetKey m_worldLevel;
    AssetKey m_NPCShopSaler;
    AssetKey m_getMoreItem;
    AssetKey m_resetItem;
    AssetKey m_confirmResetitem;
    AssetKey m_boss_collection_reward;
    Ref<SceneObject> m_cheat;
    std::vector<Ref<SceneObject>> m_cheatButtons;

    std::vector<PopupData> m_queue;
    std::vector<PopupType> m_prev;
    std::map<PopupType, Ref<SceneObject>> m_popups;
    /// The root of each kind opening or open; empty for one asked for between roots.
    std::map<PopupType, Ref<SceneObject>> m_roots;
    /// The hidden buttons pressed in order so far, less one.
    int m_cheatCounter = -1;
    RoutineHandle m_cheatReset;
};

} // namespace kivra
