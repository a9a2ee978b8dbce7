#pragma once

#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

class Animator;
class FadeGroup;
class Image;
class Label;
class Picture;
class SoundClip;
class UiRect;

/// The base of the boost cards.
class ShopItem : public Component {
public:
    static void Describe(Schema<ShopItem>& schema);

    /// A copy with the same class and designer values that lies in no scene: only `ActivateItem` and the card's
    /// values are of use on it.
    virtual std::shared_ptr<ShopItem> GetClone() const;
    /// What a tap gives; by default the card is held.
    virtual void GetItem();
    virtual void SetItem(float /*value*/) {}
    /// Applies a held card, at the pick and at the start of each level.
    virtual void ActivateItem() {}

    ItemType GetItemType() const { return type; }
    std::shared_ptr<Picture> GetIconWithoutFrame() const { return iconWithoutFrame; }
    std::string GetInfoString() const;

    bool buyToUnlock = false; // a tap opens the slot popup instead of picking

protected:
    ItemType type = {};
    Ref<Image> adsIcon;
    bool watchAds = false;
    Ref<SceneObject> appearEffect;
    Ref<SceneObject> selectEffect;
    std::shared_ptr<SoundClip> selectSound;
    Ref<Image> icon;
    bool isSpecial = false;
    std::shared_ptr<Picture> iconWithoutFrame;
    Ref<Label> infoText;

    Ref<UiRect> rectTransform;
    Ref<FadeGroup> canvasGroup;
    Ref<Animator> animator;
    Ref<SceneObject> storeTransfrom; // the popup that dealt it
    bool canClick = false;
    bool showEffect = true;
    int id = 0; // position in the dealt row
    bool iconAnimation = true;

private:
    const ComponentType* m_detachedType = nullptr; // a copy's class, which no object tells it
};

} // namespace kivra
