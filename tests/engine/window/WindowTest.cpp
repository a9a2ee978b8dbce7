#include "engine/window/Window.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/window/Input.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace kivra {
namespace {

/// Says on standard error what reaches the world, and asks the process to end after a click.
class WindowProbe final : public Component {
public:
    void OnFrame() override
    {
        constexpr float kPatience = 20;
        if (Input::WasPressed(Key::Right))
            fmt::print(stderr, "right;");
        for (const Finger& finger : Input::Fingers()) {
            if (!finger.released)
                continue;
            fmt::print(stderr, "click {:.1f} {:.1f} in {}x{};", finger.position.x, finger.position.y, Screen::Width(),
                       Screen::Height());
            std::raise(SIGTERM);
        }
        if (Clock::RealTime() > kPatience)
            World::Current().RequestExit(EXIT_FAILURE);
    }
    void OnApplicationQuit() override { fmt::print(stderr, "quit;"); }
};

/// Each test runs in a process of its own, since it changes the environment and the signal handlers.
class WindowDeathTest : public testing::Test {
protected:
    WindowDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static void ForgetDisplays()
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            unsetenv(name);
    }

    /// The server ends with its last client, and at the latest after a minute.
    static void StartDisplay()
    {
        FILE* server = popen(
            "exec timeout 60 Xvfb -displayfd 1 -terminate 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null", "r");
        int number = 0;
        if (!server || std::fscanf(server, "%d", &number) != 1)
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    }

    static int PlayWithXdotool()
    {
        ForgetDisplays();
        StartDisplay();
        setenv("SDL_RENDER_DRIVER", "software", 1);
        Window window("probe", false);
        World world;
        SceneObject::Create("probe")->Add<WindowProbe>();
        if (std::system("xdotool search --sync --name '^probe$' windowfocus --sync windowsize --sync 1000 600 "
                        "mousemove --window %1 200 100 key --window 0 Right sleep 0.2 click 1 >/dev/null 2>&1 &") != 0)
            return EXIT_FAILURE;
        return window.Run(world);
    }
};

TEST_F(WindowDeathTest, TakesAKeyAResizeAndAClickThenQuitsOnASignal)
{
    EXPECT_EXIT(_exit(PlayWithXdotool()), testing::ExitedWithCode(0), "right;click 200.5 499.5 in 1000x600;quit;");
}

} // namespace
} // namespace kivra
