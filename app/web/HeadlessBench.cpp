// `lumo bench` in the browser build's Node program: the headless run. Drawing (--render) needs an
// off-screen OpenGL window, which Node has not; it is refused with the reason.

#include "app/bench/BenchRun.h"
#include "app/bench/RenderedBench.h"

namespace Lumo::App::Sim
{

BenchRunResult RunRenderedBench(const BenchOptions& i_Options)
{
    if (!i_Options.RenderSize)
        return RunBench(i_Options);
    BenchRunResult result;
    result.Problem = "--render draws off-screen with OpenGL, which the browser build's Node program cannot; "
                     "leave --render out";
    return result;
}

} // namespace Lumo::App::Sim
