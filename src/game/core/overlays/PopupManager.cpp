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

/// Asked for on a root that has been destroyed since.
bool LeftBehind(const Ref<SceneObject>& root)
{
    return !root && root != Ref<SceneObject>();
}

} // namespace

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

void PopupManager::OnFrame()
{
    ForgetLeftBehind();
    const auto destroyed = std::ranges::find_if(m_popups, [](const auto& entry) { return !entry.second; });
    if (destroyed != m_popups.end())
        OnClosePopup(destroyed->first);
}

void PopupManager::OnOpenPopup(PopupType type, bool playAnim)
{
    const Ref<SceneObject> root = CurrentRoot();
    if (!OpensAtOnce(type) && !m_prev.empty())
        m_queue.push_back({type, root});
    else if (std::ranges::find(m_prev, type) == m_prev.end())
        OpenPopup(type, playAnim, root);
}

bool PopupManager::OpenPopup(PopupType type, bool playAnim, const Ref<SceneObject>& root)
{
    m_mask->color = kWhite;
    GameController::DisableInGameNativeAd(true);
    const auto kind = std::ranges::find(Kinds(), type, &Kind::type);
    if (kind == Kinds().end() || !(this->*kind->key))
        return false;
    SetBackdrop(kind->backdrop);
    Run(IOpen(this->*kind->key, type, playAnim, root));
    return true;
}

void PopupManager::SetBackdrop(Backdrop backdrop)
{
    const bool off = backdrop == Backdrop::OffInLevel && MainModel::currentSceneType == SceneType::Game;
    if (off || backdrop == Backdrop::Dim || backdrop == Backdrop::World)
        m_mask->Object().SetActive(!off);
    if (off || backdrop == Backdrop::Dim)
        m_mask->color = kDim;
}

Routine PopupManager::IOpen(AssetKey go, PopupType type, bool playAnim, Ref<SceneObject> root)
{
    m_prev.push_back(type);
    m_roots[type] = root;
    co_await Assets::Load(go.key);
    if (LeftBehind(root))
        co_return;
    const Ref<SceneObject> source = Assets::Template(go.key);
    if (!source) {
        Log::Error("The popup {} could not be loaded", go.key);
        Finish(type);
        co_return;
    }
    const Ref<SceneObject> popup = Instantiate(source, Object());
    m_popups[type] = popup;
    if (const Ref<SceneObject> panel = AnimatedPanel(popup, type)) {
        panel->SetLocalScale(0);
        Tween::Scale(panel, 1, playAnim ? kPanelTime : 0).Ease(Ease::OutBack).Unscaled();
    }
}

void PopupManager::OnClosePopup(PopupType type)
{
    const auto record = m_popups.extract(type);
    if (!record)
        return;
    m_roots.erase(type);
    GameController::DisableInGameNativeAd(type == PopupType::GetMoreItem);
    Run(IClose(record.mapped(), type));
}

Routine PopupManager::IClose(Ref<SceneObject> popup, PopupType type)
{
    if (const Ref<SceneObject> panel = AnimatedPanel(popup, type)) {
        Tween::KillAll(panel);
        panel->SetLocalScale(1);
        co_await Tween::Scale(panel, 0, kPanelTime).Ease(Ease::InBack).Unscaled().Finished();
    }
    if (popup)
        popup->Destroy();
    Finish(type);
}

void PopupManager::Finish(PopupType type)
{
    std::erase(m_prev, type);
    m_roots.erase(type);
    if (!m_prev.empty() || OpenNext())
        return;
    m_mask->Object().SetActive(false);
    MainController::FinishPopup(type);
}

bool PopupManager::OpenNext()
{
    while (!m_queue.empty()) {
        const PopupData next = m_queue.front();
        m_queue.erase(m_queue.begin());
        if (!LeftBehind(next.root) && OpenPopup(next.pType, true, next.root))
            return true;
    }
    return false;
}

void PopupManager::ForgetLeftBehind()
{
    std::erase_if(m_queue, [](const PopupData& data) { return LeftBehind(data.root); });
    bool forgot = false;
    for (auto entry = m_roots.begin(); entry != m_roots.end();) {
        if (!LeftBehind(entry->second)) {
            ++entry;
            continue;
        }
        const PopupType type = entry->first;
        entry = m_roots.erase(entry);
        // Destroying the popup ends what it started, such as a pause's freeze.
        if (const auto record = m_popups.extract(type); record && record.mapped())
            record.mapped()->Destroy();
        std::erase(m_prev, type);
        forgot = true;
    }
    if (forgot && m_prev.empty() && !OpenNext())
        m_mask->Object().SetActive(false);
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
    if (m_cheatCounter != 1)
        return;
    m_cheatCounter = -1;
    m_cheatReset.Stop();
    if (m_cheat)
        m_cheat->SetActive(true);
}

void PopupManager::AdvanceCheat(int step)
{
    if (m_cheatCounter != step - 1)
        return;
    m_cheatCounter = step;
    m_cheatReset.Stop();
    m_cheatReset = After(kCheatPatience, [this] { m_cheatCounter = -1; });
}

} // namespace kivra
