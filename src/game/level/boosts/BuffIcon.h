#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

class Image;
class Label;

/// The bubble that explains a card. Any later touch hides it.
class ItemInfoFrame final : public Component {
public:
    static void Describe(Schema<ItemInfoFrame>& schema);

    void SetInfo(ItemType type, Vec3 pos);
    /// In a popup it stands above its icon; elsewhere it is enlarged and hangs below, which turns its content over.
    void SetInPopup(bool value) { inPopup = value; }

private:
    void OnFrame() override;

    Ref<Label> infoText;
    Ref<SceneObject> content;
    bool inPopup = false;

    int m_openedFrame = -1;
};

/// One card in the bar: its picture, and a mask that shows a cooldown.
class singleBuffIcoin final : public Component {
public:
    static void Describe(Schema<singleBuffIcoin>& schema);

    void HideImage();
    void DisplayImage();
    void SetSprite(PictureRef image);
    void SetItemType(ItemType itemType) { type = itemType; }
    ItemType GetItemType() const { return type; }
    void PlayEffect();
    void OnClick();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDelete(ItemType itemType);
    Routine ICooldown(ItemType itemType, float time);

    Ref<Image> mask;
    Ref<Image> icon;
    Ref<SceneObject> effect;
    Ref<ItemInfoFrame> frame;
    ItemType type = {};
};

} // namespace kivra
