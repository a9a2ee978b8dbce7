/*
 * Times the hero's short immortality against the engine clock and keeps the held keys in a list
 * that may hold the same key twice.
 */
#include "game/core/model/RunRecords.h"

#include "engine/base/Clock.h"

namespace kivra {

constexpr float kImmortalTime = 0.5f;

GameInfo::GameInfo(int treasureKey, int level, int world, PlayMode playMode)
    : level(level), playMode(playMode), world(world), treasureKeys(treasureKey)
{
}

bool GameInfo::immortal() const
{
    return Clock::Time() - startImmortalTime < kImmortalTime;
}

bool GameInfo::HasKey(std::string_view key) const
{
    return std::ranges::find(keys, key) != keys.end();
}

void GameInfo::AddKey(const std::string& key)
{
    keys.push_back(key);
}

// Takes out one copy, the earliest added: with a, b, a held, removing a leaves b, a. A key that is
// not held changes nothing.
void GameInfo::RemoveKey(std::string_view key)
{
    if (const auto held = std::ranges::find(keys, key); held != keys.end())
        keys.erase(held);
}

} // namespace kivra
