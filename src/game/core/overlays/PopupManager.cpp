/*
 * Turns open and close events into popup objects under this component, with one shared mask behind
 * them. A request either waits in m_queue or gets a record in m_prev, which goes from Loading to
 * Open to Closing while routines load the template, scale the panel and destroy the object. Each
 * finished closing leads through Finish to Settle, which opens the next in line or clears the
 * mask. Routines hold a record's id across their waits, because the lists can change meanwhile. A
 * check each frame clears popups whose root has gone or whose object was destroyed from outside.
 */
#include "game/core/overlays/PopupManager.h"

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/core/boot/GameSceneManager.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"

namespace kivra {

REGISTER_COMPONENT(PopupManager);

namespace {

constexpr float kPanelTime = 0.25f;
constexpr Color kDim = kBlack.WithAlpha(0.8f);
constexpr float kCheatPatience = 1;

// These kinds skip the line and may lie over an open popup; the rest wait while m_prev holds
// anything, even one that is still loading or closing.
bool OpensAtOnce(PopupType type)
{
    using enum PopupType;
    return type == WatchAds || type == GetMoreItem || type == ResetItem || type == ConfirmResetItem;
}

/// Empty for a popup that does not pop in and out.
Ref<SceneObject> AnimatedPanel(const Ref<SceneObject>& popup, PopupType type)
{
    return popup && type != PopupType::Evolve && type != PopupType::Bag ? popup->Find("panel") : nullptr;
}

/// The root on screen, which a popup asked for now belongs to; empty between roots.
Ref<SceneObject> CurrentRoot()
{
    const Ref<GameSceneManager> scenes = World::Find<GameSceneManager>();
    return scenes ? scenes->CurrentRoot() : nullptr;
}

} // namespace

// The single table that ties a kind to its asset key and backdrop. Describe registers the key
// fields from it and OpenPopup looks kinds up in it, so a kind without a row cannot open. The
// array is static, which keeps the returned span valid.
std::span<const PopupManager::Kind> PopupManager::Kinds()
{
    using enum PopupType;
    using enum Backdrop;
    static constexpr Kind kKinds[] = {
        {DailyReward, "m_dailyReward", &PopupManager::m_dailyReward, Dim},
        {LuckySpin, "m_luckySpin", &PopupManager::m_luckySpin, AsIs},
        {UnlockSkin, "m_unlockSkin", &PopupManager::m_unlockSkin, AsIs},
        {WatchAds, "m_watchAds", &PopupManager::m_watchAds, Dim},
        {Shop, "m_shop", &PopupManager::m_shop, Dim},
        {BoostItems, "m_boostItems", &PopupManager::m_boostItems, AsIs},
        {Pause, "m_pause", &PopupManager::m_pause, Dim},
        {ReviveRedBlue, "m_reviveRedBlue", &PopupManager::m_reviveRedBlue, AsIs},
        {ReviveKivra, "m_reviveKivra", &PopupManager::m_reviveKivra, Dim},
        {Update, "m_update", &PopupManager::m_update, AsIs},
        {HeartStore, "m_shopHeart", &PopupManager::m_shopHeart, Dim},
        {ShopIngame, "m_shopIngame", &PopupManager::m_shopIngame, Dim},
        {BossCollection, "m_bossCollection", &PopupManager::m_bossCollection, Dim},
        {SkinSelection, "m_skinComboSelection", &PopupManager::m_skinComboSelection, AsIs},
        {Evolve, "m_evolve", &PopupManager::m_evolve, Dim},
        {Bag, "m_bag", &PopupManager::m_bag, AsIs},
        {WorldLevel, "m_worldLevel", &PopupManager::m_worldLevel, World},
        {NpcShopSaler, "m_NPCShopSaler", &PopupManager::m_NPCShopSaler, AsIs},
        {GetMoreItem, "m_getMoreItem", &PopupManager::m_getMoreItem, Dim},
        {ResetItem, "m_resetItem", &PopupManager::m_resetItem, OffInLevel},
        {ConfirmResetItem, "m_confirmResetitem", &PopupManager::m_confirmResetitem, OffInLevel},
        {BossCollectionReward, "m_boss_collection_reward", &PopupManager::m_boss_collection_reward, AsIs},
    };
    return kKinds;
}

void PopupManager::Describe(Schema<PopupManager>& schema)
{
    REQUIRED(m_mask);
    for (const Kind& kind : Kinds())
        schema.Field(kind.field, kind.key);
    FIELD(m_cheat);
    FIELD(m_cheatButtons);
    MESSAGE(CheatLeftOnclick);
    MESSAGE(CheatCenterOnclick);
    MESSAGE(CheatRightOnclick);
}

void PopupManager::OnCreate()
{
    Listen(MainController::openPopupEvent, &PopupManager::OnOpenPopup);
    Listen(MainController::closePopupEvent, &PopupManager::OnClosePopup);
    Listen(MainController::worldChangeEvent, &PopupManager::OnWorldChange);
    Listen(MainController::openSceneEvent, &PopupManager::OnOpenScene);
}

std::vector<PopupType> PopupManager::OpenKinds() const
{
    std::vector<PopupType> kinds;
    for (const Opened& popup : m_prev)
        kinds.push_back(popup.pType);
    return kinds;
}

bool PopupManager::Holds(PopupType type) const
{
    // Takes the base type, so the same test serves the waiting requests and the Opened records
    // derived from it.
    const auto ofKind = [type](const PopupData& popup) { return popup.pType == type; };
    return std::ranges::any_of(m_queue, ofKind) || std::ranges::any_of(m_prev, ofKind);
}

Ref<SceneObject> PopupManager::Instance(PopupType type) const
{
    const auto popup = std::ranges::find_if(m_prev, [type](const Opened& p) { return p.pType == type && p.object; });
    return popup != m_prev.end() ? popup->object : nullptr;
}

void PopupManager::OnFrame()
{
    // Comes first so that popups left behind by their root are dropped without a report, rather
    // than being taken below for ones that were destroyed on their own.
    ForgetLeftBehind();
    const auto destroyed =
        std::ranges::find_if(m_prev, [](const Opened& popup) { return popup.state == State::Open && !popup.object; });
    // With no object left there is no panel to shrink, so this closing goes straight to Finish and
    // the line moves on.
    if (destroyed != m_prev.end())
        Close(*destroyed);
}

// With Shop open, a request for DailyReward is queued, one for WatchAds opens above it, and a
// second WatchAds is ignored while the first is in m_prev. The queue itself is not checked for
// duplicates, and a queued popup later opens with its animation whatever playAnim was.
void PopupManager::OnOpenPopup(PopupType type, bool playAnim)
{
    const Ref<SceneObject> root = CurrentRoot();
    if (!OpensAtOnce(type) && !m_prev.empty())
        m_queue.push_back({.pType = type, .root = root});
    else if (std::ranges::find(m_prev, type, &Opened::pType) == m_prev.end())
        OpenPopup(type, playAnim, root);
}

bool PopupManager::OpenPopup(PopupType type, bool playAnim, const Ref<SceneObject>& root)
{
    // Undoes the tint of an earlier popup, since SetBackdrop sets a colour only where it dims.
    m_mask->color = kWhite;
    GameController::DisableInGameNativeAd(true);
    const auto kind = std::ranges::find(Kinds(), type, &Kind::type);
    if (kind == Kinds().end() || !(this->*kind->key))
        return false;
    SetBackdrop(kind->backdrop);
    // The fresh id tells this opening from an earlier one of the same kind, whose routine may
    // still be waiting on its load.
    m_prev.push_back({{.pType = type, .root = root}, ++m_lastId});
    Run(IOpen(this->*kind->key, m_lastId, playAnim));
    return true;
}

// AsIs leaves the mask shown or hidden as it was, and so does OffInLevel outside a level. In a
// level OffInLevel hides it; World shows it untinted with the picture set by OnWorldChange, and
// Dim shows it darkened.
void PopupManager::SetBackdrop(Backdrop backdrop)
{
    const bool off = backdrop == Backdrop::OffInLevel && MainModel::currentSceneType == SceneType::Game;
    if (off || backdrop == Backdrop::Dim || backdrop == Backdrop::World)
        m_mask->Object().SetActive(!off);
    if (off || backdrop == Backdrop::Dim)
        m_mask->color = kDim;
}

Routine PopupManager::IOpen(AssetKey go, int id, bool playAnim)
{
    co_await Assets::Load(go.key);
    // Gone if its root went meanwhile.
    const Opened* loaded = Find(id);
    if (!loaded)
        co_return;
    const PopupType type = loaded->pType;
    const Ref<SceneObject> source = Assets::Template(go.key);
    if (!source) {
        Log::Error("The popup {} could not be loaded", go.key);
        // A failed load ends like a closed popup, so its record does not block the queue.
        Finish(id, type);
        co_return;
    }
    const Ref<SceneObject> object = Instantiate(source, Object());
    // Looked up again because instantiating may have changed m_prev, and a pointer into a vector
    // does not survive that.
    Opened* popup = Find(id);
    if (!popup) {
        // Its root went while it woke, and nobody else knows of this object.
        if (object)
            object->Destroy();
        co_return;
    }
    popup->object = object;
    popup->state = State::Open;
    if (const Ref<SceneObject> panel = AnimatedPanel(object, type)) {
        panel->SetLocalScale(0);
        // Without animation the tween has zero length and still ends at full scale.
        Tween::Scale(panel, 1, playAnim ? kPanelTime : 0).Ease(Ease::OutBack).Unscaled();
    }
}

// Matches only an Open record: a close request during loading, or a second one during closing,
// does nothing.
void PopupManager::OnClosePopup(PopupType type)
{
    const auto open =
        std::ranges::find_if(m_prev, [type](const Opened& p) { return p.pType == type && p.state == State::Open; });
    if (open != m_prev.end())
        Close(*open);
}

void PopupManager::Close(Opened& popup)
{
    popup.state = State::Closing;
    const Opened closing = popup;
    // The ad's toggle comes first: a closing that finishes at once may open the next popup, which hides the ad again.
    GameController::DisableInGameNativeAd(closing.pType == PopupType::GetMoreItem);
    Run(IClose(closing.object, closing.pType, closing.id));
}

Routine PopupManager::IClose(Ref<SceneObject> object, PopupType type, int id)
{
    if (const Ref<SceneObject> panel = AnimatedPanel(object, type)) {
        // The opening tween may still be running and would pull against the shrinking; the panel
        // then shrinks from full size wherever that tween had got to.
        Tween::KillAll(panel);
        panel->SetLocalScale(1);
        co_await Tween::Scale(panel, 0, kPanelTime).Ease(Ease::InBack).Unscaled().Finished();
    }
    if (object)
        object->Destroy();
    Finish(id, type);
}

void PopupManager::Finish(int id, PopupType type)
{
    std::erase_if(m_prev, [id](const Opened& popup) { return popup.id == id; });
    // Must precede Settle, or the queue could open a popup whose root has already gone.
    DropLeftBehind();
    Settle(type);
}

// Listeners of FinishPopup hear only the kind that closed last, after the whole line is used up:
// if Shop closes while DailyReward waits and can open, nothing is reported for Shop.
void PopupManager::Settle(std::optional<PopupType> finished)
{
    if (!m_prev.empty() || OpenNext())
        return;
    m_mask->Object().SetActive(false);
    if (finished)
        MainController::FinishPopup(*finished);
}

bool PopupManager::OpenNext()
{
    while (!m_queue.empty()) {
        const PopupData next = m_queue.front();
        // Taken out before it opens, so a kind that cannot open is discarded and the loop ends.
        m_queue.erase(m_queue.begin());
        if (OpenPopup(next.pType, true, next.root))
            return true;
    }
    return false;
}

void PopupManager::ForgetLeftBehind()
{
    if (DropLeftBehind())
        Settle(std::nullopt);
}

// Removing only waiting requests returns false, as nothing on screen changed and there is nothing
// to settle.
bool PopupManager::DropLeftBehind()
{
    // One asked for between roots belongs to none, so its root never goes.
    const auto leftBehind = [](const PopupData& popup) { return popup.root.Gone(); };
    std::erase_if(m_queue, leftBehind);
    const auto kept = [&](const Opened& popup) { return popup.state == State::Closing || !leftBehind(popup); };
    // The stable form keeps the survivors in opening order, which OpenKinds promises.
    const auto left = std::ranges::stable_partition(m_prev, kept);
    // Copied and erased before anything is destroyed, so code that runs on destruction finds the
    // lists already consistent.
    const std::vector<Opened> dropped(left.begin(), left.end());
    m_prev.erase(left.begin(), left.end());
    // Destroying the popup ends what it started, such as a pause's freeze.
    for (const Opened& popup : dropped)
        if (popup.object)
            popup.object->Destroy();
    return !dropped.empty();
}

// The pointer holds only until m_prev next changes; use it at once and look it up again after a
// wait.
PopupManager::Opened* PopupManager::Find(int id)
{
    const auto popup = std::ranges::find(m_prev, id, &Opened::id);
    return popup != m_prev.end() ? &*popup : nullptr;
}

void PopupManager::OnWorldChange()
{
    m_mask->picture = ConfigLoader::currentWorld().background;
}

void PopupManager::OnOpenScene(SceneType sceneType)
{
    for (const Ref<SceneObject>& button : m_cheatButtons)
        button->SetActive(sceneType == SceneType::Home);
}

void PopupManager::CheatLeftOnclick()
{
    AdvanceCheat(0);
}

void PopupManager::CheatCenterOnclick()
{
    AdvanceCheat(1);
}

void PopupManager::CheatRightOnclick()
{
    // Counts only directly after the centre button, when the counter stands at 1; otherwise the
    // press is ignored and the sequence stays where it is.
    if (m_cheatCounter != 1)
        return;
    m_cheatCounter = -1;
    m_cheatReset.Stop();
    if (m_cheat)
        m_cheat->SetActive(true);
}

// Moves on only from the step just before: left takes -1 to 0, centre 0 to 1. Each accepted press
// allows one more second before the sequence falls back to -1, while a press out of order neither
// advances it nor extends the time.
void PopupManager::AdvanceCheat(int step)
{
    if (m_cheatCounter != step - 1)
        return;
    m_cheatCounter = step;
    m_cheatReset.Stop();
    m_cheatReset = After(kCheatPatience, [this] { m_cheatCounter = -1; });
}

} // namespace kivra
