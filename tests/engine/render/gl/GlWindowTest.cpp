/*
 * Opens windows through GlWindow::Create and checks both of its outcomes: a window whose core
 * context works once MakeCurrent has run, or a null pointer with the reason in the string passed
 * in. Where a test needs an offscreen driver and none starts, it skips with that reason rather
 * than failing. PinLoadedLibraries is called while the window is still open.
 */
#include "engine/platform/desktop/GlWindow.h"

#include "engine/platform/desktop/PinLoadedLibraries.h"

#include <cstdlib>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <string>

namespace Lumo::Engine::Tests
{
namespace
{

TEST(GlWindowTest, OffscreenWindowHasACoreContextOfTheAskedSize)
{
    // Filled beforehand so that the check for an empty string shows that a successful Create
    // clears it.
    std::string problem = "stale";
    const auto window = GlWindow::Create({120, 200, "test", GlWindowMode::Offscreen, false, false}, problem);
    if (window == nullptr)
        GTEST_SKIP() << "No offscreen OpenGL window: " << problem;
    EXPECT_TRUE(problem.empty());
    EXPECT_TRUE(window->IsOffscreen());
    EXPECT_EQ(window->WindowSize(), glm::ivec2(120, 200));
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(120, 200));
    PinLoadedLibraries();
    window->MakeCurrent();
    // epoxy reports major times ten plus minor, so 33 is OpenGL 3.3; it asks the current context,
    // so MakeCurrent must come first.
    EXPECT_GE(epoxy_gl_version(), 33);
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_NE(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
    window->Swap();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlWindowTest, OpensAgainAfterTheFirstWindowIsGone)
{
    // The video subsystem is counted: closing one window must not break the next one.
    for (int round = 0; round < 2; ++round)
    {
        std::string problem;
        const auto window =
            GlWindow::Create({32, 32, "again", GlWindowMode::Offscreen, false, false}, problem);
        if (window == nullptr)
            GTEST_SKIP() << "No offscreen OpenGL window: " << problem;
        PinLoadedLibraries();
        window->MakeCurrent();
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Starts at zero, so a read that writes nothing fails the check for 255.
        unsigned char pixel[4] = {};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(pixel[0], 255) << "round " << round;
    }
}

TEST(GlWindowTest, RefusesWhatCannotBeMadeWithOneSentence)
{
    struct Case
    {
        GlWindowOptions Options;
        const char* Expected;
    };
    // A zero width and a negative height, each expected back in the message as width, x, height.
    const Case cases[] = {
        {{0, 100, "none", GlWindowMode::Offscreen, false, false}, "0x100"},
        {{100, -5, "none", GlWindowMode::Offscreen, false, false}, "100x-5"},
    };
    for (const Case& c : cases)
    {
        std::string problem;
        EXPECT_EQ(GlWindow::Create(c.Options, problem), nullptr);
        EXPECT_NE(problem.find(c.Expected), std::string::npos) << problem;
    }
}

TEST(GlWindowTest, AVisibleWindowWithoutADisplaySaysSo)
{
    const char* const display = std::getenv("DISPLAY");
    const char* const wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display, so the test still runs.
    if ((display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0'))
        GTEST_SKIP() << "A display is available here";
    std::string problem;
    EXPECT_EQ(GlWindow::Create({64, 64, "visible", GlWindowMode::Visible, false, false}, problem), nullptr);
    EXPECT_NE(problem.find("No display"), std::string::npos) << problem;
    // Falling back is what the default mode is for.
    const auto window =
        GlWindow::Create({64, 64, "fallback", GlWindowMode::VisibleOrOffscreen, false, false}, problem);
    if (window == nullptr)
        GTEST_SKIP() << "No offscreen OpenGL window: " << problem;
    PinLoadedLibraries();
    EXPECT_TRUE(window->IsOffscreen());
}

} // namespace
} // namespace Lumo::Engine::Tests
