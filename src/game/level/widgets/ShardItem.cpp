/*
 * Picks a shard's picture by the distance of its type from ScrollZankoPiece: two places further on
 * in the enum gives m_sprites[2].
 */
#include "game/level/widgets/ShardItem.h"

#include "engine/ui/Image.h"

namespace kivra {

REGISTER_COMPONENT(ShardItem);

void ShardItem::Describe(Schema<ShardItem>& schema)
{
    FIELD(m_sprites);
    FIELD(itemType);
}

void ShardItem::SetItemType(ObjectAdsType type)
{
    itemType = type;
    const int piece = static_cast<int>(type) - static_cast<int>(ObjectAdsType::ScrollZankoPiece);
    if (piece >= 0 && piece < std::ssize(m_sprites))
        Get<Image>()->picture = m_sprites[piece];
}

} // namespace kivra
