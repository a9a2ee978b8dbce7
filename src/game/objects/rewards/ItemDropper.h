#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Marks what an ItemDropper can throw, and keeps what the dropper hands over.
class Dropable : public Component {
public:
    static void Describe(Schema<Dropable>& schema);

    void SetKey(const std::string& key, const std::string& secondKey);

    std::string keyTrigger;
    std::string secondKeyTrigger;
    bool hasAds = true;
    Ref<SceneObject> collector;
};

/// One thing in a dropper's list.
struct ItemToDrop {
    static void Describe(Schema<ItemToDrop>& schema);

    Ref<SceneObject> itemPrefab;
    /// Not counted: an entry drops one item.
    int amount = 0;
    /// The strongest push to either side, and upwards. Both are forces that last one step.
    float xForce = 0;
    float yForce = 0;
    std::string keyTrigger;
    std::string secondKeyTrigger;
    bool hasAds = false;
};

/// Throws a list of items out of a point.
class ItemDropper final : public Component {
public:
    static void Describe(Schema<ItemDropper>& schema);

    /// `collector` may be empty.
    void Drop(Vec3 startPos, Ref<SceneObject> collector = {});

    std::vector<ItemToDrop> itemList;
};

} // namespace kivra
