#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

/// The picture of one shard in flight.
class ShardItem final : public Component {
public:
    static void Describe(Schema<ShardItem>& schema);

    /// A type that is no shard leaves the picture as it is.
    void SetItemType(ObjectAdsType type);

private:
    void OnCreate() override { SetItemType(itemType); }

    std::array<PictureRef, 5> m_sprites; // in the order of ObjectAdsType, from ScrollZankoPiece on
    ObjectAdsType itemType = {};
};

} // namespace kivra
