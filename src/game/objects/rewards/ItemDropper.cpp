/*
 * Spawns one item for each entry of a dropper's list, hands it the entry's keys, ad flag and
 * collector if it can hold them, and gives it a random push if it has a body.
 */
#include "game/objects/rewards/ItemDropper.h"

#include "engine/physics/Body.h"

namespace kivra {
namespace {

constexpr float kUpwardForceRange = 100;

} // namespace

REGISTER_COMPONENT(Dropable);
REGISTER_COMPONENT(ItemDropper);

void Dropable::Describe(Schema<Dropable>& schema)
{
    FIELD(keyTrigger);
    FIELD(secondKeyTrigger);
    FIELD(hasAds);
    FIELD(collector);
}

void Dropable::SetKey(const std::string& key, const std::string& secondKey)
{
    keyTrigger = key;
    secondKeyTrigger = secondKey;
}

void ItemToDrop::Describe(Schema<ItemToDrop>& schema)
{
    REQUIRED(itemPrefab);
    FIELD(amount);
    FIELD(xForce);
    FIELD(yForce);
    FIELD(keyTrigger);
    FIELD(secondKeyTrigger);
    FIELD(hasAds);
}

void ItemDropper::Describe(Schema<ItemDropper>& schema)
{
    FIELD(itemList);
}

void ItemDropper::Drop(Vec3 startPos, Ref<SceneObject> collector)
{
    for (const ItemToDrop& entry : itemList) {
        const auto item = Instantiate(entry.itemPrefab, Spawn{Parent(), startPos + kUp, 0.0f});
        if (const auto dropable = item->Get<Dropable>()) {
            dropable->SetKey(entry.keyTrigger, entry.secondKeyTrigger);
            dropable->hasAds = entry.hasAds;
            // Without a collector the item keeps the one its prefab came with.
            if (collector)
                dropable->collector = collector;
        }
        if (const auto body = item->Get<Body>()) {
            const float sideways = Random::Range(-entry.xForce, entry.xForce);
            // The upward push lies within 100 below yForce: 300 gives 200 to 300, while 50 gives
            // -50 to 50 and may push down.
            body->AddForce({sideways, Random::Range(entry.yForce - kUpwardForceRange, entry.yForce)});
        }
    }
}

} // namespace kivra
