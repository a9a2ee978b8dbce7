/*
 * Drives three displays that GameController events open: the road of levels up to the next boss,
 * the wave counter and the animation for a collected weapon. The road is built in Init(), which
 * walks the levels and clones a node for each, and it fades out at the first hero input. The
 * animation keeps m_blockInput active while it shows and ignores further events until then.
 */
#include "game/level/widgets/Banners.h"

#include "engine/animation/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/core/GameUtils.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/InputController.h"

namespace kivra {
namespace {

constexpr float kBannerTime = 0.25f;
// Bounds the walk in Road(), which would not end by itself if the end matched no level.
constexpr int kMaxPasses = 1000;

/// Both ends included; after the last world it goes on in the first.
std::vector<MapInfo> Road(MapInfo begin, MapInfo end)
{
    const auto& worlds = ConfigLoader::worlds();
    const int count = static_cast<int>(worlds.size());
    std::vector<MapInfo> road;
    for (int walked = 0; walked < kMaxPasses * count; ++walked) {
        // With three worlds and a start in world 2, the second step gives (2 + 1) % 3 = 0.
        const int world = (begin.world + walked) % count;
        // Only the first world is entered midway; the later ones are walked from level 0.
        for (int level = walked == 0 ? begin.level : 0; level < std::ssize(worlds[world].levels); ++level) {
            // The place is added before it is compared, so the end is part of the road.
            if (road.emplace_back(MapInfo{world, level}) == end)
                return road;
        }
    }
    return road;
}

const std::string& PathOf(MapInfo place)
{
    return ConfigLoader::worlds().at(place.world).levels.at(place.level).levelPath;
}

} // namespace

REGISTER_COMPONENT(LevelProgressUI);
REGISTER_COMPONENT(MonsterWavesUI);
REGISTER_COMPONENT(PopupCollectSkillEffect);

void LevelProgressUI::Describe(Schema<LevelProgressUI>& schema)
{
    REQUIRED(m_content);
    REQUIRED(m_canvas);
    REQUIRED(m_bossAvatar);
    REQUIRED(m_spritesYellow);
    REQUIRED(m_spritesGreen);
}

void LevelProgressUI::OnCreate()
{
    Listen(GameController::showProgressLevelEvent, &LevelProgressUI::OnShow);
    for (Event<>* action :
         {&InputController::leftAction, &InputController::rightAction, &InputController::jumpAction,
          &InputController::fightAction, &InputController::propelSkillAction, &InputController::rollingSkillAction})
        Listen(*action, &LevelProgressUI::OnInput);
}

void LevelProgressUI::OnShow()
{
    // Switched on before Init(), which switches it off again when no boss lies ahead.
    m_content->SetActive(true);
    Init();
    DoEffect();
}

void LevelProgressUI::Init()
{
    const GameInfo& game = *MainModel::gameInfo;
    // The world number may exceed the configured worlds and wraps round: world 7 of 5 becomes 2.
    const MapInfo here{game.world % static_cast<int>(ConfigLoader::worlds().size()), game.level};
    const std::optional<MapInfo> boss = ConfigLoader::GetNextBossLevel(here.world, here.level);
    if (!boss)
        return m_content->SetActive(false);

    m_bossAvatar->picture = ConfigLoader::FindBossAvatar(ConfigLoader::GetBossName(PathOf(*boss)));
    bool reached = true;
    for (const MapInfo place : Road(ConfigLoader::GetBeginLevelProgress(here.world, here.level), *boss)) {
        AddNode(PathOf(place), reached, place == here);
        // Cleared only after the current node was added, so that node still counts as reached. On
        // a road of four levels with the hero on the second, the values are true, true, false,
        // false.
        reached = reached && place != here;
    }
    Layout::Rebuild(*m_content->Find("nodes"));
}

void LevelProgressUI::AddNode(const std::string& levelPath, bool reached, bool current)
{
    // A level that is both bonus and skin counts as bonus.
    const std::string kind = ConfigLoader::IsBonusLevel(levelPath)  ? "bonus"
                             : ConfigLoader::IsSkinLevel(levelPath) ? "skin"
                                                                    : "normal";
    const Ref<SceneObject> nodes = m_content->Find("nodes");
    // The template lies under the same parent as its copies, so the copy gets a name of its own
    // and is switched on.
    const Ref<SceneObject> node = Instantiate(nodes->Find("node-" + kind), nodes);
    node->SetName("node-" + levelPath);
    node->SetActive(true);
    const Ref<SceneObject> icon = node->Find("icon");
    icon->SetActive(reached);
    // Index 1 is the picture for normal levels and 0 the one for bonus and skin levels, so both
    // lists need two entries.
    icon->Get<Image>()->picture = (current ? m_spritesYellow : m_spritesGreen)[kind == "normal" ? 1 : 0];
}

void LevelProgressUI::DoEffect()
{
    // OnInput() fades this to 0, so it is put back before the banner grows from nothing to full
    // size.
    m_canvas->alpha = 1;
    m_content->SetLocalScale(0.0f);
    Tween::Scale(m_content, 1, kBannerTime);
}

void LevelProgressUI::OnInput()
{
    // The order matters: input that comes while the banner is hidden returns before it can set
    // m_stop. Once it is set, further taps start no second fade.
    if (!m_content->ActiveSelf() || std::exchange(m_stop, true))
        return;
    Tween::Fade(m_canvas, 0, kBannerTime).OnComplete([this] { m_content->SetActive(false); });
}

void MonsterWavesUI::Describe(Schema<MonsterWavesUI>& schema)
{
    REQUIRED(waveText);
    REQUIRED(frame);
}

void MonsterWavesUI::OnCreate()
{
    Listen(GameController::startWaveEvent, &MonsterWavesUI::OnStartWave);
}

void MonsterWavesUI::OnStartWave(bool inWave, int currentWave, int totalWave)
{
    frame->Object().SetActive(inWave);
    waveText->Object().SetActive(inWave);
    // Waves are counted from 0, so wave 0 of 3 reads "WAVE 1/3".
    waveText->SetText(fmt::format("WAVE {}/{}", currentWave + 1, totalWave));
}

void PopupCollectSkillEffect::Describe(Schema<PopupCollectSkillEffect>& schema)
{
    REQUIRED(m_spine);
    REQUIRED(m_blockInput);
    FIELD(m_audio);
}

void PopupCollectSkillEffect::OnCreate()
{
    Listen(GameController::showCollectWeaponEffectEvent, &PopupCollectSkillEffect::OnShow);
}

void PopupCollectSkillEffect::OnShow(const std::string& skin, const std::string& weapon)
{
    // A second event during the animation is dropped, not queued.
    if (m_showing)
        return;
    SetShowing(true);
    // Cleared first, so nothing of the previous look is left under the new mix.
    m_spine->SetEmpty();
    GameExtension::SetMixSkin(*m_spine, skin, weapon);
    SoundManager::PlaySound(m_audio);
    m_spine->Play("blue").OnComplete([this] { ShowComlete(); });
}

void PopupCollectSkillEffect::SetShowing(bool showing)
{
    // The flag, the input block and the figure change together here, so that input is not left
    // blocked without an animation.
    m_showing = showing;
    m_blockInput->SetActive(showing);
    m_spine->Object().SetActive(showing);
}

} // namespace kivra
