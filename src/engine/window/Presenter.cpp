/*
 * Shows a draw list in a window by one of two routes: rasterized on the CPU into the window's
 * surface, or drawn by SDL's renderer as batches of textured triangles. Presenter::For picks the
 * route once and falls back on the CPU when no accelerated renderer can be made. Size must come
 * before Present, since the CPU route fetches there the surface that Present writes to. The GPU
 * route multiplies alpha into its tints, and its blend modes count on that.
 */
#include "engine/window/Presenter.h"

#include "engine/render/Rasterizer.h"

#include <SDL.h>
#include <filesystem>

namespace kivra {
namespace {

/// Rasterizes straight into the window's surface.
class CpuPresenter final : public Presenter {
public:
    explicit CpuPresenter(SDL_Window* window) : m_window(window)
    {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    std::pair<int, int> Size() override
    {
        // Asked for anew each time, because SDL invalidates the surface when the window changes
        // size.
        m_surface = SDL_GetWindowSurface(m_window);
        if (!m_surface)
            throw std::runtime_error(fmt::format("cannot draw to the window: {}", SDL_GetError()));
        return {m_surface->w, m_surface->h};
    }

    void Present(const DrawList& list) override
    {
        const uint32_t format = m_surface->format->format;
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
            // The pitch is in bytes, while the rasterizer takes a row length in pixels of four
            // bytes. Both formats keep red, green and blue in the same bits, so nothing needs
            // converting.
            Rasterize(list, static_cast<uint32_t*>(m_surface->pixels), m_surface->pitch / 4);
        } else {
            m_frame.resize(static_cast<size_t>(list.Width()) * list.Height());
            Rasterize(list, m_frame.data(), list.Width());
            SDL_ConvertPixels(list.Width(), list.Height(), SDL_PIXELFORMAT_ARGB8888, m_frame.data(), list.Width() * 4,
                              format, m_surface->pixels, m_surface->pitch);
        }
        SDL_UpdateWindowSurface(m_window);
    }

private:
    SDL_Window* m_window;
    SDL_Surface* m_surface = nullptr;
    std::vector<uint32_t> m_frame;
};

SDL_Color Premultiplied(Color color)
{
    // Full red at half alpha gives 1 * 0.5 * 255 = 127.5, rounded to 128; the alpha byte, made
    // from a channel of 1, is 128 as well.
    const auto byte = [&](float channel) {
        return static_cast<uint8_t>(
            std::lround(std::clamp(channel, 0.0f, 1.0f) * std::clamp(color.a, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// Hands the shapes to SDL's renderer, in batches that share a texture, a blend and a clip.
class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(SDL_Renderer* renderer) : m_renderer(renderer, SDL_DestroyRenderer) {}

    std::pair<int, int> Size() override
    {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
        return {width, height};
    }

    void Present(const DrawList& list) override
    {
        // Entries are keyed by address, and a new texture may get the address of a dead one;
        // without this it would be shown with the old picture.
        std::erase_if(m_uploads, [](const auto& entry) { return entry.second.source.expired(); });
        const SDL_Color background = Premultiplied(list.Background());
        SDL_SetRenderDrawColor(m_renderer.get(), background.r, background.g, background.b, 255);
        SDL_RenderClear(m_renderer.get());

        const std::vector<DrawList::Shape>& shapes = list.Shapes();
        for (size_t i = 0; i < shapes.size(); ++i) {
            Append(shapes[i]);
            // Only neighbours are joined, so shapes are still drawn in the list's order. The last
            // shape of a batch stands for all of it.
            if (i + 1 == shapes.size() || !ShareBatch(shapes[i], shapes[i + 1]))
                Flush(shapes[i]);
        }
        SDL_RenderPresent(m_renderer.get());
    }

private:
    /// A texture's copy on the card, kept for as long as the texture lives.
    struct Upload {
        std::weak_ptr<const Texture> source;
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> copy{nullptr, SDL_DestroyTexture};
    };

    static bool ShareBatch(const DrawList::Shape& a, const DrawList::Shape& b)
    {
        return a.texture == b.texture && a.additive == b.additive && a.clip.min == b.clip.min &&
               a.clip.max == b.clip.max;
    }

    void Append(const DrawList::Shape& shape)
    {
        const SDL_Color tint = Premultiplied(shape.tint);
        // A fan around corner 0, which suits convex shapes: four corners give the triangles 0 1 2
        // and 0 2 3. Fewer than three corners add nothing.
        for (int last = 2; last < shape.cornerCount; ++last) {
            for (const int index : {0, last - 1, last}) {
                const auto& [position, uv] = shape.corners[index];
                m_vertices.push_back(
                    {{position.x, position.y}, tint, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
            }
        }
    }

    void Flush(const DrawList::Shape& like)
    {
        // The source counts in full because alpha is already multiplied in. What lies behind is
        // dimmed by that alpha, or kept whole for additive shapes, which can thus only brighten.
        const SDL_BlendFactor behind = like.additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        SDL_Texture* texture = Uploaded(like.texture);
        SDL_SetTextureBlendMode(texture,
                                SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD,
                                                           SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD));
        const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
        const int left = pixel(like.clip.min.x), top = pixel(like.clip.min.y);
        // The edges are rounded, not the size, so clips that touch still touch: 10.4 to 20.6
        // becomes 10 to 21, a width of 11.
        const SDL_Rect clip{left, top, pixel(like.clip.max.x) - left, pixel(like.clip.max.y) - top};
        SDL_RenderSetClipRect(m_renderer.get(), &clip);
        SDL_RenderGeometry(m_renderer.get(), texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr,
                           0);
        m_vertices.clear();
    }

    SDL_Texture* Uploaded(const std::shared_ptr<const Texture>& texture)
    {
        Upload& upload = m_uploads[texture.get()];
        // The pixels are copied once, at first use; later changes to the texture would not show.
        if (!upload.copy) {
            upload.source = texture;
            upload.copy.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                texture->Width(), texture->Height()));
            SDL_UpdateTexture(upload.copy.get(), nullptr, texture->Row(0), texture->Width() * 4);
            SDL_SetTextureScaleMode(upload.copy.get(), SDL_ScaleModeLinear);
        }
        return upload.copy.get();
    }

    // Declared before the uploads so that it is destroyed after them: SDL frees a renderer's
    // remaining textures with it, and the copies would then be freed twice.
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_renderer;
    std::unordered_map<const Texture*, Upload> m_uploads;
    std::vector<SDL_Vertex> m_vertices;
};

bool WantsGraphicsCard()
{
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(driver) != "software";
    if (std::string_view(SDL_GetPlatform()) != "Linux")
        return true;
    // Without a card Linux still offers OpenGL, emulated at several times the time and memory of our rasterizer.
    std::error_code ignored;
    // One of these device nodes is enough to count as a card. An error while looking counts as no
    // device instead of throwing.
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

} // namespace

std::unique_ptr<Presenter> Presenter::For(SDL_Window* window)
{
    if (WantsGraphicsCard()) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
            return std::make_unique<GpuPresenter>(renderer);
    }
    return std::make_unique<CpuPresenter>(window);
}

} // namespace kivra
