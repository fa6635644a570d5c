/*
 * Keeps the outline of the filled area as a list of spans, ordered left to right and together
 * covering the page's whole width. For each rectangle Pack asks FitAt for a row at every span,
 * picks the best and lets Place move the outline there. PackSmallest repeats this from scratch on
 * growing pages until one holds everything. Space left behind a rectangle that bridges uneven
 * spans is lost, as the outline records one row per column.
 */
#include "tools/spritegen/AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Lumo::Tools
{

namespace
{
// A run of columns whose filled part reaches down to the same row.
struct SkylineSpan
{
    int X = 0;
    int Y = 0;
    int Width = 0;
};

// The lowest row at which a rectangle of the width can sit with its left edge at span i, or -1.
int FitAt(const std::vector<SkylineSpan>& i_Skyline, std::size_t i_Span, glm::ivec2 i_Size, glm::ivec2 i_Page)
{
    // Passing this test also ends the loop below in time: the spans reach the page's right edge,
    // so widthLeft runs out before the list does.
    if (i_Skyline[i_Span].X + i_Size.x > i_Page.x)
        return -1;
    int y = 0;
    int widthLeft = i_Size.x;
    for (std::size_t i = i_Span; widthLeft > 0; ++i)
    {
        // The rectangle must clear every span it covers, so the one filled furthest down sets its
        // row.
        y = std::max(y, i_Skyline[i].Y);
        if (y + i_Size.y > i_Page.y)
            return -1;
        widthLeft -= i_Skyline[i].Width;
    }
    return y;
}

void Place(std::vector<SkylineSpan>& io_Skyline, std::size_t i_Span, int i_Y, glm::ivec2 i_Size)
{
    // On an empty page 64 wide, placing 14 x 10 turns {0, 0, 64} into {0, 10, 14} and {14, 0, 50}.
    const SkylineSpan placed{io_Skyline[i_Span].X, i_Y + i_Size.y, i_Size.x};
    io_Skyline.insert(io_Skyline.begin() + static_cast<std::ptrdiff_t>(i_Span), placed);
    // Shrink or remove the spans now under the placed rectangle.
    const int right = placed.X + placed.Width;
    for (std::size_t i = i_Span + 1; i < io_Skyline.size();)
    {
        SkylineSpan& span = io_Skyline[i];
        if (span.X >= right)
            break;
        const int cut = std::min(right - span.X, span.Width);
        span.X += cut;
        span.Width -= cut;
        if (span.Width == 0)
            io_Skyline.erase(io_Skyline.begin() + static_cast<std::ptrdiff_t>(i));
        else
            break;
    }
    // Merge neighbours at the same height.
    for (std::size_t i = 0; i + 1 < io_Skyline.size();)
        if (io_Skyline[i].Y == io_Skyline[i + 1].Y)
        {
            // Staying at i after a merge lets a run of three or more equal spans collapse into
            // one.
            io_Skyline[i].Width += io_Skyline[i + 1].Width;
            io_Skyline.erase(io_Skyline.begin() + static_cast<std::ptrdiff_t>(i + 1));
        }
        else
            ++i;
}
} // namespace

std::optional<std::vector<PackedRect>> AtlasPacker::Pack(std::span<const glm::ivec2> i_Sizes,
                                                         glm::ivec2 i_Page)
{
    std::vector<std::size_t> order(i_Sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&i_Sizes](std::size_t i_A, std::size_t i_B)
                     {
                         if (i_Sizes[i_A].y != i_Sizes[i_B].y)
                             return i_Sizes[i_A].y > i_Sizes[i_B].y;
                         return i_Sizes[i_A].x > i_Sizes[i_B].x;
                     });
    std::vector<PackedRect> positions(i_Sizes.size());
    std::vector<SkylineSpan> skyline{{0, 0, i_Page.x}};
    for (const std::size_t index : order)
    {
        const glm::ivec2 size = i_Sizes[index];
        // An empty or negative size fails the whole call; with width 0, FitAt's loop would end
        // without looking at a span.
        if (size.x <= 0 || size.y <= 0)
            return std::nullopt;
        int bestBottom = std::numeric_limits<int>::max();
        int bestY = -1;
        std::size_t bestSpan = 0;
        for (std::size_t i = 0; i < skyline.size(); ++i)
        {
            const int y = FitAt(skyline, i, size, i_Page);
            // Spans run left to right, so the strict comparison leaves a tie with the leftmost
            // one.
            if (y >= 0 && y + size.y < bestBottom)
            {
                bestBottom = y + size.y;
                bestY = y;
                bestSpan = i;
            }
        }
        if (bestY < 0)
            return std::nullopt;
        positions[index] = {skyline[bestSpan].X, bestY};
        Place(skyline, bestSpan, bestY, size);
    }
    return positions;
}

std::optional<std::pair<glm::ivec2, std::vector<PackedRect>>>
AtlasPacker::PackSmallest(std::span<const glm::ivec2> i_Sizes, int i_MaxSide)
{
    // The pages tried are 64 x 64, 128 x 64, 128 x 128, 256 x 128 and so on. With i_MaxSide below
    // 64 none is tried.
    for (glm::ivec2 page{64, 64}; page.x <= i_MaxSide && page.y <= i_MaxSide;)
    {
        if (auto positions = Pack(i_Sizes, page))
            return std::make_pair(page, std::move(*positions));
        if (page.x > page.y)
            page.y *= 2;
        else
            page.x *= 2;
    }
    return std::nullopt;
}

} // namespace Lumo::Tools
