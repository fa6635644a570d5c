#pragma once
// `lumo bench`: boots the game headless on one level, lets a bot play it with the frame loop's
// profile switched on, and measures the played frames only: when the level ends before enough
// frames were played, the game manager rebuilds it and play goes on. Then it times a few more
// rebuilds (the game's own restart: tear the level down, build it again) and reads the peak
// resident memory. Given a drawer, it also draws every played frame and times the drawing.

#include "app/bench/BenchOptions.h"
#include "app/bench/BenchReport.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

namespace Lumo::App::Sim
{

struct BenchRunResult
{
    bool Succeeded = false;
    std::string Problem; // one sentence, when the level could not be played
    BenchReport Report;
};

class SimSession;

// What one drawn frame held.
struct BenchDrawnFrame
{
    std::uint32_t DrawCalls = 0;
    std::uint32_t Triangles = 0;
    std::uint32_t ShadowCasters = 0;
};

// Draws the frame just played and returns once the picture is complete, so that the run times
// the drawing and not only the handing over of commands.
class BenchFrameDrawer
{
public:
    virtual ~BenchFrameDrawer() = default;
    virtual glm::ivec2 Size() const = 0;
    virtual BenchDrawnFrame Draw(SimSession& io_Session) = 0;
};

BenchRunResult RunBench(const BenchOptions& i_Options, BenchFrameDrawer* io_Drawer = nullptr);

} // namespace Lumo::App::Sim
