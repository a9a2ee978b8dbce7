#include "game/hero/boosts/ShopItem.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hero/boosts/BuffManager.h"

namespace kivra {

void ShopItem::Describe(Schema<ShopItem>& schema)
{
    FIELD(type);
    FIELD(adsIcon);
    FIELD(watchAds);
    FIELD(appearEffect);
    FIELD(selectEffect);
    FIELD(selectSound);
    FIELD(icon);
    FIELD(isSpecial);
    FIELD(iconWithoutFrame);
    FIELD(infoText);
}

std::shared_ptr<ShopItem> ShopItem::GetClone() const
{
    const ComponentType& cardClass = m_detachedType ? *m_detachedType : Type();
    const auto copy = std::static_pointer_cast<ShopItem>(std::shared_ptr<Component>(cardClass.create()));
    cardClass.describe().Copy(static_cast<const Component*>(this), static_cast<Component*>(copy.get()));
    copy->m_detachedType = &cardClass;
    return copy;
}

void ShopItem::GetItem()
{
    BuffManager::AddBuff(*this);
}

std::string ShopItem::GetInfoString() const
{
    return infoText ? infoText->Text() : "";
}

} // namespace kivra
