// Cost of one frame of a busy interface: six panels of eight rows each (a sliced row background,
// an icon, a name and a value label, a progress bar and a button), 306 elements of which 102 are
// texts, arranged by vertical strips, two panels clipped by masks. Measured: the render pass
// (canvas sizing, layout, walk and draw list) with nothing changed and with a frame's worth of
// changes (counters, bars, moving icons), and the pointer pass of a held finger.

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutStrip.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <memory>
#include <vector>

namespace
{
using namespace Lumo::Engine;

// Cuts a 96 x 96 cell out of a shared 1024 x 1024 texture; callers pass 0, 96 and 192, so the
// cells lie side by side without overlapping. The sliced border of 24 per side leaves a 48 x 48
// middle.
AssetRef<Sprite> MakeSprite(float i_X, bool i_Sliced)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Texture = "sprites/ui.png";
    sprite->TextureSize = {1024, 1024};
    sprite->Rect = {i_X, 0, 96, 96};
    if (i_Sliced)
        sprite->Border = {24, 24, 24, 24};
    return AssetRef<Sprite>("sprites/bench.json", sprite);
}

class BusyInterface
{
public:
    BusyInterface() : m_Canvases(m_Scene, [] { return glm::vec2(1080, 2340); })
    {
        Fonts().AddSearchFolder(LUMO_FONTS_FOLDER); // the game's fonts, loaded before timing
        const AssetRef<Sprite> panelSprite = MakeSprite(0, true);
        const AssetRef<Sprite> iconSprite = MakeSprite(96, false);
        const AssetRef<Sprite> barSprite = MakeSprite(192, false);

        RectTransform& canvas = CreateUiObject(m_Scene, "Canvas");
        canvas.GetGameObject().AddComponent<Canvas>();
        canvas.GetGameObject().AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0.5f);
        ++m_Elements;

        for (int p = 0; p < 6; ++p)
        {
            // Integer division of p gives the row of a two-column grid: p = 3 lands at (260, 0), p
            // = 5 at (260, -700). Steps of 520 and 700 leave 20 units between panels of 500 x 680.
            RectTransform& panel =
                Rect(canvas, {(p % 2 == 0 ? -260.0f : 260.0f), 700.0f - (p / 2) * 700.0f}, {500, 680});
            Image& panelImage = panel.GetGameObject().AddComponent<Image>();
            panelImage.SetSprite(panelSprite);
            panelImage.SetType(ImageType::Sliced);
            panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.9f);
            if (p < 2)
                panel.GetGameObject().AddComponent<RectMask>();
            Label(panel, {0, 300}, {460, 60}, fmt::format("Panel {}", p + 1));

            RectTransform& list = Rect(panel, {0, -30}, {460, 580});
            // Eight rows of 62, seven gaps of 8 and the padding of 4 at both ends take 496 + 56 +
            // 8 = 560 of the list's 580; the row width of 452 is 460 less the padding.
            VerticalLayout& strip = list.GetGameObject().AddComponent<VerticalLayout>();
            strip.SetSpacing(8);
            strip.SetPadding({4, 4, 4, 4});
            for (int r = 0; r < 8; ++r)
            {
                RectTransform& row = Rect(list, {0, 0}, {452, 62});
                Image& rowImage = row.GetGameObject().AddComponent<Image>();
                rowImage.SetSprite(panelSprite);
                rowImage.SetType(ImageType::Sliced);
                RectTransform& icon = Rect(row, {-190, 0}, {50, 50});
                icon.GetGameObject().AddComponent<Image>().SetSprite(iconSprite);
                // Icons, values and bars are each pushed once per row, so index p * 8 + r means
                // the same row in all three lists, and each ends with 48 entries, the number
                // Change() wraps by.
                m_Icons.push_back(&icon);
                Label(row, {-60, 10}, {200, 36}, fmt::format("Item {}", p * 8 + r));
                m_Values.push_back(&Label(row, {110, 10}, {120, 36}, "0"));
                RectTransform& bar = Rect(row, {50, -18}, {300, 12});
                Image& barImage = bar.GetGameObject().AddComponent<Image>();
                barImage.SetSprite(barSprite);
                barImage.SetType(ImageType::Filled);
                barImage.SetFillMethod(r % 2 == 0 ? FillMethod::Horizontal : FillMethod::Radial360);
                barImage.SetFillAmount(0.5f);
                m_Bars.push_back(&barImage);
                Rect(row, {200, 0}, {40, 40})
                    .GetGameObject()
                    .AddComponent<Image>()
                    .SetColor({0.2f, 0.8f, 0.3f, 1.0f});
            }
        }
    }

    // What a busy frame changes: ten counters, twenty bars, five moving icons.
    void Change(int i_Frame)
    {
        // Steps of 5 reach at most 45 past the start, so the ten labels stay distinct after
        // wrapping at 48. Frame 1 writes 7 to 16 into labels 1, 6, 11 and so on up to 46.
        for (int i = 0; i < 10; ++i)
            m_Values[static_cast<std::size_t>((i_Frame + i * 5) % 48)]->SetText(
                fmt::format("{}", i_Frame * 7 + i));
        // Steps of 2 keep the parity of the frame number, and even indices are the horizontal
        // bars, so even frames touch twenty horizontal bars and odd frames twenty radial ones.
        // Frame 1 sets amounts from 0.01 to 0.20.
        for (int i = 0; i < 20; ++i)
            m_Bars[static_cast<std::size_t>((i_Frame + i * 2) % 48)]->SetFillAmount(
                static_cast<float>((i_Frame + i) % 100) / 100.0f);
        // The offset cycles through 0..19, so an icon moves on every consecutive frame; the
        // highest index, 36, needs no wrapping.
        for (int i = 0; i < 5; ++i)
            m_Icons[static_cast<std::size_t>(i * 9)]->SetAnchoredPosition(
                {-190.0f + static_cast<float>(i_Frame % 20), 0.0f});
    }

    CanvasSystem& Canvases() { return m_Canvases; }
    int ElementCount() const { return m_Elements; }

private:
    // Every element but the canvas is made here, which keeps m_Elements right; the constructor
    // counts the canvas by hand.
    RectTransform& Rect(RectTransform& io_Parent, glm::vec2 i_Position, glm::vec2 i_Size)
    {
        RectTransform& rect = CreateUiObject(m_Scene, "Element", &io_Parent.GetTransform());
        rect.SetSizeDelta(i_Size);
        rect.SetAnchoredPosition(i_Position);
        ++m_Elements;
        return rect;
    }
    Text& Label(RectTransform& io_Parent, glm::vec2 i_Position, glm::vec2 i_Size, std::string i_Text)
    {
        Text& text = Rect(io_Parent, i_Position, i_Size).GetGameObject().AddComponent<Text>();
        text.SetFontSize(28);
        text.SetAlignment(Alignment::MiddleLeft);
        text.SetText(std::move(i_Text));
        return text;
    }

    // Must stay declared before m_Canvases, which is constructed with it: members are destroyed in
    // reverse order, so the scene outlives the canvas system.
    Scene m_Scene;
    CanvasSystem m_Canvases;
    std::vector<RectTransform*> m_Icons;
    std::vector<Text*> m_Values;
    std::vector<Image*> m_Bars;
    int m_Elements = 0;
};

void BM_RenderPassUnchanged(benchmark::State& state)
{
    BusyInterface ui;
    // The first pass over a new interface runs outside the loop, so its layout work does not enter
    // the measurement.
    std::size_t quads = ui.Canvases().BuildDrawList().Quads().size();
    for (auto _ : state)
        quads = ui.Canvases().BuildDrawList().Quads().size();
    state.counters["elements"] = ui.ElementCount();
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_RenderPassUnchanged)->Unit(benchmark::kMicrosecond);

void BM_RenderPassBusyFrame(benchmark::State& state)
{
    BusyInterface ui;
    ui.Canvases().BuildDrawList();
    int frame = 0;
    for (auto _ : state)
    {
        // Change() runs inside the timing, so its own cost, text formatting included, is part of
        // the result.
        ui.Change(++frame);
        benchmark::DoNotOptimize(ui.Canvases().BuildDrawList().Quads().size());
    }
    state.counters["elements"] = ui.ElementCount();
}
BENCHMARK(BM_RenderPassBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_PointerPassHeldFinger(benchmark::State& state)
{
    BusyInterface ui;
    ui.Canvases().BuildDrawList();
    float x = 300.0f;
    for (auto _ : state)
    {
        // The finger moves one unit per pass from 300 up to 801, then jumps back to 300, so the
        // passes do not all test the same point.
        x = x > 800.0f ? 300.0f : x + 1.0f;
        benchmark::DoNotOptimize(ui.Canvases().Raycast({x, 1500.0f}));
    }
}
BENCHMARK(BM_PointerPassHeldFinger)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
