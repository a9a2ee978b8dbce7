/*
 * Keeps the enabled cameras in the order they were enabled and converts points between world,
 * viewport and screen. Each conversion goes through View, so it follows the object's position,
 * `size` and the screen's aspect at the time of the call.
 */
#include "engine/camera/Camera.h"

#include "engine/render/Screen.h"

namespace kivra {
namespace {

auto& cameras = PerWorld<std::vector<Camera*>>();

} // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema)
{
    FIELD(size);
    FIELD(isMain);
    FIELD(background);
    schema.Check([](const Camera& camera) { return camera.size > 0 ? "" : "a camera's size must be above 0"; });
}

Camera* Camera::Main()
{
    // Searched from the back, so the main camera enabled last wins.
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return camera->isMain; });
    return found == cameras.rend() ? nullptr : *found;
}

Camera* Camera::Current()
{
    Camera* main = Main();
    return main || cameras.empty() ? main : cameras.back();
}

void Camera::OnEnable()
{
    // The list holds plain pointers, so OnDisable must take the camera out again.
    cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(cameras, this);
}

Rect Camera::View() const
{
    return Rect::Around(Position(), Vec2{Screen::Aspect(), 1} * (2 * size));
}

Vec2 Camera::WorldToViewport(Vec2 world) const
{
    const Rect view = View();
    // With a view from -7 to 7 in height, y = 3.5 gives 10.5 / 14 = 0.75.
    return {(world.x - view.min.x) / view.Width(), (world.y - view.min.y) / view.Height()};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const
{
    const Rect view = View();
    return view.min + viewport * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const
{
    return WorldToViewport(world) * Screen::Size();
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const
{
    return ViewportToWorld({screen.x / Screen::Size().x, screen.y / Screen::Size().y});
}

} // namespace kivra
