#pragma once

#include "engine/scene/Schema.h"
#include "game/core/Kinds.h"

namespace kivra {

class Picture;
class SoundClip;
class Weapon;

/// A level; its asset key is "level-" and its path.
struct LevelConfig {
    static void Describe(Schema<LevelConfig>& schema);

    std::string levelName;
    std::string levelPath;
};

/// A world's music.
struct MusicByWorld {
    static void Describe(Schema<MusicByWorld>& schema);

    std::shared_ptr<SoundClip> ingameMusic;
    std::shared_ptr<SoundClip> homeMusic;
    std::shared_ptr<SoundClip> bossFightMusic;
};

/// A world and its levels, in play order.
struct WorldLevelConfig {
    static void Describe(Schema<WorldLevelConfig>& schema);

    std::string worldName;
    std::shared_ptr<Picture> background;
    MusicByWorld musics;
    std::vector<LevelConfig> levels;
};

/// The parallax background template of a theme.
struct BackgroundSource {
    static void Describe(Schema<BackgroundSource>& schema);

    Season season = {};
    Ref<SceneObject> background;
};

/// What a skin adds to the hero.
struct Stats {
    static void Describe(Schema<Stats>& schema);

    int atk = 0;
    int hp = 0;
    int def = 0;
};

/// A look of the hero.
struct SkinConfig {
    static void Describe(Schema<SkinConfig>& schema);

    std::string skin;
    std::string nameDisplay;
    std::vector<std::shared_ptr<SoundClip>> fightVoices;
    int shardsToUnlock = 0;
    SkinShardType shardType = {};
    Stats stats;
};

/// A weapon that the hero can own or try.
struct WeaponConfig {
    static void Describe(Schema<WeaponConfig>& schema);

    WeaponName weaponName = {};
    std::string nameDisplay;
    Ref<Weapon> weapon; // on its template
    std::string weaponSkinName;
    std::shared_ptr<Picture> avatar;
    int shardsToUnlock = 0;
    WeaponShardType shardType = {};
};

/// A level of the boss collection.
struct BossConfig {
    static void Describe(Schema<BossConfig>& schema);

    std::string bossName;
    std::string levelPath;
    std::shared_ptr<SoundClip> defaultMusic;
    std::shared_ptr<SoundClip> bossMusic;
};

/// The main configuration. Lookups take the first match and give null when there is none, unless they say otherwise.
class GameConfigObject final : public Asset {
public:
    using Pictures = std::vector<std::shared_ptr<Picture>>;

    static void Describe(Schema<GameConfigObject>& schema);

    const SkinConfig* GetSkin(std::string_view skin) const;
    const WeaponConfig* GetWeapon(std::string_view weaponSkinName) const;
    // These four fall back to the first weapon.
    const WeaponConfig* GetWeapon(WeaponName weaponName) const;
    const WeaponConfig* GetWeaponBySkinName(std::string_view skinName) const;
    Ref<Weapon> GetWeaponByIndex(int weaponIndex) const;
    int GetWeaponIndex(WeaponName weaponName) const;
    /// The picture named "avatar-" and the skin.
    std::shared_ptr<Picture> GetPlayerAvatar(const std::string& skinName) const;
    /// The picture named like the boss.
    std::shared_ptr<Picture> GetBossAvatar(std::string_view bossName) const;
    Ref<SceneObject> GetBackground(Season season) const;
    void UpdatePlayerAvatars(Pictures avatars) { m_playerAvatars = std::move(avatars); }
    void UpdateBossAvatars(Pictures avatars) { bossAvatars = std::move(avatars); }

    std::vector<WorldLevelConfig> worlds;
    Pictures m_playerAvatars;
    Pictures bossAvatars;
    std::vector<BackgroundSource> m_backgrounds;
    std::vector<SkinConfig> m_skins;
    std::vector<WeaponConfig> m_weapons;
    std::vector<BossConfig> bossLevels;
};

} // namespace kivra
