#pragma once

#include "engine/ui/Image.h"
#include "game/core/Kinds.h"

namespace kivra {

/// Opens popups by kind: a few above whatever is open, the others in turn. Also hosts the hidden cheat buttons.
/// A popup belongs to the root on screen when it was asked for, and goes with it, waiting, loading or open; one that is
/// already closing finishes.
class PopupManager final : public Component {
public:
    static void Describe(Schema<PopupManager>& schema);

    /// The kinds that are open, opening or closing, in opening order.
    std::vector<PopupType> OpenKinds() const;
    /// Whether one of the kind waits in line, or is open, opening or closing.
    bool Holds(PopupType type) const;
    /// The object of the kind from the moment its template is instantiated until it is destroyed; else empty.
    Ref<SceneObject> Instance(PopupType type) const;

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
    /// A popup asked for: its kind, and the root on screen then, which it goes with. The queue holds these.
    struct PopupData {
        PopupType pType;
        /// Empty for one asked for between roots, which belongs to none.
        Ref<SceneObject> root;
    };
    enum class State { Loading, Open, Closing };
    /// A popup from when it begins to open until it has gone.
    struct Opened : PopupData {
        int id;
        State state = State::Loading;
        /// Set once the template is instantiated; kept while it closes.
        Ref<SceneObject> object;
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
    Routine IOpen(AssetKey go, int id, bool playAnim);
    /// Marks it closing and starts to close it. What hears that the in-level ad may show again can open a popup, which
    /// moves the records, so the closing works from a copy.
    void Close(Opened& popup);
    Routine IClose(Ref<SceneObject> object, PopupType type, int id);
    /// Takes it off the list, drops what a root that has gone left behind, and settles.
    void Finish(int id, PopupType type);
    /// Once nothing is open, opens the next in line, or else hides the backdrop and reports `finished`, if given.
    void Settle(std::optional<PopupType> finished);
    /// Opens the first kind in the queue that can open; false when none could.
    bool OpenNext();
    /// Drops at once, reporting nothing, what was asked for on a root that has gone, and settles if that took
    /// anything off the screen.
    void ForgetLeftBehind();
    /// The one place that asks which popups a root has left behind: those whose root has gone, except one already
    /// closing, which finishes as it would. True when one of those had begun to open.
    bool DropLeftBehind();
    Opened* Find(int id);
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

    /// Waiting to open, first in first out.
    std::vector<PopupData> m_queue;
    /// Opening, open or closing, in the order they began to open. A popup is in one of the two lists, never both.
    std::vector<Opened> m_prev;
    int m_lastId = 0;
    /// The hidden buttons pressed in order so far, less one.
    int m_cheatCounter = -1;
    RoutineHandle m_cheatReset;
};

} // namespace kivra
