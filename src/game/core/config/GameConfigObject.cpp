/*
 * Describes the main configuration's records to the schema and finds entries in the loaded lists.
 * Lookups scan from the front, through `FindFirst` or a loop of their own, and the record pointers
 * they return point into this object's vectors, so they hold only while those vectors are
 * unchanged. Weapon lookups by enum name go through `GetWeaponIndex`, which supplies the fallback
 * to the first record.
 */
#include "game/core/config/GameConfigObject.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Picture.h"
#include "game/core/config/FindFirst.h"
#include "game/hero/weapons/Weapon.h"

namespace kivra {

namespace {

/// A picture's name is the last word of its key.
PictureRef FindPicture(const GameConfigObject::Pictures& pictures, std::string_view name)
{
    // Empty entries are skipped. The key "ui/heroes#avatar-ninja" is compared as "avatar-ninja"; a
    // key with neither separator is compared whole, because npos + 1 wraps to 0.
    for (const PictureRef& picture : pictures)
        if (picture && picture->Key().substr(picture->Key().find_last_of("/#") + 1) == name)
            return picture;
    return nullptr;
}

} // namespace

REGISTER_ASSET(GameConfigObject);

void LevelConfig::Describe(Schema<LevelConfig>& schema)
{
    FIELD(levelName);
    REQUIRED(levelPath);
}

void MusicByWorld::Describe(Schema<MusicByWorld>& schema)
{
    FIELD(ingameMusic);
    FIELD(homeMusic);
    FIELD(bossFightMusic);
}

void WorldLevelConfig::Describe(Schema<WorldLevelConfig>& schema)
{
    FIELD(worldName);
    FIELD(background);
    FIELD(musics);
    REQUIRED(levels);
}

void BackgroundSource::Describe(Schema<BackgroundSource>& schema)
{
    FIELD(season);
    FIELD(background);
}

void Stats::Describe(Schema<Stats>& schema)
{
    FIELD(atk);
    FIELD(hp);
    FIELD(def);
}

void SkinConfig::Describe(Schema<SkinConfig>& schema)
{
    REQUIRED(skin);
    FIELD(nameDisplay);
    FIELD(fightVoices);
    FIELD(shardsToUnlock);
    FIELD(shardType);
    FIELD(stats);
}

void WeaponConfig::Describe(Schema<WeaponConfig>& schema)
{
    FIELD(weaponName);
    FIELD(nameDisplay);
    FIELD(weapon);
    REQUIRED(weaponSkinName);
    FIELD(avatar);
    FIELD(shardsToUnlock);
    FIELD(shardType);
}

void BossConfig::Describe(Schema<BossConfig>& schema)
{
    FIELD(bossName);
    REQUIRED(levelPath);
    FIELD(defaultMusic);
    FIELD(bossMusic);
}

void GameConfigObject::Describe(Schema<GameConfigObject>& schema)
{
    REQUIRED(worlds);
    FIELD(m_playerAvatars);
    FIELD(bossAvatars);
    FIELD(m_backgrounds);
    FIELD(m_skins);
    REQUIRED(m_weapons);
    FIELD(bossLevels);
}

const SkinConfig* GameConfigObject::GetSkin(std::string_view skin) const
{
    return FindFirst(m_skins, &SkinConfig::skin, skin);
}

const WeaponConfig* GameConfigObject::GetWeapon(std::string_view weaponSkinName) const
{
    return FindFirst(m_weapons, &WeaponConfig::weaponSkinName, weaponSkinName);
}

const WeaponConfig* GameConfigObject::GetWeapon(WeaponName weaponName) const
{
    // `GetWeaponIndex` gives 0 even for an empty list, so emptiness must be tested before
    // indexing.
    return m_weapons.empty() ? nullptr : &m_weapons[GetWeaponIndex(weaponName)];
}

// Matches the skin set on the weapon itself, not the record's `weaponSkinName`, so records without
// a weapon cannot match.
const WeaponConfig* GameConfigObject::GetWeaponBySkinName(std::string_view skinName) const
{
    for (const WeaponConfig& entry : m_weapons)
        if (entry.weapon && entry.weapon->skin == skinName)
            return &entry;
    return m_weapons.empty() ? nullptr : &m_weapons.front();
}

// An index outside the list becomes 0. At least one weapon must be configured, since `at(0)`
// throws on an empty list.
Ref<Weapon> GameConfigObject::GetWeaponByIndex(int weaponIndex) const
{
    return m_weapons.at(weaponIndex >= 0 && weaponIndex < std::ssize(m_weapons) ? weaponIndex : 0).weapon;
}

// Subtracting the start of the vector turns the found pointer into a position: the third record
// gives 2. A result of 0 means the first weapon or no match.
int GameConfigObject::GetWeaponIndex(WeaponName weaponName) const
{
    const WeaponConfig* entry = FindFirst(m_weapons, &WeaponConfig::weaponName, weaponName);
    return entry ? static_cast<int>(entry - m_weapons.data()) : 0;
}

PictureRef GameConfigObject::GetPlayerAvatar(const std::string& skinName) const
{
    return FindPicture(m_playerAvatars, "avatar-" + skinName);
}

PictureRef GameConfigObject::GetBossAvatar(std::string_view bossName) const
{
    // The comparison is exact, letter case included, and `ConfigLoader::GetBossName` keeps the
    // case of the level path, so the picture must be spelled the same way.
    return FindPicture(bossAvatars, bossName);
}

Ref<SceneObject> GameConfigObject::GetBackground(Season season) const
{
    const BackgroundSource* source = FindFirst(m_backgrounds, &BackgroundSource::season, season);
    return source ? source->background : nullptr;
}

} // namespace kivra
