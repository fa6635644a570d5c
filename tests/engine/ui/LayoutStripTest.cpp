/*
 * Checks where row and column layouts put their children and what size they give them. MakeStrip
 * builds a strip with its children, a test changes settings, and Placed runs a layout pass before
 * it measures one child from the strip's top-left corner. Settings thus take effect at the next
 * Placed call, and they stay in force for the later checks of the same test.
 */
#include "engine/ui/LayoutStrip.h"

#include "tests/engine/ui/UiFixture.h"

#include <memory>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

class LayoutStripTest : public UiFixture
{
protected:
    // A 600 x 200 strip at the canvas centre with children of the given sizes.
    template <typename Strip> Strip& MakeStrip(std::initializer_list<glm::vec2> i_Sizes)
    {
        // Meant to be called once per test: it appends to m_Children, whose indices must match the
        // order of the given sizes.
        RectTransform& canvas = MakeCanvas();
        m_Strip =
            &MakeRect(canvas, "Strip", glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {600, 200});
        Strip& strip = m_Strip->GetGameObject().AddComponent<Strip>();
        for (const glm::vec2 size : i_Sizes)
            m_Children.push_back(&MakeRect(*m_Strip, "Child", glm::vec2(0.5f), glm::vec2(0.5f),
                                           glm::vec2(0.5f), {0, 0}, size));
        return strip;
    }
    // A child's rectangle relative to the strip's top-left corner, y downwards: {left, top, width, height}.
    glm::vec4 Placed(std::size_t i_Child)
    {
        m_Canvases.Refresh();
        const UiRect strip = m_Strip->ScreenBounds();
        const UiRect child = m_Children[i_Child]->ScreenBounds();
        // Screen y grows upwards, so the distance from the top is the strip's upper edge minus the
        // child's.
        return {child.Position.x - strip.Position.x, strip.Max().y - child.Max().y, child.Size.x,
                child.Size.y};
    }
    static void ExpectPlaced(glm::vec4 i_Actual, glm::vec4 i_Expected, const char* i_What)
    {
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(i_Actual[i], i_Expected[i], 1e-3f) << i_What << " component " << i;
    }

    RectTransform* m_Strip = nullptr;
    std::vector<RectTransform*> m_Children;
};

TEST_F(LayoutStripTest, RowPlacesChildrenWithPaddingSpacingAndAlignment)
{
    HorizontalLayout& strip = MakeStrip<HorizontalLayout>({{100, 50}, {50, 80}, {70, 20}});
    // Padding is given as left, right, top, bottom. With spacing 8, the second child starts at 10
    // + 100 + 8 = 118 and the third at 118 + 50 + 8 = 176.
    strip.SetPadding({10, 20, 5, 15});
    strip.SetSpacing(8);
    ExpectPlaced(Placed(0), {10, 5, 100, 50}, "first, upper left");
    ExpectPlaced(Placed(1), {118, 5, 50, 80}, "second after the spacing");
    ExpectPlaced(Placed(2), {176, 5, 70, 20}, "third");

    strip.SetChildAlignment(Alignment::MiddleCenter);
    // Content 236 wide in 570: 167 free, half of it before. Height inside the padding: 180.
    ExpectPlaced(Placed(0), {10 + 167, 5 + 65, 100, 50}, "centred");
    // 108 is the first child's width plus the spacing, and 50 is half of the 180 - 80 left over in
    // height.
    ExpectPlaced(Placed(1), {10 + 167 + 108, 5 + 50, 50, 80}, "each centred across on its own height");

    strip.SetChildAlignment(Alignment::LowerRight);
    ExpectPlaced(Placed(2), {600 - 20 - 70, 200 - 15 - 20, 70, 20}, "lower right");

    strip.SetReverseArrangement(true);
    ExpectPlaced(Placed(0), {600 - 20 - 100, 200 - 15 - 50, 100, 50},
                 "reversed: the first child ends the row");

    m_Children[1]->GetGameObject().SetActive(false);
    strip.SetReverseArrangement(false);
    strip.SetChildAlignment(Alignment::UpperLeft);
    // The third child moves up to 118, the place the second one had, so neither its width nor its
    // spacing is kept.
    ExpectPlaced(Placed(2), {118, 5, 70, 20}, "inactive children take no place");
}

TEST_F(LayoutStripTest, ColumnControlsAndExpandsChildSizes)
{
    VerticalLayout& strip = MakeStrip<VerticalLayout>({{100, 30}, {50, 50}});
    m_Strip->SetSizeDelta({200, 300});
    strip.SetSpacing(10);
    ExpectPlaced(Placed(1), {0, 40, 50, 50}, "column from the top");

    // The first argument is for width and the second for height, so only the column's direction
    // expands here.
    strip.SetChildForceExpand(false, true);
    // 300 - 30 - 50 - 10 = 210 free, shared out: each child's slot grows by 105; without size
    // control the child keeps its size at the top of its slot.
    ExpectPlaced(Placed(1), {0, 30 + 105 + 10, 50, 50}, "spread over equal shares");

    strip.SetControlChildSize(true, true);
    strip.SetChildForceExpand(true, true);
    ExpectPlaced(Placed(0), {0, 0, 200, 30 + 105},
                 "sized to fill: the column's width, its share of the height");
    // The first slot ends at 135, the spacing leads to 145, and 145 + 155 fills the 300 exactly.
    // Placed has refreshed once more by now, so repeated passes must not let the sizes grow.
    ExpectPlaced(Placed(1), {0, 145, 200, 50 + 105}, "the second likewise");

    strip.SetChildForceExpand(false, false);
    strip.SetChildAlignment(Alignment::UpperCenter);
    // The sprite's 40 x 24 rectangle, and not its 64 x 64 texture, gives the child's size.
    // Centring it in the 200 wide column leaves 80 on the left.
    m_Children[0]->GetGameObject().AddComponent<Image>().SetSprite(AssetRef<Sprite>(
        "sprites/icon.json", std::make_shared<Sprite>(Sprite{"ui.png", {64, 64}, {0, 0, 40, 24}, {}})));
    ExpectPlaced(Placed(0), {80, 0, 40, 24}, "controlled without expansion: the sprite's own size, centred");
}

} // namespace
} // namespace Lumo::Engine::Tests
