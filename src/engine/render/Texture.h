#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// An image that never changes: rows from the top, pixels 0xAARRGGBB with the colour premultiplied by alpha.
class Texture {
public:
    Texture(int width, int height, std::vector<uint32_t> premultiplied);

    /// From 0xAARRGGBB pixels whose colour is not premultiplied; `pitch` is in bytes.
    static std::shared_ptr<const Texture> FromPixels(int width, int height, const void* pixels, int pitch);
    /// One opaque white pixel.
    static const std::shared_ptr<const Texture>& White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const uint32_t* Row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    uint32_t At(int x, int y) const { return Row(y)[x]; }

    const std::shared_ptr<const Texture>& Greyed() const;
    /// The same outline, all white.
    const std::shared_ptr<const Texture>& Silhouette() const;

    /// False when the file could not be written.
    bool SavePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;
    mutable std::shared_ptr<const Texture> m_greyed;
    mutable std::shared_ptr<const Texture> m_silhouette;
};

} // namespace kivra
