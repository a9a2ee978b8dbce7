/*
 * Picks the best virtual camera in the cameras stage and moves the real camera to its framing.
 * Enabled cameras and brains enter themselves in the world's CameraRig, which advances each brain.
 * A brain switches when the best camera changes, blends from what it last showed, then writes size
 * and position to its own object.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Impulse.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"

namespace kivra {

/// The enabled virtual cameras, oldest first, and the brains that choose among them.
class CameraRig final : public System {
public:
    void Run(Stage stage) override
    {
        if (stage != Stage::Cameras)
            return;
        // Indexed, because a handler of cameraActivated may enable another brain and make the list
        // grow during the loop.
        for (size_t i = 0; i < brains.size(); ++i)
            Contained(brains[i], [&] { brains[i]->Advance(); });
    }

    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
};

REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(CameraConfiner);
REGISTER_COMPONENT(CameraBrain);

void VirtualCamera::Describe(Schema<VirtualCamera>& schema)
{
    FIELD(size);
    FIELD(priority);
    FIELD(follow);
    FIELD(followOffset);
}

VirtualCamera* VirtualCamera::Best()
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : World::Use<CameraRig>().cameras) {
        // The list runs oldest first, so `>=` hands a tie to the newest.
        if (!best || camera->priority >= best->priority)
            best = camera;
    }
    return best;
}

Vec2 VirtualCamera::Aim() const
{
    const Vec2 centre = follow ? follow->Position().XY() + followOffset : Position().XY();
    const Ref<CameraConfiner> confiner = Get<CameraConfiner>();
    return confiner && confiner->Enabled() ? confiner->Confine(centre, {size * Screen::Aspect(), size}) : centre;
}

void VirtualCamera::OnEnable()
{
    World::Use<CameraRig>().cameras.push_back(this);
}

void VirtualCamera::OnDisable()
{
    std::erase(World::Use<CameraRig>().cameras, this);
}

void CameraConfiner::Describe(Schema<CameraConfiner>& schema)
{
    FIELD(shape);
}

Vec2 CameraConfiner::Confine(Vec2 centre, Vec2 halfSize) const
{
    if (!shape)
        return centre;
    const Rect bounds = shape->Bounds();
    const Vec2 low = bounds.min + halfSize, high = bounds.max - halfSize;
    const auto keep = [](float value, float from, float to) {
        // For bounds 0 to 20 and a half width of 5, a centre of 18 becomes 15. With a half width
        // of 12 the limits cross, 12 above 8, and the middle, 10, is used.
        return from <= to ? Clamp(value, from, to) : (from + to) / 2;
    };
    return {keep(centre.x, low.x, high.x), keep(centre.y, low.y, high.y)};
}

void CameraBrain::Describe(Schema<CameraBrain>& schema)
{
    FIELD(blendTime);
    FIELD(blendStyle);
    schema.Check(
        [](const CameraBrain& brain) { return brain.Get<Camera>() ? "" : "a CameraBrain needs a Camera beside it"; });
}

void CameraBrain::OnEnable()
{
    World::Use<CameraRig>().brains.push_back(this);
}

void CameraBrain::OnDisable()
{
    std::erase(World::Use<CameraRig>().brains, this);
}

void CameraBrain::SwitchTo(VirtualCamera& camera)
{
    m_blendElapsed = 0;
    // With nothing shown yet the duration is 0, so the first camera is taken at once without a
    // blend.
    m_blendDuration = m_shown ? blendTime : 0;
    // Starts from the last framing shown, so a switch during a blend does not jump.
    m_blendFrom = m_shown.value_or(Framing{});
    // `m_live` already holds the new camera when the handlers run.
    cameraActivated.Raise(camera, std::exchange(m_live, camera));
}

void CameraBrain::Advance()
{
    VirtualCamera* best = VirtualCamera::Best();
    if (best && best != m_live.Get())
        SwitchTo(*best);
    // Checked again after the switch, since a handler may have destroyed the camera. Without a
    // best one, the view stays where it is.
    if (!best || !m_live)
        return;

    Framing framing{m_live->Aim(), m_live->size};
    m_blendElapsed += Clock::Delta();
    if (IsBlending()) {
        const float time = m_blendElapsed / m_blendDuration;
        // The eased share starts and ends slowly: a time of 0.25 gives about 0.16, and 0.5 gives
        // 0.5.
        const float share = blendStyle == BlendStyle::Linear ? time : time * time * (3 - 2 * time);
        framing = {Mix(m_blendFrom.centre, framing.centre, share), Mix(m_blendFrom.size, framing.size, share)};
    }
    // Kept without the shakes, so that a later blend does not start from a shaken position.
    m_shown = framing;
    Get<Camera>()->size = framing.size;
    Object().SetPosition(framing.centre + Impulses::Offset());
}

} // namespace kivra
