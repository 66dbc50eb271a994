/*
 * Checks how a font is loaded, measured, laid out in lines and rasterised into atlas pages. One
 * font is loaded for the whole suite and shared, so glyphs rasterised by one test may already be
 * cached in the next. The tests of damaged fonts leave it alone: they read the file's bytes again,
 * change a few and pass the copy to Font::FromMemory. The helpers BigEndian and GlyphAt find the
 * bytes to change by walking the TrueType table directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "RenderTestSupport.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"

namespace platform {
namespace {

class FontTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // release() hands ownership to the static pointer, which TearDownTestSuite deletes. After a
    // failed load it is null, and deleting null does nothing.
    font = Font::LoadFile(test::FontPath(), &error).release();
    ASSERT_NE(font, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }
  static Font* font;
};

Font* FontTest::font = nullptr;

TEST_F(FontTest, RefusesFilesThatAreNoFont) {
  test::TempDir dir;
  dir.Write("bad.ttf", "definitely not a font");
  std::string error;
  EXPECT_EQ(Font::LoadFile(dir / "bad.ttf", &error), nullptr);
  EXPECT_TRUE(test::Contains(error, "not a TrueType font"));
  EXPECT_EQ(Font::LoadFile(dir / "none.ttf", &error), nullptr);
  EXPECT_TRUE(test::Contains(error, "cannot open"));
  EXPECT_EQ(Font::FromMemory({}, &error), nullptr);
}

// stb_truetype reads wherever the font's offsets point: a font cut short or with a
// table pointing past its end once crashed the reader. Each is refused with a reason.
TEST_F(FontTest, RefusesAFontWhoseTablesDoNotFitItsBytes) {
  std::string whole;
  {
    std::ifstream in(test::FontPath(), std::ios::binary);
    // Binary mode keeps the bytes as they are on disk, and the block closes the file before the
    // bytes are used.
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(whole.size(), 100000u);
  auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
  std::string error;
  // 11 bytes is one short of the 12-byte header, 40 ends inside the second 16-byte directory
  // record (28..43), and the longer cuts lose table data.
  for (const std::size_t cut : {std::size_t{11}, std::size_t{40}, std::size_t{1000}, whole.size() / 2}) {
    EXPECT_EQ(Font::FromMemory(bytes(whole.substr(0, cut)), &error), nullptr) << cut;
    EXPECT_TRUE(test::Contains(error, "not a TrueType font")) << error;
  }
  // The first table's length made far larger than the file.
  std::string stretched = whole;
  // Records start at byte 12 and hold tag, checksum, offset and length, four bytes each. Byte 24
  // is thus the top byte of the first length, and 0x7f makes that at least 2,130,706,432.
  stretched[12 + 12] = '\x7f';
  EXPECT_EQ(Font::FromMemory(bytes(stretched), &error), nullptr);
  EXPECT_TRUE(test::Contains(error, "runs past the end")) << error;
  // The untouched bytes still load, so the refusals above come from the damage and not from the
  // way the bytes are passed.
  EXPECT_NE(Font::FromMemory(bytes(whole), &error), nullptr) << error;
}

// Reads up to four bytes, highest first: 0x01 0x2c gives 1 * 256 + 44 = 300. The cast stops bytes
// above 0x7f from being sign-extended. Nothing checks the range, so at + bytes must lie within b.
std::uint32_t BigEndian(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// Where glyph g's outline starts in the font file.
std::size_t GlyphAt(const std::string& font, int g) {
  std::size_t loca = 0, glyf = 0, head = 0;
  // The number of tables is at byte 4, and record i starts at 12 + 16 * i with its table's offset
  // 8 bytes in.
  for (std::uint32_t i = 0; i < BigEndian(font, 4, 2); ++i) {
    const std::string tag = font.substr(12 + 16 * i, 4);
    const std::size_t at = BigEndian(font, 12 + 16 * i + 8, 4);
    if (tag == "loca") loca = at;
    if (tag == "glyf") glyf = at;
    if (tag == "head") head = at;
  }
  // This field of "head" gives the width of the entries in "loca": zero means two bytes holding
  // half the offset, otherwise four bytes holding all of it. In the short form glyph 10 has its
  // entry at loca + 20, and a stored 300 means 600 bytes into "glyf".
  const bool longOffsets = BigEndian(font, head + 50, 2) != 0;
  return glyf + (longOffsets ? BigEndian(font, loca + 4 * g, 4) : 2 * BigEndian(font, loca + 2 * g, 2));
}

// stb_truetype stops the program on a character map of a format it cannot read (the
// fuzzer found one); such a font is refused before it gets there.
TEST_F(FontTest, RefusesACharacterMapOfAFormatTheReaderLacks) {
  std::string bytes;
  {
    std::ifstream in(test::FontPath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t cmap = 0;
  for (std::uint32_t i = 0; i < BigEndian(bytes, 4, 2); ++i) {
    if (bytes.substr(12 + 16 * i, 4) == "cmap") cmap = BigEndian(bytes, 12 + 16 * i + 8, 4);
  }
  // Offset 0 is the file's own header, so it can stand for "not found"; going on with it would
  // overwrite the wrong bytes.
  ASSERT_NE(cmap, 0u);
  // Every map made format 2 (high-byte mapping), which the reader never learnt.
  for (std::uint32_t i = 0; i < BigEndian(bytes, cmap + 2, 2); ++i) {
    // The map count is at cmap + 2 and 8-byte records follow from cmap + 4, each with its map's
    // offset, counted from cmap, in the last four bytes. For i = 1 that offset is read at cmap +
    // 16.
    const std::size_t map = cmap + BigEndian(bytes, cmap + 4 + 8 * i + 4, 4);
    bytes[map] = '\0';
    bytes[map + 1] = '\2';
  }
  std::string error;
  EXPECT_EQ(Font::FromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &error), nullptr);
  EXPECT_TRUE(test::Contains(error, "character map is of a format")) << error;
}

// A glyph made of itself (stb_truetype once followed it until the stack ran out) is
// drawn as nothing; the font's other glyphs still draw.
TEST_F(FontTest, AGlyphWhoseOutlineDoesNotHoldIsDrawnAsNothing) {
  std::string bytes;
  {
    std::ifstream in(test::FontPath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const int accented = font->GlyphIndex(U'\u00e9');
  const std::size_t at = GlyphAt(bytes, accented);
  // The first two bytes are the contour count, negative for a glyph built from others. The two
  // checks together let just -1 through, so the bytes changed below really are a part's index.
  ASSERT_GT(static_cast<std::int16_t>(BigEndian(bytes, at, 2)), -2) << "a composite glyph";
  ASSERT_LT(static_cast<std::int16_t>(BigEndian(bytes, at, 2)), 0) << "a composite glyph";
  // Its first part: itself.
  bytes[at + 12] = static_cast<char>(accented >> 8);
  // The glyph's header takes 10 bytes and the part's flags 2, so the part's index is at 12 and 13,
  // high byte first: glyph 300 is written as 1, 44.
  bytes[at + 13] = static_cast<char>(accented & 0xff);
  std::string error;
  // The font as a whole is accepted; the loop shows when the glyph is asked for, where page -1
  // stands for no bitmap.
  auto broken = Font::FromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &error);
  ASSERT_NE(broken, nullptr) << error;
  EXPECT_EQ(broken->Glyph(accented, 24).page, -1);
  EXPECT_NE(broken->Glyph(broken->GlyphIndex(U'A'), 24).page, -1);
}

TEST_F(FontTest, MetricsScaleWithSize) {
  FontMetrics small = font->Metrics(16);
  FontMetrics large = font->Metrics(32);
  EXPECT_GT(small.ascent, 0.0f);
  EXPECT_GT(small.descent, 0.0f);
  EXPECT_NEAR(large.ascent, 2 * small.ascent, 0.01f);
  // Descent counts as a positive distance below the baseline, so the three parts are simply added.
  EXPECT_NEAR(large.lineHeight, large.ascent + large.descent + large.lineGap, 0.01f);
  // Sizes round to whole pixels and are clamped at both ends, so a negative or huge size still
  // gives a usable one.
  EXPECT_EQ(Font::PixelSize(15.6f), 16);
  EXPECT_EQ(Font::PixelSize(-3.0f), Font::MIN_PIXEL_SIZE);
  EXPECT_EQ(Font::PixelSize(1e9f), Font::MAX_PIXEL_SIZE);
}

TEST_F(FontTest, MeasureGrowsWithSizeAndText) {
  TextExtent shortSmall = font->Measure("Key", 16);
  TextExtent longSmall = font->Measure("Key Cave", 16);
  TextExtent shortLarge = font->Measure("Key", 32);
  EXPECT_GT(shortSmall.width, 0.0f);
  EXPECT_GT(longSmall.width, shortSmall.width);
  EXPECT_NEAR(shortLarge.width, 2 * shortSmall.width, 1.0f);
  EXPECT_GT(shortLarge.height, shortSmall.height);
  EXPECT_EQ(shortSmall.lines, 1);

  TextExtent twoLines = font->Measure("Key\nCave Key", 16);
  EXPECT_EQ(twoLines.lines, 2);
  // The widest line sets the width. "Cave Key" has the same letters as "Key Cave", so the two
  // agree as long as kerning around the space does not differ.
  EXPECT_FLOAT_EQ(twoLines.width, longSmall.width);
  EXPECT_NEAR(twoLines.height, shortSmall.height + font->Metrics(16).lineHeight, 0.01f);
  EXPECT_EQ(font->Measure("", 16).height, 0.0f);
  // Invalid bytes measure as replacement glyphs instead of vanishing.
  EXPECT_GT(font->Measure("\xFF", 16).width, 0.0f);
}

TEST_F(FontTest, KerningPullsPairsTogether) {
  float pair = font->Measure("AV", 64).width;
  float apart = font->Measure("A", 64).width + font->Measure("V", 64).width;
  // Without kerning the pair would measure exactly the sum of its letters.
  EXPECT_LT(pair, apart);
}

TEST_F(FontTest, WrapsAtSpacesAndBreaksLongWords) {
  float word = font->Measure("Cave", 20).width;
  // One and a half words leave no room for a second word, so each takes its own line. Four glyphs
  // a line means that the space at the break is not counted.
  TextLayout wrapped(*font, 20, "Cave Cave Cave", word * 1.5f);
  ASSERT_EQ(wrapped.Lines().size(), 3u);
  for (const TextLayout::Line& line : wrapped.Lines()) {
    EXPECT_EQ(line.glyphCount, 4u);
    EXPECT_LE(line.width, word * 1.5f);
  }
  // Two words and a space fit into 2.6 words but three words do not, hence two lines.
  TextLayout twoPerLine(*font, 20, "Cave Cave Cave", word * 2.6f);
  EXPECT_EQ(twoPerLine.Lines().size(), 2u);

  // With no space to wrap at, the word has to be split between letters.
  TextLayout broken(*font, 20, "Stalactites", word);
  EXPECT_GT(broken.Lines().size(), 1u);
  for (const TextLayout::Line& line : broken.Lines()) {
    EXPECT_GE(line.glyphCount, 1u);
    EXPECT_LE(line.width, word);
  }
  // A width smaller than any letter still places one letter per line.
  TextLayout narrow(*font, 20, "abc", 1.0f);
  EXPECT_EQ(narrow.Lines().size(), 3u);
}

struct AlignmentCase {
  TextAlignment alignment;
  float expectedLeft;  // 0 left, 0.5 centred, 1 right: fraction of the free width
  float expectedTop;
};

TEST_F(FontTest, ArrangesLinesInsideTheBox) {
  const RectF box{100, 50, 300, 200};
  const AlignmentCase cases[] = {
      {{HorizontalAlignment::LEFT, VerticalAlignment::TOP}, 0.0f, 0.0f},
      {{HorizontalAlignment::CENTRE, VerticalAlignment::MIDDLE}, 0.5f, 0.5f},
      {{HorizontalAlignment::RIGHT, VerticalAlignment::BOTTOM}, 1.0f, 1.0f},
  };
  for (const AlignmentCase& c : cases) {
    TextLayout layout(*font, 24, "Hi\nthere", 0.0f);
    layout.Arrange(box, c.alignment);
    const TextLayout::Line& second = layout.Lines()[1];
    float left = layout.Glyphs()[second.firstGlyph].x;
    EXPECT_NEAR(left, box.x + (box.w - second.width) * c.expectedLeft, 1.0f);
    float top = layout.Glyphs()[0].baseline - layout.Metrics().ascent;
    EXPECT_NEAR(top, box.y + (box.h - layout.Height()) * c.expectedTop, 1.0f);
    EXPECT_NEAR(layout.Glyphs()[second.firstGlyph].baseline - layout.Glyphs()[0].baseline, layout.Metrics().lineHeight,
                1.0f);
  }
}

TEST_F(FontTest, GlyphsAreRasterisedOncePerSize) {
  int glyph = font->GlyphIndex(U'K');
  ASSERT_GT(glyph, 0);
  const FontGlyph& small = font->Glyph(glyph, 12);
  // 12.2 rounds to 12, so the same cached entry must come back, which comparing addresses proves.
  // The references are held across later Glyph calls, so adding an entry must not move the earlier
  // ones.
  const FontGlyph& again = font->Glyph(glyph, 12.2f);
  const FontGlyph& large = font->Glyph(glyph, 48);
  EXPECT_EQ(&small, &again);
  EXPECT_NE(&small, &large);
  // The size is four times as large; asking for three leaves room for rounding to whole pixels.
  EXPECT_GT(large.atlasRect.h, 3 * small.atlasRect.h);
  // The bitmap sits above the baseline.
  EXPECT_LT(large.offsetY, 0);
  // A space has nothing to draw, so it has no page and must not be used to look one up.
  EXPECT_EQ(font->Glyph(font->GlyphIndex(U' '), 12).page, -1);
  const Image& page = font->Atlas().Page(large.page);
  // Counts fully opaque pixels down the column two in from the left edge, which runs through the
  // upright stroke of the K. More than half must be solid, so a blank or misplaced bitmap fails.
  int solid = 0;
  for (int y = 0; y < large.atlasRect.h; ++y)
    solid += page.Pixel(large.atlasRect.x + 2, large.atlasRect.y + y).a == 255;
  EXPECT_GT(solid, large.atlasRect.h / 2);
}

}  // namespace
}  // namespace platform
