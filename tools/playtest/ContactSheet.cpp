/*
 * Renders assets into one picture: a grid of captioned cells, or a single larger image when the
 * patterns match one subject. Draw lists the subjects with Expand and calls Photograph for them in
 * turn. Photograph starts the game in a World of its own, builds the subject with Present, runs
 * the frames, fits the camera to the subject's Extent and captures the screen. The screen's size
 * has to be set before that fitting, which uses its aspect.
 */
#include "tools/playtest/ContactSheet.h"

#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "engine/render/TileMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/boot/Boot.h"
#include "game/core/boot/SystemController.h"
#include "game/core/model/MainModel.h"

namespace kivra {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 720;
constexpr int kGap = 2;
constexpr uint32_t kGapColor = 0xff2b2233;
constexpr float kRoomAround = 1.2f;
constexpr float kCaptionPixels = 15;

/// What is in a cell.
struct Subject {
    std::string key;
    std::string animation;
};

Ref<SceneObject> Build(const std::string& className, Value::Map fields)
{
    Reader reader;
    const Value document = Value::Map{{"components", Value::Map{{className, std::move(fields)}}}};
    return Instantiate(Templates::Load(document, reader));
}

std::vector<Subject> Expand(const std::vector<std::string>& patterns)
{
    std::vector<Subject> subjects;
    for (const std::string& pattern : patterns) {
        // The pattern "hero:run" asks for the key "hero" with the animation "run". A key that
        // exists stands for itself alone; otherwise the text is taken as the beginning of keys.
        const size_t colon = pattern.find(':');
        const std::string start = pattern.substr(0, colon);
        const size_t before = subjects.size();
        for (const std::string& key : Assets::Contains(start) ? std::vector{start} : Assets::Keys())
            if (key.starts_with(start) && (Assets::Template(key) || Assets::Get<Picture>(key) || Assets::Get<Rig>(key)))
                subjects.push_back({key, colon == std::string::npos ? "" : pattern.substr(colon + 1)});
        // Checked per pattern, so one that matches nothing fails even when the others found
        // something.
        if (subjects.size() == before)
            throw std::runtime_error(fmt::format("there is nothing to show for '{}'", pattern));
    }
    return subjects;
}

/// Runs the start-up only as far as components need it: the configuration, an empty save and a run record.
void PrepareGame(World& world, const std::string& contentFolder)
{
    Boot(contentFolder);
    // An exit or a fault ends the wait too, or a failed start would keep it going forever.
    while (!SystemVariable::assetReady && !world.ExitStatus() && Faults::Count() == 0)
        world.Step();
    world.ClearScene();
    MainModel::InitGameInfo(0, 0, PlayMode::Normal);
}

Ref<SceneObject> Present(const Subject& subject)
{
    if (Assets::Get<Picture>(subject.key))
        return Build("Sprite", {{"picture", subject.key}});
    if (Assets::Get<Rig>(subject.key))
        return Build("Skeleton", {{"rig", subject.key}, {"animation", subject.animation}});
    const Ref<SceneObject> source = Assets::Template(subject.key);
    // A UI template that brings no canvas is put under a new one.
    const bool needsCanvas = source->Get<UiRect>() && !source->Get<Canvas>();
    return Instantiate(source, needsCanvas ? Build("Canvas", {}) : nullptr);
}

/// Its ground if it has any, since a level's background has no end; otherwise all that it draws.
std::optional<Rect> Extent(const SceneObject& object)
{
    const bool hasGround = bool(object.GetInChildren<TileMap>());
    std::optional<Rect> extent;
    for (const Ref<Drawable>& drawable : object.GetAllInChildren<Drawable>()) {
        const Rect bounds = drawable->Bounds();
        // A drawable without width adds nothing to see, and an endless one would make the camera's
        // size infinite.
        if ((!hasGround || drawable.As<TileMap>()) && bounds.Size().x > 0 && std::isfinite(bounds.Size().x))
            extent = extent ? extent->Union(bounds) : bounds;
    }
    return extent;
}

void Caption(const std::string& text)
{
    const Ref<Label> label = SceneObject::Create("caption", Build("Canvas", {{"sortingOrder", 1000}}))->Add<Label>();
    const float unitsPerPixel =
        std::max(Canvas::kReferenceSize.x / Screen::Size().x, Canvas::kReferenceSize.y / Screen::Size().y);
    label->SetText(text);
    label->fontSize = kCaptionPixels * unitsPerPixel;
    // Heights count from the middle of the screen: in a picture 298 pixels high, the caption sits
    // at 15 - 149 = -134 pixels, which is 15 above the lower edge.
    label->Object().SetLocalPosition(Vec2(0, (kCaptionPixels - Screen::Size().y / 2) * unitsPerPixel));
    // No frame runs between this and the capture, so the layout has to be brought up to date here.
    label->Object().GetInParents<Canvas>()->UpdateLayout();
}

/// A long level, cut into strips that are read like the lines of a page.
Texture CaptureInStrips(Camera& camera, const Rect& extent)
{
    // An extent of 400 by 25 gives sqrt(16) = 4 strips of 100, each 1600 * 25 * 1.2 / 100 = 480
    // pixels high, and so a picture of 1600 by 1920. The extent has to be wider than it is high,
    // as the caller checks; that makes at least one strip.
    const int strips = int(std::round(std::sqrt(extent.Width() / extent.Height())));
    const float stripWidth = extent.Width() / float(strips);
    Screen::Resize(kSheetWidth, int(kSheetWidth * extent.Height() * kRoomAround / stripWidth));
    camera.size = stripWidth / Screen::Aspect() / 2;
    std::vector<uint32_t> pixels;
    for (int strip = 0; strip < strips; ++strip) {
        // The lower edge of the view lies on that of the extent, so the extra room is above the
        // strip.
        camera.Object().SetPosition(
            Vec2(extent.min.x + (float(strip) + 0.5f) * stripWidth, extent.min.y + camera.size));
        const Texture part = Screen::Capture();
        pixels.insert(pixels.end(), part.Row(0), part.Row(part.Height()));
    }
    return {kSheetWidth, strips * Screen::Height(), std::move(pixels)};
}

Texture Photograph(const ContactSheet& sheet, const Subject& subject, int width, int height, bool captioned)
{
    World world;
    PrepareGame(world, sheet.contentFolder);
    Screen::Resize(width, height);
    const Ref<Camera> camera = Build("Camera", {{"isMain", true}, {"background", "#8fa3b8"}})->Get<Camera>();
    const Ref<SceneObject> object = Present(subject);
    for (int frame = 0; frame < sheet.frames; ++frame)
        world.Step();

    if (object && !object->GetInParents<Canvas>()) {
        for (const Ref<Camera>& own : object->GetAllInChildren<Camera>())
            own->SetEnabled(false);
        // Measured after the frames have run, so the bounds are those of the moment that is
        // captured.
        if (const std::optional<Rect> extent = Extent(*object)) {
            if (!captioned && object->GetInChildren<TileMap>() && extent->Width() > extent->Height())
                return CaptureInStrips(*camera, *extent);
            camera->Object().SetPosition(extent->Center());
            // The size is half the height of the view. An extent of 32 by 9 on a 16:9 screen needs
            // max(9, 18) / 2 * 1.2 = 10.8.
            camera->size = std::max(extent->Size().y, extent->Size().x / Screen::Aspect()) / 2 * kRoomAround;
        }
    }
    // For a key without a separator, npos + 1 wraps to 0 and the caption shows the whole key.
    if (captioned)
        Caption(subject.key.substr(subject.key.find_last_of("/#") + 1) + ' ' + subject.animation);
    return Screen::Capture();
}

} // namespace

Texture ContactSheet::Draw() const
{
    std::vector<Subject> subjects;
    {
        // This World ends before Photograph makes its own; the subjects hold plain strings and
        // outlive it.
        World world;
        Assets::Mount(contentFolder);
        subjects = Expand(patterns);
    }
    if (subjects.size() == 1)
        return Photograph(*this, subjects.front(), kFrameWidth, kFrameHeight, false);

    const int count = int(subjects.size());
    // Ten subjects get 4 columns of 400 pixels and 3 rows of 300, which makes a sheet of 1600 by
    // 900.
    const int columns = int(std::ceil(std::sqrt(count)));
    const int cellWidth = kSheetWidth / columns;
    const int cellHeight = cellWidth * 3 / 4;
    const int sheetHeight = (count + columns - 1) / columns * cellHeight;
    std::vector<uint32_t> pixels(size_t(kSheetWidth) * sheetHeight, kGapColor);
    for (int i = 0; i < count; ++i) {
        // The picture is 2 pixels smaller than its cell both ways, which leaves the gap colour
        // showing between neighbours.
        const Texture cell = Photograph(*this, subjects[i], cellWidth - kGap, cellHeight - kGap, true);
        for (int y = 0; y < cell.Height(); ++y)
            std::copy_n(cell.Row(y), cell.Width(),
                        &pixels[size_t(i / columns * cellHeight + y) * kSheetWidth + i % columns * cellWidth]);
    }
    return {kSheetWidth, sheetHeight, std::move(pixels)};
}

} // namespace kivra
