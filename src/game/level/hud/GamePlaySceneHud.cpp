/*
 * Keeps the counters, the boss bar and the music in step with the run. SetUpDisplay, called from
 * OnCreate, finds the parts, and InitUI then stores the level's point total and bosses, which the
 * later handlers calculate with. In a boss fight OnBossAppear slides the bar in and
 * OnUpdateBossHealth drains it. At zero the bar slides out again, and a level with a boss picture
 * also plays a jingle before the normal music returns.
 */
#include "game/level/hud/GamePlayScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"
#include "game/level/boosts/BuffIconManager.h"
#include "game/level/cutscenes/CutsceneBoss.h"

namespace kivra {

namespace {

constexpr int kStarSlots = 3;
constexpr float kStarScale = 1.5f;
constexpr float kCountTime = 0.5f;
constexpr float kBossBarTime = 0.5f;
constexpr float kBossBarHiddenY = 200;
constexpr float kJingleTime = 4.5f;
constexpr float kBossCardTime = 3.1f; // real seconds

Ref<SceneObject> PlayMusic(const Sound& clip, bool loop = true)
{
    return SoundManager::PlaySound(clip, loop, true);
}

Tween SlideTo(Ref<UiRect> rect, float y)
{
    const Vec2 to(rect->AnchoredPosition().x, y);
    return Tween::To(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, kBossBarTime);
}

} // namespace

void GamePlayScene::SetUpDisplay()
{
    m_liveNormalPanel->SetActive(false);
    m_liveKivraPanel->SetActive(true);
    m_avatar = m_liveKivraPanel->Find("avatar")->Get<Image>();
    m_pointObject = m_liveKivraPanel->Find("points");
    m_textHeart = m_liveKivraPanel->Find("heart-display/lb-heart-value")->Get<Label>();
    m_levelCoinText->SetText(m_currentCoinDisplay);
    UpdateDefaultStarSprites();
    // The key display is refreshed only when the effect's animation has completed.
    Listen(m_effectKey->completed, &GamePlayScene::ActiveKey);
}

void GamePlayScene::InitUI(int maxPoint)
{
    const GameInfo& game = *MainModel::gameInfo;
    // Stays null outside Boss mode, and the level's own music is played then.
    const BossConfig* boss = game.playMode == PlayMode::Boss ? ConfigLoader::GetBossLevel(game.level) : nullptr;
    if (boss)
        backgroundSound = PlayMusic(boss->defaultMusic);
    else
        PlayLevelMusic();

    // The level must exist in the configuration for this world and mode; there is no fallback for
    // an empty result.
    const std::string path = ConfigLoader::GetLevel(game.world, game.level, game.playMode).value().levelPath;
    // The level path decides this, not the play mode, so the boss list is not tied to Boss mode.
    m_isBossLevel = ConfigLoader::IsBossLevel(path);
    if (m_isBossLevel) {
        m_bossTarget->picture = ConfigLoader::FindBossAvatar(ConfigLoader::GetBossName(path));
        for (const auto& hittable : World::FindAll<KVObjectInteractive>())
            if (hittable->IsBoss())
                m_bosses.push_back({hittable, TruncateToInt(hittable->maxHP)});
    }
    // StarSlot counts from this total, so it has to be set before points are reported.
    m_maxPoint = maxPoint;
    m_bossPoint->SetValue(1);
    m_keyTarget->SetActive(false);
    m_effectKey->Object().SetActive(false);
    m_textKey->Object().SetActive(false);
    OnChangeSkin(MainModel::CurrentSkin());
}

void GamePlayScene::UpdateDefaultStarSprites()
{
    for (const Ref<Image>& slot : m_pointObject->Find("points")->GetAllInChildren<Image>()) {
        slot->picture = m_spriteStars[1];
        slot->SetNativeSize();
        slot->Object().SetLocalScale(kStarScale);
    }
}

/// The slot of the star that was collected last; empty when it has none.
Ref<Image> GamePlayScene::StarSlot(int remainPoint) const
{
    // With 3 points in total, 2 remaining gives slot 0 and 0 remaining gives slot 2. With all 3
    // remaining the index is -1, so there is no slot.
    const int index = m_maxPoint - remainPoint - 1;
    return index >= 0 && index < kStarSlots ? m_pointObject->Find("points")->Child(index).Get<Image>() : nullptr;
}

void GamePlayScene::UpdatePointProgres(int remainPoint)
{
    // Lights one slot per call and leaves the others alone, so the stars collected earlier stay
    // lit.
    if (const Ref<Image> slot = StarSlot(remainPoint))
        slot->picture = m_spriteStars[0];
}

void GamePlayScene::OnUpdateHealth(int point)
{
    // With 2 points, children 0 and 1 keep their colour and those from 2 on turn grey.
    for (int i = 0; i < m_progresHp->ChildCount(); ++i)
        m_progresHp->Child(i).Get<Image>()->grey = i >= point;
}

void GamePlayScene::OnUpdateLevelCoin()
{
    const int payout = MainModel::gameInfo->levelCoin * GameInfo::kCoinValue;
    // Two running counts would overwrite each other's text. The new one starts from
    // m_currentCoinDisplay, which follows the number on screen, so the count goes on without a
    // jump.
    m_coinTextTween.Kill();
    m_coinTextTween = Tween::Value(*this, m_currentCoinDisplay, payout, kCountTime, [this](int coins) {
        m_currentCoinDisplay = coins;
        m_levelCoinText->SetText(coins);
    });
}

void GamePlayScene::OnChangeSkin(const std::string& skin)
{
    m_avatar->picture = ConfigLoader::config->GetPlayerAvatar(skin);
    m_avatar->SetNativeSize();
}

void GamePlayScene::ActiveKey()
{
    m_effectKey->Object().SetActive(false);
    m_keyTarget->SetActive(m_keyQuantity > 0);
    m_textKey->Object().SetActive(m_keyQuantity > 1);
    m_textKey->SetText(fmt::format("X{}", m_keyQuantity));
}

void GamePlayScene::OnBossAppear()
{
    const GameInfo& game = *MainModel::gameInfo;
    m_buffIconManager->Parent()->SetActive(false);
    PlayMusic(ConfigLoader::GetBossMusicByMode(game.world, game.level, m_musicBoss, game.playMode));
    const Ref<UiRect> bar = m_bossPoint->Get<UiRect>();
    // The bar is put at its hidden height first so that the slide starts from there.
    bar->SetAnchoredPosition({0, kBossBarHiddenY});
    SlideTo(bar, 0);
}

void GamePlayScene::OnUpdateBossHealth()
{
    int current = 0;
    int total = 0;
    for (Boss& boss : m_bosses) {
        // A boss that is gone adds nothing to the current health, but its remembered maximum still
        // counts. With two bosses of 100, one gone and the other at 50, the bar shows 50 / 200 =
        // 0.25.
        if (boss.hittable) {
            current += TruncateToInt(boss.hittable->currentHP());
            boss.maxHp = TruncateToInt(boss.hittable->maxHP);
        }
        total += boss.maxHp;
    }
    // Without bosses the total is zero, and the division below must not be reached.
    if (total <= 0)
        return;

    const bool beaten = current <= 0;
    const float share = static_cast<float>(current) / static_cast<float>(total);
    // Unscaled, so the bar still moves when the game's time is slowed or stopped.
    const Tween change = Tween::To(m_bossPoint, &Slider::Value, &Slider::SetValue, share, kBossBarTime).Unscaled();
    // The bar leaves only after it has visibly drained.
    if (beaten)
        change.OnComplete(Guard(&GamePlayScene::SlideBossBarAway));
    if (beaten && m_bossTarget->picture) {
        m_musicBossObj = PlayMusic(m_musicWinBoss, false);
        Run(DelayPlayNormalMusic());
    }
}

void GamePlayScene::OnBossDead()
{
    // The icons return only once a level result exists, and not in Boss mode.
    if (MainModel::levelResult && MainModel::levelResult->playMode != PlayMode::Boss)
        m_buffIconManager->Parent()->SetActive(true);
}

void GamePlayScene::SlideBossBarAway()
{
    SlideTo(m_bossPoint->Get<UiRect>(), kBossBarHiddenY).Delay(kBossBarTime);
}

void GamePlayScene::PlayLevelMusic()
{
    // The chosen clip is stored back in the member, so DelayPlayNormalMusic later plays the same
    // one.
    m_musicNormal = ConfigLoader::GetBackgroundMusic(MainModel::gameInfo->world, m_musicNormal);
    backgroundSound = PlayMusic(m_musicNormal);
}

Routine GamePlayScene::DelayPlayNormalMusic()
{
    co_await Seconds(kJingleTime);
    PlayMusic(m_musicNormal);
}

void GamePlayScene::OnRolling(bool value)
{
    if (MainModel::gameInfo->playMode == PlayMode::Boss)
        return;
    // The old loop has to go first, or it would play on under the new one.
    if (backgroundSound)
        backgroundSound->Destroy();
    if (value)
        backgroundSound = PlayMusic(m_rollingSound);
    else
        PlayLevelMusic();
}

void GamePlayScene::OnDisplayCutsceneBoss(CutsceneBossType type)
{
    m_cutsceneBoss->CreateBossSpine(type);
    Run(ICutsceneBoss());
}

Routine GamePlayScene::ICutsceneBoss()
{
    m_cutsceneBoss->Object().SetActive(true);
    Clock::SetTimeScale(1);
    // Counted in real time, so the card also goes away if the game is paused meanwhile.
    co_await RealSeconds(kBossCardTime);
    // The player may have paused in the meantime.
    if (!MainModel::paused)
        Clock::SetTimeScale(1);
    m_cutsceneBoss->Object().SetActive(false);
}

} // namespace kivra
