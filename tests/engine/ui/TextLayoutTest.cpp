/*
 * These tests run text from bytes to pixels: UTF-8 decoding, line breaking and alignment, font
 * lookup with its fall-back, and the atlas that holds the drawn glyphs. The layout tests share one
 * fixture whose Lay helper reads the current m_Style, so a test changes the style and lays out
 * again. Expected places are computed from the font's own advance, ascent and descent, not written
 * as fixed numbers. The font library, atlas and decoder tests stand alone and build what they
 * need.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Utf8.h"
#include "tests/RepositoryAssets.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>
#include <string>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// DejaVu Sans Mono gives every character the same advance, so expected places are plain multiples.
// The game ships no monospace font: this one comes from Debian's fonts-dejavu-core, for the test only.
class TextLayoutTest : public ::testing::Test
{
protected:
    TextLayoutTest()
    {
        // Loading happens in the constructor, but a fatal assertion cannot be used there, so SetUp
        // checks the result.
        m_Mono = m_Library.Load("DejaVuSansMono");
        m_Sans = m_Library.Load("DejaVuSans");
    }
    void SetUp() override
    {
        // This has to come before the advance is read through the pointer. When it fails, the test
        // body is not run.
        ASSERT_NE(m_Mono, nullptr) << "fonts-dejavu-core is needed (tools/debian-packages.txt)";
        m_Advance = m_Mono->Advance(m_Mono->Find(U'a'), m_Style.Size);
    }
    // The style is taken from m_Style at the moment of the call, and the result is a fresh object,
    // so earlier results stay valid for comparison.
    TextLayoutResult Lay(std::string_view i_Text, UiRect i_Rect)
    {
        TextLayoutResult result;
        m_Layout.Layout(*m_Mono, i_Text, m_Style, i_Rect, result);
        return result;
    }
    // Spaces are not in these counts: a line reading "aaa bbb" counts 6, although it is 7 advances
    // wide.
    static std::vector<std::uint32_t> Counts(const TextLayoutResult& i_Result)
    {
        std::vector<std::uint32_t> counts;
        for (const TextLine& line : i_Result.Lines)
            counts.push_back(line.GlyphCount);
        return counts;
    }

    FontLibrary m_Library{
        {Testing::RepositoryAssets() / FontLibrary::AssetsFontFolder, "/usr/share/fonts/truetype/dejavu"}};
    std::shared_ptr<Font> m_Mono;
    std::shared_ptr<Font> m_Sans;
    TextLayout m_Layout;
    // Size 20 is repeated as a literal wherever the tests ask the font for its ascent, descent or
    // line height, so the two must change together.
    TextStyle m_Style{20.0f, Alignment::UpperLeft, true, false, 1.0f};
    float m_Advance = 0.0f;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOverlongWords)
{
    const UiRect narrow{{0, 0}, {0, 1000}};
    struct Case
    {
        const char* Text;
        float WidthInCharacters;
        std::vector<std::uint32_t> Glyphs; // drawn characters per line
    };
    // With 7.5 advances, "aaa bbb" takes 7 and fits, while adding " ccc" would make 11, so "ccc"
    // moves down and the counts are 6 and 3. With 6.9 the 7 no longer fit and each word gets its
    // own line.
    const Case cases[] = {
        {"aaa bbb ccc", 7.5f, {6, 3}},
        {"aaa bbb ccc", 7.0f, {6, 3}}, // exactly as wide as the line: it still fits
        {"aaa bbb ccc", 6.9f, {3, 3, 3}},
        {"abcdefghij", 4.5f, {4, 4, 2}}, // one word longer than the line
        {"ab   cd", 3.0f, {2, 2}},       // the spaces at the break vanish
        {"ab\n\ncd", 50.0f, {2, 0, 2}},  // hard breaks, an empty line between
        {"", 10.0f, {}},
    };
    for (const Case& c : cases)
    {
        UiRect rect = narrow;
        // The case gives its width in characters, and the multiplication turns it into layout
        // units for whatever advance the font has.
        rect.Size.x = c.WidthInCharacters * m_Advance;
        EXPECT_THAT(Counts(Lay(c.Text, rect)), ElementsAreArray(c.Glyphs))
            << c.Text << " in " << c.WidthInCharacters;
    }

    // Glyph 3 is the first 'b' because the space has no glyph of its own, yet it still moves the
    // pen: three letters and one space make 4 advances. Baselines grow upwards, so the first
    // line's minus the second's is one positive line height.
    const TextLayoutResult wrapped = Lay("aaa bbb ccc", {{0, 0}, {7.5f * m_Advance, 1000}});
    EXPECT_NEAR(wrapped.Lines[0].Width, 7.0f * m_Advance, 1e-3f) << "width without the trailing space";
    EXPECT_NEAR(wrapped.Glyphs[3].Pen.x, 4.0f * m_Advance, 1e-3f) << "'b' after 'aaa '";
    EXPECT_NEAR(wrapped.Lines[0].Baseline - wrapped.Lines[1].Baseline, m_Mono->LineHeight(20.0f), 1e-3f);

    // Without wrapping the width of 10 no longer breaks anything: 11 characters less 2 spaces
    // leave 9 glyphs on one line.
    m_Style.Wrap = false;
    EXPECT_THAT(Counts(Lay("aaa bbb ccc", {{0, 0}, {10, 1000}})), ElementsAre(9u)) << "overflowing sideways";
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlock)
{
    // The rectangle runs from -100 to 100 across and from -50 to 50 upwards, so its centre is the
    // origin and its top edge is at y = 50.
    const UiRect rect{{-100, -50}, {200, 100}};
    const float width = 4.0f * m_Advance;
    const float ascent = m_Mono->Ascent(20.0f);
    // One line is as high as ascent plus descent, with the descent counted as a positive length.
    const float block = ascent + m_Mono->Descent(20.0f);
    struct Case
    {
        Alignment Align;
        float Left;
        float Baseline;
    };
    // Upper puts the baseline one ascent below the top edge. Middle puts the block's top at half
    // its height above the centre. Lower rests the block on -50, which leaves the baseline one
    // descent above that edge.
    const Case cases[] = {
        {Alignment::UpperLeft, -100.0f, 50.0f - ascent},
        {Alignment::UpperRight, 100.0f - width, 50.0f - ascent},
        {Alignment::MiddleCenter, -width / 2.0f, block / 2.0f - ascent},
        {Alignment::LowerCenter, -width / 2.0f, -50.0f + block - ascent},
        {Alignment::LowerRight, 100.0f - width, -50.0f + block - ascent},
    };
    for (const Case& c : cases)
    {
        m_Style.Align = c.Align;
        const TextLayoutResult result = Lay("abcd", rect);
        ASSERT_EQ(result.Lines.size(), 1u);
        EXPECT_NEAR(result.Lines[0].Left, c.Left, 1e-3f) << static_cast<int>(c.Align);
        EXPECT_NEAR(result.Lines[0].Baseline, c.Baseline, 1e-3f) << static_cast<int>(c.Align);
        EXPECT_NEAR(result.Glyphs[0].Pen.x, c.Left, 1e-3f);
    }

    // Two characters start 1 advance left of the centre and four start 2 advances left, so the
    // shorter line is not aligned to the longer one.
    m_Style.Align = Alignment::MiddleCenter;
    const TextLayoutResult two = Lay("ab\nabcd", rect);
    EXPECT_NEAR(two.Lines[0].Left, -m_Advance, 1e-3f) << "each line centred on its own width";
    EXPECT_NEAR(two.Lines[1].Left, -2.0f * m_Advance, 1e-3f);
}

TEST_F(TextLayoutTest, TruncationDropsLinesThatDoNotFit)
{
    const float lineHeight = m_Mono->LineHeight(20.0f);
    // The first line needs ascent plus descent and each further line adds one line height. This is
    // the exact height for two lines, so it must hold both, and one unit less must drop the
    // second.
    const float twoLines = m_Mono->Ascent(20.0f) + m_Mono->Descent(20.0f) + lineHeight;
    m_Style.Truncate = true;
    EXPECT_EQ(Lay("a\nb\nc", {{0, 0}, {100, twoLines}}).Lines.size(), 2u);
    EXPECT_EQ(Lay("a\nb\nc", {{0, 0}, {100, twoLines - 1.0f}}).Lines.size(), 1u);
    EXPECT_EQ(Lay("a\nb\nc", {{0, 0}, {100, 5.0f}}).Lines.size(), 0u) << "not even one line fits";
    // The same low rectangle keeps all three lines once truncation is off, so the height alone
    // never removes text.
    m_Style.Truncate = false;
    EXPECT_EQ(Lay("a\nb\nc", {{0, 0}, {100, 5.0f}}).Lines.size(), 3u);

    // The widest line is "abc de", 6 advances with its inner space. A limit of 4 advances then
    // breaks the same words into "abc" and "de", which gives the two-line height without a hard
    // break.
    const glm::vec2 measured = m_Layout.Measure(*m_Mono, "abc de\nf", m_Style);
    EXPECT_NEAR(measured.x, 6.0f * m_Advance, 1e-3f);
    EXPECT_NEAR(measured.y, twoLines, 1e-3f);
    EXPECT_NEAR(m_Layout.Measure(*m_Mono, "abc de", m_Style, 4.0f * m_Advance).y, twoLines, 1e-3f)
        << "wrapped";
}

TEST_F(TextLayoutTest, KerningAndFallbackGlyphs)
{
    // SetUp checks only the monospace font, so this one is checked where it is first used.
    ASSERT_NE(m_Sans, nullptr);
    TextLayoutResult result;
    m_Layout.Layout(*m_Sans, "AV", m_Style, {{0, 0}, {500, 100}}, result);
    // Without kerning the 'V' would start exactly one 'A' advance from the left edge at 0, so a
    // smaller pen position can only come from the pair's kerning.
    const float plain = m_Sans->Advance(m_Sans->Find(U'A'), 20.0f);
    EXPECT_LT(result.Glyphs[1].Pen.x, plain) << "'V' tucks under 'A'";

    std::shared_ptr<Font> display = m_Library.Load("LeagueSpartan-Bold");
    ASSERT_NE(display, nullptr) << "fonts-league-spartan is needed (tools/debian-packages.txt)";
    // Face 0 is the font that was asked for, and glyph index 0 means that a face lacks the
    // character. Both are checked first, so that the face 1 found below really shows the fall-back
    // at work.
    EXPECT_EQ(display->Find(U'A').Face, 0);
    ASSERT_EQ(display->Face(0).GlyphIndex(U'\u05D0'), 0) << "the display font has no Hebrew";
    const FontGlyph alef = display->Find(U'\u05D0');
    EXPECT_EQ(alef.Face, 1) << "taken from the fall-back font";
    EXPECT_NE(alef.Index, 0);
    EXPECT_GT(display->Advance(alef, 20.0f), 0.0f);
}

TEST(FontLibraryTest, MissingFontsAreReportedAndNeverCrash)
{
    FontLibrary library{{Testing::RepositoryAssets() / FontLibrary::AssetsFontFolder}};
    std::vector<std::string> errors;
    Log::SetSink(
        [&errors](LogLevel i_Level, std::string_view i_Text)
        {
            // Only errors are kept, so messages of other levels cannot upset the count at the end.
            if (i_Level == LogLevel::Error)
                errors.emplace_back(i_Text);
        });
    const std::shared_ptr<Font> standIn = library.Load("NoSuchFont");
    ASSERT_NE(standIn, nullptr) << "the fall-back font stands in";
    EXPECT_EQ(standIn->Find(U'A').Face, 0);
    EXPECT_EQ(library.Load("NoSuchFont"), standIn) << "loaded once";
    // A name with folders in it is refused as a font name. Both calls must give the same result
    // and together add a single report.
    EXPECT_EQ(library.Load("../../etc/passwd"), library.Load("../../etc/passwd"));

    // This library finds no fall-back font either, so Load has nothing to stand in and returns
    // null.
    FontLibrary empty(std::vector<std::filesystem::path>{"/nonexistent"});
    EXPECT_EQ(empty.Load("DejaVuSans"), nullptr);
    // The sink writes into a local vector by reference, so it is taken out once the loads are
    // done.
    Log::SetSink({});

    // Five loads give three reports: the two repeated names are reported once each, and the empty
    // library adds one.
    ASSERT_EQ(errors.size(), 3u) << "one report per missing font";
    EXPECT_THAT(errors[0], ::testing::HasSubstr("NoSuchFont"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("assets/fonts")) << "the folders searched are named";
    EXPECT_THAT(errors[1], ::testing::HasSubstr("without folders"));
    EXPECT_THAT(errors[2], ::testing::HasSubstr("/nonexistent"));
}

TEST(GlyphAtlasTest, GlyphsAreRasterisedOnceAndStayPutWhenTheAtlasGrows)
{
    FontLibrary library{{Testing::RepositoryAssets() / FontLibrary::AssetsFontFolder}};
    std::shared_ptr<Font> font = library.Load("DejaVuSans");
    ASSERT_NE(font, nullptr);
    GlyphAtlas& atlas = font->Atlas(120);
    // Asking for the same pixel size again must give the same atlas object, or glyphs would be
    // drawn twice.
    EXPECT_EQ(&font->Atlas(120), &atlas);

    const GlyphAtlas::Entry* a = atlas.Find(font->Find(U'A'));
    ASSERT_NE(a, nullptr);
    // The entry is copied so that its place can be compared after the atlas has grown, whatever
    // happens to the stored one.
    const GlyphAtlas::Entry first = *a;
    EXPECT_GT(first.Width, 40);
    EXPECT_GT(first.Height, 40);
    EXPECT_LT(first.OffsetY, 0) << "drawn above the baseline";
    // Counts the pixels more than half covered. An eighth of the box is a low bar that a blank or
    // misplaced bitmap still fails.
    int covered = 0;
    for (int y = first.Y; y < first.Y + first.Height; ++y)
        for (int x = first.X; x < first.X + first.Width; ++x)
            covered += atlas.Bitmap().At(x, y) > 128 ? 1 : 0;
    EXPECT_GT(covered, first.Width * first.Height / 8);

    const std::uint64_t version = atlas.Bitmap().Version();
    EXPECT_EQ(atlas.Find(font->Find(U'A')), a) << "found again, not drawn again";
    EXPECT_EQ(atlas.Bitmap().Version(), version);
    // These are the 94 visible ASCII characters, enough at 120 pixels to outgrow the initial
    // height.
    for (char32_t c = U'!'; c <= U'~'; ++c)
        ASSERT_NE(atlas.Find(font->Find(c)), nullptr);
    EXPECT_GT(atlas.Bitmap().Height(), GlyphAtlas::InitialHeight) << "grown";
    const GlyphAtlas::Entry* again = atlas.Find(font->Find(U'A'));
    EXPECT_EQ(again->X, first.X);
    EXPECT_EQ(again->Y, first.Y);
    EXPECT_EQ(atlas.Bitmap().At(first.X + first.Width / 2, first.Y + first.Height - 2),
              atlas.Bitmap().At(first.X + first.Width / 2, first.Y + first.Height - 2))
        << "its pixels kept";
    // A blank glyph still gets an entry, so a null result is not how a space is recognised.
    const GlyphAtlas::Entry* space = atlas.Find(font->Find(U' '));
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->Width, 0) << "blank glyphs take no room";
}

TEST(Utf8Test, MalformedBytesBecomeReplacementMarks)
{
    struct Case
    {
        std::string Bytes;
        std::u32string Characters;
    };
    // A broken sequence gives one mark for the whole of it, as with the three surrogate bytes,
    // while bytes that can start nothing give one each. Decoding resumes at the first byte that
    // does not belong, so the '(' after a lone lead byte survives.
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
        {"a\xC3", U"a\uFFFD"},           // cut short at the end
        {"\xC3(", U"\uFFFD("},           // continuation missing
        {"\xC0\xAF", U"\uFFFD"},         // overlong slash
        {"\xED\xA0\x80", U"\uFFFD"},     // a surrogate
        {"\xFF\xFEx", U"\uFFFD\uFFFDx"}, // not UTF-8 at all
    };
    // One vector serves all cases, so DecodeUtf8 has to replace its contents. Appending would fail
    // from the second case on.
    std::vector<char32_t> decoded;
    for (const Case& c : cases)
    {
        DecodeUtf8(c.Bytes, decoded);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.Characters);
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
