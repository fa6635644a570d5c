/*
 * Connects the bench run to an off-screen picture. Without a render size RunRenderedBench goes
 * straight to RunBench; otherwise it sets the screen size, opens the window and lends RunBench an
 * OffscreenDrawer that lives until the run returns. If the window cannot be opened, the result
 * carries the problem text and no frame is played.
 */
#include "app/bench/RenderedBench.h"

#include "app/harness/OffscreenWindow.h"
#include "app/harness/SimSession.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/ui/CanvasSystem.h"

#include <memory>
#include <optional>

namespace Lumo::App::Sim
{

namespace
{
class OffscreenDrawer final : public BenchFrameDrawer
{
public:
    explicit OffscreenDrawer(std::unique_ptr<Engine::GlWindow> i_Window)
        : m_Window(std::move(i_Window)), m_Size(m_Window->DrawableSize())
    {
    }

    glm::ivec2 Size() const override { return m_Size; }

    BenchDrawnFrame Draw(SimSession& io_Session) override
    {
        m_Window->MakeCurrent();
        // Built at the first draw and not in the constructor, because the assets root comes from
        // the session, which arrives only here. Later frames reuse the same renderer.
        if (!m_Renderer)
            m_Renderer.emplace(io_Session.AssetsRoot());
        m_Renderer->Render(io_Session.GetScene(), m_Size, &io_Session.Canvases().BuildDrawList());
        // The picture is complete only once the driver has drawn it, not when the calls return.
        Engine::SceneRenderer::WaitUntilDrawn();
        const Engine::RenderStats& stats = m_Renderer->LastFrameStats();
        return {stats.DrawCalls, stats.Triangles, stats.ShadowCasters};
    }

private:
    // Must stay declared before m_Size, whose initializer asks this window for its drawable size.
    std::unique_ptr<Engine::GlWindow> m_Window;
    glm::ivec2 m_Size;
    std::optional<Engine::SceneRenderer> m_Renderer; // dies before the window's context
};
} // namespace

BenchRunResult RunRenderedBench(const BenchOptions& i_Options)
{
    if (!i_Options.RenderSize)
        return RunBench(i_Options);
    const ScreenSizeScope screen(*i_Options.RenderSize);
    std::string problem;
    std::unique_ptr<Engine::GlWindow> window =
        OpenOffscreenWindow(*i_Options.RenderSize, "lumo bench", problem);
    if (window == nullptr)
    {
        BenchRunResult result;
        result.Problem = std::move(problem);
        return result;
    }
    OffscreenDrawer drawer(std::move(window));
    return RunBench(i_Options, &drawer);
}

} // namespace Lumo::App::Sim
