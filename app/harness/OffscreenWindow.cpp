/*
 * Creates the hidden window and words a failure as one sentence; the caller's problem text is
 * written only when the window is null.
 */
#include "app/harness/OffscreenWindow.h"

#include <fmt/format.h>

namespace Lumo::App::Sim
{

std::unique_ptr<Engine::GlWindow> OpenOffscreenWindow(const glm::ivec2 i_Size, const std::string& i_Title,
                                                      std::string& o_Problem)
{
    std::string problem;
    std::unique_ptr<Engine::GlWindow> window = Engine::GlWindow::Create(
        {i_Size.x, i_Size.y, i_Title, Engine::GlWindowMode::Offscreen, false, false}, problem);
    if (window == nullptr)
        o_Problem = fmt::format("no off-screen picture can be drawn here: {}", problem);
    return window;
}

} // namespace Lumo::App::Sim
