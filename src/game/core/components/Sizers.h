#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Image;

/// Sizes an image to the largest rectangle of its picture's shape that fits a box.
class NativeSizeImage final : public Component {
public:
    static void Describe(Schema<NativeSizeImage>& schema);

    void SetNativeSizeWithFixedSize();

    Vec2 fixedSize;

private:
    Ref<Image> m_image;
};

/// Sizes a label's rectangle to its text.
class TrimAbleTextUI final : public Component {
public:
    void AdjustSizeToText();
};

/// Moves a panel's left edge in by the screen's notch.
class SafeAreaHelper final : public Component {
private:
    void OnStart() override;
};

} // namespace kivra
