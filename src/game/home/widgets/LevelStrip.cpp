/*
 * Builds the home screen's row of level nodes, up to the next boss, once at start. Init finds the
 * player's frontier level and the boss after it, sets the boss picture, and lets AddNodes walk the
 * configured worlds between the two ends. AddNode then copies a template for each level and picks
 * its icon.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/core/config/ConfigLoader.h"

namespace kivra {

/// The row of levels from the last boss to the next one.
class levelProgressHoneScene final : public Component {
public:
    static void Describe(Schema<levelProgressHoneScene>& schema)
    {
        REQUIRED(m_content);
        REQUIRED(m_bossAvatar);
        FIELD(m_spritesYellow);
        FIELD(m_spritesGreen);
    }

private:
    static constexpr int kMaxPasses = 1000;

    void OnStart() override { Init(); }

    void Init()
    {
        Log::Info("Frontier: world {}, level {}", ConfigLoader::worldLevel(), ConfigLoader::mapLevel());
        const int worldCount = static_cast<int>(ConfigLoader::worlds().size());
        // The world number may run past the configured worlds and wraps round: with 5 worlds,
        // world 7 uses the levels of world 2.
        const MapInfo frontier{ConfigLoader::worldLevel() % worldCount, ConfigLoader::mapLevel()};
        const std::optional<MapInfo> boss = ConfigLoader::GetNextBossLevel(frontier.world, frontier.level);
        if (!boss)
            return m_content->SetActive(false);

        const std::string path = ConfigLoader::GetLevel(boss->world, boss->level, PlayMode::Normal).value().levelPath;
        m_bossAvatar->picture = ConfigLoader::FindBossAvatar(ConfigLoader::GetBossName(path));
        m_bossAvatar->SetNativeSize();
        AddNodes(ConfigLoader::GetBeginLevelProgress(frontier.world, frontier.level), frontier, *boss);
        // The layout is rebuilt last, so that it takes in the nodes just added.
        Layout::Rebuild(*m_content);
    }

    void AddNodes(MapInfo at, MapInfo frontier, MapInfo boss)
    {
        const std::vector<WorldLevelConfig>& worlds = ConfigLoader::worlds();
        const int worldCount = static_cast<int>(worlds.size());
        bool reached = true;
        // The walk goes from the last world back to the first, so a boss may lie in an earlier
        // world than the frontier. The bound ends it even if the boss is never met.
        for (int walked = 0; walked < kMaxPasses * worldCount; ++walked, at = {(at.world + 1) % worldCount, 0}) {
            for (; at.level < std::ssize(worlds[at.world].levels); ++at.level) {
                AddNode(worlds[at.world].levels[at.level].levelPath, reached, at == frontier);
                // This comes after AddNode, so the frontier still counts as reached. From level 3
                // with the frontier at 5 and the boss at 9, nodes 3 to 5 show an icon and 6 to 9
                // do not.
                reached = reached && at != frontier;
                if (at == boss)
                    return;
            }
        }
    }

    void AddNode(const std::string& path, bool reached, bool isFrontier)
    {
        const std::string_view kind = ConfigLoader::IsBonusLevel(path)  ? "node-bonus"
                                      : ConfigLoader::IsSkinLevel(path) ? "node-skin"
                                                                        : "node-normal";
        const Ref<SceneObject> nodes = m_content->Find("nodes");
        // The templates are found under the same parent that receives the copies, so "nodes" must
        // hold one for each of the three kinds.
        const Ref<SceneObject> node = Instantiate(nodes->Find(kind), nodes);
        node->SetName("node-" + path);
        node->SetActive(true);
        SceneObject& icon = *node->Find("icon");
        icon.SetActive(reached);
        icon.Get<Image>()->picture = (isFrontier ? m_spritesYellow : m_spritesGreen)[kind == "node-normal" ? 1 : 0];
    }

    Ref<SceneObject> m_content;
    Ref<Image> m_bossAvatar;
    // For bonus and skin levels, then for the others.
    std::array<PictureRef, 2> m_spritesYellow;
    std::array<PictureRef, 2> m_spritesGreen;
};

/// The experience that a map is worth. No rule reads it.
class MapConfig final : public Component {
public:
    static void Describe(Schema<MapConfig>& schema) { FIELD(experience); }

    int experience = 100;
};

REGISTER_COMPONENT(levelProgressHoneScene);
REGISTER_COMPONENT(MapConfig);

} // namespace kivra
