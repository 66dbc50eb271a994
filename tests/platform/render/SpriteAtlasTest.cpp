/*
 * Checks that a SpriteAtlas turns a JSON index and its page files into named sprites, hands out
 * page pixels whole or in strips, lets pictures in a content folder replace baked sprites, and
 * answers bad input with messages while keeping what is good. Each test starts with a 64x32 page
 * in a temporary folder and an empty atlas, writes or alters files there, loads, and then looks at
 * the sprites or asks for pages. Loading has to come before StartDecoding, DecodePage and
 * ReadPage. Because page pixels are read later than the index, several tests change a page file
 * between the two steps to see the change noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "RenderTestSupport.h"
#include "platform/render/SpriteAtlas.h"
#include "support/PngHeader.h"

namespace platform {
namespace {

using test::Contains;

class SpriteAtlasTest : public testing::Test {
 protected:
  // Runs before each test on a new fixture object, so a test may overwrite this page without
  // touching the others. Its 64x32 size is what the sprite rectangles in the indexes have to fit.
  void SetUp() override {
    Image page(64, 32, Rgba8{10, 20, 30, 255});
    ASSERT_TRUE(page.SavePng(dir / "atlas-0.png"));
  }

  // Loads from text without an index file on disk. The last argument is the name that the messages
  // begin with, which the error tests look for; page files are still read from the folder.
  std::vector<std::string> LoadIndex(const std::string& json) {
    return atlas.LoadIndex(json, dir.Path(), "atlas.json");
  }

  // Declared before atlas and so destroyed after it: decoding ahead reads files from this folder.
  test::TempDir dir;
  SpriteAtlas atlas;
};

// The crate carries the optional border and outline and the coin has neither, so one index covers
// both the given values and the defaults.
const char* VALID_INDEX = R"({
  "pages": ["atlas-0.png"],
  "sprites": {
    "crate": {"page": 0, "rect": [0, 0, 32, 16], "pivot": [0.5, 0.0], "pixelsPerUnit": 16,
              "border": [2, 3, 4, 5], "outline": [[-1, 0], [1, 0], [1, 1], [-1, 1]]},
    "coin": {"page": 0, "rect": [32, 0, 16, 16], "pivot": [0.5, 0.5], "pixelsPerUnit": 32}
  }
})";

TEST_F(SpriteAtlasTest, LoadsSpritesWithTheirGeometry) {
  dir.Write("atlas.json", VALID_INDEX);
  EXPECT_TRUE(atlas.Load(dir / "atlas.json").empty());
  ASSERT_EQ(atlas.PageCount(), 1);
  EXPECT_EQ(atlas.PageSize(0), (SizeI{64, 32}));
  // Names come back sorted, not in the order of the index, which lists the crate first.
  EXPECT_EQ(atlas.SpriteNames(), (std::vector<std::string>{"coin", "crate"}));

  const Sprite* crate = atlas.Find("crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->rect, (RectI{0, 0, 32, 16}));
  EXPECT_EQ(crate->pivot, (Vec2{0.5f, 0.0f}));
  // The rectangle divided by pixelsPerUnit: 32/16 by 16/16.
  EXPECT_EQ(crate->worldSize, (Vec2{2.0f, 1.0f}));
  EXPECT_EQ(crate->border, (SpriteBorder{2, 3, 4, 5}));
  EXPECT_EQ(crate->outline.size(), 4u);

  // Without an outline a sprite gets its box around the pivot.
  const Sprite* coin = atlas.Find("coin");
  ASSERT_NE(coin, nullptr);
  // The coin is 16/32 = 0.5 units a side with its pivot in the middle, so it reaches 0.25 each
  // way. The corners run counterclockwise from the lower left, with y pointing up.
  std::vector<Vec2> box{{-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}};
  EXPECT_EQ(coin->outline, box);
  EXPECT_EQ(atlas.Find("missing"), nullptr);
}

TEST_F(SpriteAtlasTest, DecodesPagesOnlyWhenAskedAndChecksTheirSize) {
  dir.Write("atlas.json", VALID_INDEX);
  ASSERT_TRUE(atlas.Load(dir / "atlas.json").empty());
  // Loading read the header only: the pixels come from the file as it is when decoded.
  ASSERT_TRUE(Image(64, 32, Rgba8{1, 2, 3, 255}).SavePng(dir / "atlas-0.png"));
  std::optional<Image> page = atlas.DecodePage(0);
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->Pixel(63, 31), (Rgba8{1, 2, 3, 255}));

  // A page of another size would put every sprite rectangle in the wrong place.
  ASSERT_TRUE(Image(32, 32, Rgba8{1, 2, 3, 255}).SavePng(dir / "atlas-0.png"));
  std::string why;
  EXPECT_FALSE(atlas.DecodePage(0, &why).has_value());
  EXPECT_TRUE(Contains(why, "size changed"));
  // A page number past the end fails with a reason, like a page that cannot be read.
  EXPECT_FALSE(atlas.DecodePage(1, &why).has_value());
  EXPECT_TRUE(Contains(why, "did not load"));
}

TEST_F(SpriteAtlasTest, DecodingAheadGivesEveryPageInTurn) {
  ASSERT_TRUE(Image(16, 8, Rgba8{7, 8, 9, 255}).SavePng(dir / "atlas-1.png"));
  ASSERT_TRUE(Image(4, 4, Rgba8{250, 0, 0, 255}).SavePng(dir / "content/art/coin.png"));
  dir.Write("atlas.json", R"({"pages": ["atlas-0.png", "atlas-1.png"], "sprites": {
      "coin": {"page": 0, "rect": [0, 0, 16, 16], "pivot": [0.5, 0.5], "pixelsPerUnit": 16},
      "gem": {"page": 1, "rect": [0, 0, 8, 8], "pivot": [0.5, 0.5], "pixelsPerUnit": 8}}})");
  // Replacement pictures get pages after the baked ones: two from the index, then the coin's
  // picture as page 2.
  ASSERT_TRUE(atlas.Load(dir / "atlas.json", dir / "content").empty());
  ASSERT_EQ(atlas.PageCount(), 3);
  // A baked page rewritten at another size before its decode finishes is still caught.
  ASSERT_TRUE(Image(8, 8, Rgba8{7, 8, 9, 255}).SavePng(dir / "atlas-1.png"));
  atlas.StartDecoding();

  // The middle entry is never compared, since page 1 is expected to fail. Page 2 must still come
  // through after it: one bad page does not stop the rest.
  const Rgba8 expected[] = {{10, 20, 30, 255}, {}, {250, 0, 0, 255}};
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    std::string why;
    std::optional<Image> image = atlas.DecodePage(page, &why);
    if (page == 1) {
      EXPECT_FALSE(image.has_value());
      EXPECT_TRUE(Contains(why, "size changed"));
      continue;
    }
    ASSERT_TRUE(image.has_value()) << why;
    EXPECT_EQ(image->Size(), atlas.PageSize(page));
    EXPECT_EQ(image->Pixel(1, 1), expected[page]);
  }
  // Taken once ahead; asked again, the page is decoded again.
  EXPECT_TRUE(atlas.DecodePage(0).has_value());
}

// The size check has to come first, because std::equal takes it on trust that b is as long as a.
bool SamePixels(const Image& a, const Image& b) {
  return a.Size() == b.Size() && std::equal(a.Data(), a.Data() + a.Pitch() * a.Height(), b.Data());
}

// A page taller than a few strips comes top to bottom in strips, ahead of time or not,
// and they put together the picture the file holds.
TEST_F(SpriteAtlasTest, StreamsPagesInStripsThatMakeTheWholePicture) {
  // Three full strips and a short one of 5 rows, so the last strip is not a full one.
  const int height = 3 * PageStrips::ROWS + 5;
  Image picture(40, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Each channel follows its own pattern, and alpha moves between 249 and 255, so swapped
      // channels, misplaced rows or a dropped alpha would show in the comparison.
      picture.SetPixel(x, y,
                       Rgba8{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y),
                             static_cast<uint8_t>(255 - y % 7)});
    }
  }
  ASSERT_TRUE(picture.SavePng(dir / "atlas-0.png"));
  dir.Write("atlas.json", R"({"pages": ["atlas-0.png"], "sprites": {
      "coin": {"page": 0, "rect": [0, 0, 16, 16], "pivot": [0.5, 0.5], "pixelsPerUnit": 16}}})");
  ASSERT_TRUE(atlas.Load(dir / "atlas.json").empty());
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead);
    if (ahead) atlas.StartDecoding();
    Image assembled(40, height);
    int next = 0;
    std::string why;
    // Each strip must start where the last one ended, which rules out gaps, overlaps and strips
    // out of order; the check on next afterwards shows that the final row arrived. Returning true
    // asks for the next strip.
    ASSERT_TRUE(atlas.ReadPage(
        0,
        [&](int top, const Image& strip) {
          EXPECT_EQ(top, next);
          EXPECT_LE(strip.Height(), PageStrips::ROWS);
          assembled.Blit(strip, strip.Bounds(), 0, top);
          next = top + strip.Height();
          return true;
        },
        &why))
        << why;
    EXPECT_EQ(next, height);
    EXPECT_TRUE(SamePixels(assembled, picture));
    // Asked for a second time, the page comes whole and with the same pixels, also when the first
    // read used the decode made ahead.
    EXPECT_TRUE(SamePixels(*atlas.DecodePage(0), picture));
  }
  // The taker may stop early; what is left is dropped.
  int strips = 0;
  // The count is 1 after the first strip, which asks for more, and 2 after the second, which
  // stops. Stopping is the taker's choice and not a failure, so ReadPage still returns true.
  EXPECT_TRUE(atlas.ReadPage(0, [&](int, const Image&) { return ++strips < 2; }));
  EXPECT_EQ(strips, 2);
}

// A page file cut short after the atlas loaded: the read fails, naming the file, with or
// without a decode ahead, and what came before the cut is all the taker saw.
TEST_F(SpriteAtlasTest, APageCutShortFailsNamingItsFile) {
  const int height = 4 * PageStrips::ROWS;
  Image picture(64, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Uneven pixels compress badly, so the picture data fills most of the file and cutting the
      // file in half takes away real rows.
      picture.SetPixel(x, y, Rgba8{static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * y), 7, 255});
    }
  }
  const std::filesystem::path file = dir / "atlas-0.png";
  ASSERT_TRUE(picture.SavePng(file));
  dir.Write("atlas.json", R"({"pages": ["atlas-0.png"], "sprites": {
      "coin": {"page": 0, "rect": [0, 0, 16, 16], "pivot": [0.5, 0.5], "pixelsPerUnit": 16}}})");
  ASSERT_TRUE(atlas.Load(dir / "atlas.json").empty());
  // Cut after loading: the atlas already has the page's size from the header, so the damage comes
  // to light only when the pixels are read.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead);
    if (ahead) atlas.StartDecoding();
    int rows = 0;
    std::string why;
    // Strips may already have been handed over when the read fails, so a taker can count on the
    // picture only once ReadPage has returned true.
    EXPECT_FALSE(atlas.ReadPage(
        0,
        [&](int, const Image& strip) {
          rows += strip.Height();
          return true;
        },
        &why));
    EXPECT_LT(rows, height);
    EXPECT_NE(why.find(file.string() + ": cannot decode PNG"), std::string::npos) << why;
  }
  // DecodePage gives nothing at all here, not the part that could be read.
  EXPECT_FALSE(atlas.DecodePage(0).has_value());
}

TEST_F(SpriteAtlasTest, TurnsClockwiseOutlinesRound) {
  // The points go up, right and down, which is clockwise with y pointing up. Reversed, the list
  // starts with the old last point, (1, 0), and then (1, 1).
  EXPECT_TRUE(LoadIndex(R"({"pages": ["atlas-0.png"], "sprites": {"s": {"page": 0, "rect": [0, 0, 8, 8],
        "pivot": [0, 0], "pixelsPerUnit": 8, "outline": [[0, 0], [0, 1], [1, 1], [1, 0]]}}})")
                  .empty());
  const Sprite* s = atlas.Find("s");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->outline.front(), (Vec2{1, 0}));
  EXPECT_EQ(s->outline[1], (Vec2{1, 1}));
}

// One row of the error table: the label names the test case, json is the whole index text, and
// error is a piece of the one message expected.
struct BadIndex {
  const char* label;
  std::string json;
  const char* error;
};

class SpriteAtlasErrors : public SpriteAtlasTest, public testing::WithParamInterface<BadIndex> {};

// Puts the body in as the value of "bad", next to a sound sprite that must survive. The body is
// any JSON value, so a row can also pass something that is not an object.
std::string WithSprite(const std::string& body) {
  return R"({"pages": ["atlas-0.png"], "sprites": {"good": {"page": 0, "rect": [0, 0, 4, 4], "pivot": [0, 0],
        "pixelsPerUnit": 4}, "bad": )" +
         body + "}}";
}

// The required fields without their braces, so a row can add one faulty optional field and be sure
// that nothing else is wrong.
const std::string OK_FIELDS = R"("page": 0, "rect": [0, 0, 8, 8], "pivot": [0.5, 0.5], "pixelsPerUnit": 8)";

TEST_P(SpriteAtlasErrors, ReportsOneClearLineAndKeepsTheRest) {
  const BadIndex& c = GetParam();
  std::vector<std::string> errors = LoadIndex(c.json);
  // Exactly one message: a fault must not set off others, and the sound sprite must not be
  // reported.
  ASSERT_EQ(errors.size(), 1u) << c.label;
  EXPECT_TRUE(Contains(errors[0], "atlas.json: "));
  EXPECT_TRUE(Contains(errors[0], c.error));
  EXPECT_EQ(atlas.Find("bad"), nullptr);
  // Rows that break the index itself or its page list hold no "good" sprite, so the check is made
  // only where the text has one.
  if (c.json.find("\"good\"") != std::string::npos) {
    EXPECT_NE(atlas.Find("good"), nullptr);
  }
}

// Each row has a single fault, so its message can only come from that check. "rect outside page"
// starts at 60 and is 8 wide, ending at 68 on a page of 64. "border too wide" needs 5 + 5 = 10
// pixels of an 8 pixel sprite. The flat outline has its three points on one line, and the concave
// one is dented at (1, 0.5). "rect huge" holds a number that no integer type can take, so it has
// to be refused before it is converted.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteAtlasErrors,
    testing::Values(
        BadIndex{"not json", "{\"pages\": [", "not valid JSON"},
        BadIndex{"not an object", "[1, 2]", "must be a JSON object"},
        BadIndex{"no pages", R"({"sprites": {}})", "\"pages\" must be"},
        BadIndex{"pages wrong type", R"({"pages": "atlas-0.png", "sprites": {}})", "\"pages\" must be"},
        BadIndex{"page not a string", R"({"pages": [7], "sprites": {}})", "page 0 must be a file name"},
        BadIndex{"page outside folder", R"({"pages": ["../atlas-0.png"], "sprites": {}})",
                 "page 0 must be a file name"},
        BadIndex{"page missing", R"({"pages": ["nope.png"], "sprites": {}})", "nope.png: cannot open"},
        BadIndex{"no sprites", R"({"pages": ["atlas-0.png"]})", "\"sprites\" must be"},
        BadIndex{"sprite not object", WithSprite("[1]"), "sprite \"bad\" must be an object"},
        BadIndex{"page missing field", WithSprite(R"({"rect": [0, 0, 8, 8], "pivot": [0, 0], "pixelsPerUnit": 8})"),
                 "\"page\" must be a whole number"},
        BadIndex{"page fraction",
                 WithSprite(R"({"page": 0.5, "rect": [0, 0, 8, 8], "pivot": [0, 0], "pixelsPerUnit": 8})"),
                 "\"page\" must be a whole number"},
        BadIndex{"page out of range",
                 WithSprite(R"({"page": 3, "rect": [0, 0, 8, 8], "pivot": [0, 0], "pixelsPerUnit": 8})"),
                 "\"page\" 3 is not one of the 1 pages"},
        BadIndex{"rect wrong type",
                 WithSprite(R"({"page": 0, "rect": "0,0,8,8", "pivot": [0, 0], "pixelsPerUnit": 8})"),
                 "\"rect\" must be 4 whole numbers"},
        BadIndex{"rect too short", WithSprite(R"({"page": 0, "rect": [0, 0, 8], "pivot": [0, 0], "pixelsPerUnit": 8})"),
                 "\"rect\" must be 4 whole numbers"},
        BadIndex{"rect negative size",
                 WithSprite(R"({"page": 0, "rect": [8, 8, -4, 4], "pivot": [0, 0], "pixelsPerUnit": 8})"),
                 "\"rect\" has no area"},
        BadIndex{"rect outside page",
                 WithSprite(R"({"page": 0, "rect": [60, 0, 8, 8], "pivot": [0, 0], "pixelsPerUnit": 8})"),
                 "\"rect\" lies outside its 64x32 page"},
        BadIndex{"rect huge",
                 WithSprite(R"({"page": 0, "rect": [0, 0, 1e300, 8], "pivot": [0, 0], "pixelsPerUnit": 8})"),
                 "\"rect\" must be 4 whole numbers"},
        BadIndex{"pivot missing", WithSprite(R"({"page": 0, "rect": [0, 0, 8, 8], "pixelsPerUnit": 8})"),
                 "\"pivot\" must be 2 numbers"},
        BadIndex{"pivot wrong type",
                 WithSprite(R"({"page": 0, "rect": [0, 0, 8, 8], "pivot": [null, 0], "pixelsPerUnit": 8})"),
                 "\"pivot\" must be 2 numbers"},
        BadIndex{"ppu zero", WithSprite(R"({"page": 0, "rect": [0, 0, 8, 8], "pivot": [0, 0], "pixelsPerUnit": 0})"),
                 "\"pixelsPerUnit\" must be a positive number"},
        BadIndex{"ppu string",
                 WithSprite(R"({"page": 0, "rect": [0, 0, 8, 8], "pivot": [0, 0], "pixelsPerUnit": "8"})"),
                 "\"pixelsPerUnit\" must be a positive number"},
        BadIndex{"border negative", WithSprite("{" + OK_FIELDS + R"(, "border": [1, -1, 1, 1]})"),
                 "\"border\" must be 4 whole numbers >= 0"},
        BadIndex{"border too wide", WithSprite("{" + OK_FIELDS + R"(, "border": [5, 0, 5, 0]})"),
                 "\"border\" is wider than the sprite"},
        BadIndex{"outline wrong type", WithSprite("{" + OK_FIELDS + R"(, "outline": {"x": 1}})"),
                 "\"outline\" must be a list of [x, y] points"},
        BadIndex{"outline bad point", WithSprite("{" + OK_FIELDS + R"(, "outline": [[0, 0], [1], [1, 1]]})"),
                 "\"outline\" must be a list of [x, y] points"},
        BadIndex{"outline too few", WithSprite("{" + OK_FIELDS + R"(, "outline": [[0, 0], [1, 1]]})"),
                 "\"outline\" needs at least 3 points"},
        BadIndex{"outline flat", WithSprite("{" + OK_FIELDS + R"(, "outline": [[0, 0], [1, 1], [2, 2]]})"),
                 "\"outline\" encloses no area"},
        BadIndex{"outline concave",
                 WithSprite("{" + OK_FIELDS + R"(, "outline": [[0, 0], [2, 0], [1, 0.5], [2, 2], [0, 2]]})"),
                 "\"outline\" is not convex"}),
    test::LabelName<BadIndex>);

// A missing index is reported in the returned list like other faults, so a caller has one place to
// look.
TEST_F(SpriteAtlasTest, MissingIndexFileIsAnError) {
  std::vector<std::string> errors = atlas.Load(dir / "nope.json");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Contains(errors[0], "cannot open the atlas index"));
}

TEST_F(SpriteAtlasTest, ReplacementPictureTakesOverTheSprite) {
  dir.Write("atlas.json", VALID_INDEX);
  Image replacement(40, 20, Rgba8{250, 0, 0, 255});
  ASSERT_TRUE(replacement.SavePng(dir / "content/art/coin.png"));
  ASSERT_TRUE(replacement.SavePng(dir / "content/art/crate.png"));
  // Not a picture at all, yet the only message is about its name: a file that matches no sprite is
  // reported for that and not for its contents. The text file below draws no message.
  dir.Write("content/art/broken.png", "garbage");
  dir.Write("content/art/notes.txt", "ignored");

  std::vector<std::string> errors = atlas.Load(dir / "atlas.json", dir / "content");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Contains(errors[0], "no sprite named \"broken\""));

  const Sprite* coin = atlas.Find("coin");
  ASSERT_NE(coin, nullptr);
  // One baked page and one for each of the two replacements; the unmatched file adds none.
  ASSERT_EQ(atlas.PageCount(), 3);
  // Which replacement comes first is left open; what matters is that the coin has left page 0.
  EXPECT_GE(coin->page, 1);
  EXPECT_EQ(coin->rect, (RectI{0, 0, 40, 20}));
  std::optional<Image> page = atlas.DecodePage(coin->page);
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->Pixel(5, 5), (Rgba8{250, 0, 0, 255}));
  // Pivot and scale stay; the outline follows the new picture's box.
  EXPECT_EQ(coin->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(coin->pixelsPerUnit, 32.0f);
  // The new 40x20 picture at the old 32 pixels per unit: 40/32 by 20/32. The outline's first
  // corner below is half of that to the left of and below the centred pivot.
  EXPECT_EQ(coin->worldSize, (Vec2{1.25f, 0.625f}));
  EXPECT_EQ(coin->outline.front(), (Vec2{-0.625f, -0.3125f}));

  // A given outline is the artist's shape and is kept.
  const Sprite* crate = atlas.Find("crate");
  ASSERT_NE(crate, nullptr);
  // The outline stays as the index gives it although the picture is now 40x20 instead of 32x16,
  // and so does the border.
  EXPECT_EQ(crate->outline.front(), (Vec2{-1.0f, 0.0f}));
  EXPECT_EQ(crate->border, (SpriteBorder{2, 3, 4, 5}));
}

// A replacement that cannot be decoded costs one message and nothing else: the sprite stays on
// page 0 and no page is added for the failed picture.
TEST_F(SpriteAtlasTest, UnreadableReplacementKeepsTheBakedSprite) {
  dir.Write("atlas.json", VALID_INDEX);
  dir.Write("content/art/coin.png", "garbage");
  std::vector<std::string> errors = atlas.Load(dir / "atlas.json", dir / "content");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Contains(errors[0], "keeping the baked sprite"));
  EXPECT_EQ(atlas.Find("coin")->page, 0);
  EXPECT_EQ(atlas.PageCount(), 1);
}

// Replacement pictures follow the content folder's rule and a size cap: each refusal
// keeps the baked sprite and names the picture.
TEST_F(SpriteAtlasTest, ReplacementsOutsideTheContentOrTooLargeAreRefused) {
  dir.Write("atlas.json", VALID_INDEX);
  // One pixel over the limit on one side only: 4097x1 is refused although it holds few pixels, so
  // the cap is on each side and not on the area.
  ASSERT_TRUE(Image(SpriteAtlas::MAX_OVERRIDE_SIDE + 1, 1).SavePng(dir / "content/art/coin.png"));
  ASSERT_TRUE(Image(4, 4).SavePng(dir / "outside/crate.png"));
  // The link has a proper name inside the folder and only its target lies elsewhere, so the check
  // has to follow the link.
  std::filesystem::create_symlink(dir / "outside/crate.png", dir / "content/art/crate.png");
  EXPECT_EQ(
      atlas.Load(dir / "atlas.json", dir / "content"),
      (std::vector<std::string>{"art/coin.png: image is 4097x1, larger than 4096 per side; keeping the baked sprite",
                                "art/crate.png: the file lies outside the content folder; keeping the baked sprite"}));
  EXPECT_EQ(atlas.PageCount(), 1);

  // Removes the crate link but not its target, as remove_all does not follow links. The art folder
  // itself then becomes a link, which is answered with one line for the whole folder, not one for
  // each picture.
  std::filesystem::remove_all(dir / "content/art");
  std::filesystem::create_symlink(dir / "outside", dir / "content/art");
  EXPECT_EQ(atlas.Load(dir / "atlas.json", dir / "content"),
            std::vector<std::string>{"art: the file lies outside the content folder; keeping every baked sprite"});
  EXPECT_EQ(atlas.Find("crate")->page, 0);
}

// Pages and replacement pictures each small on disk can still claim pictures that fill
// memory when decoded: past 256 MB of pixels altogether, the rest are refused unread.
TEST_F(SpriteAtlasTest, PagesAndReplacementsTogetherStayUnderTheirPixelBudget) {
  std::string pages;
  // At 4 bytes a pixel each claims 4096 * 4096 * 4 bytes, or 64 MB. Four come to exactly 256 MB,
  // which is still allowed, and page 4, the fifth, goes over. The first four draw no message
  // although they hold no pixels, because loading does not decode pages.
  for (int i = 0; i < 5; ++i) {
    dir.Write("big-" + std::to_string(i) + ".png", cavekey::testing::PngClaiming(4096, 4096));
    pages += std::string(i ? ", " : "") + "\"big-" + std::to_string(i) + ".png\"";
  }
  std::vector<std::string> errors = LoadIndex("{\"pages\": [" + pages + "], \"sprites\": {}}");
  EXPECT_EQ(errors, std::vector<std::string>{"atlas.json: page 4: the pages together would hold more than 256 MB of "
                                             "pixels"});

  std::string sprites;
  // The same sums for replacements: the fifth goes over. Unlike pages, these are decoded during
  // Load, so their missing pixels are reported there and then. The sprites may all share one
  // rectangle of page 0.
  for (int i = 0; i < 5; ++i) {
    dir.Write("content/art/s" + std::to_string(i) + ".png", cavekey::testing::PngClaiming(4096, 4096));
    sprites += std::string(i ? ", " : "") + "\"s" + std::to_string(i) +
               "\": {\"page\": 0, \"rect\": [0, 0, 8, 8], \"pivot\": [0, 0], \"pixelsPerUnit\": 8}";
  }
  dir.Write("atlas.json", "{\"pages\": [\"atlas-0.png\"], \"sprites\": {" + sprites + "}}");
  errors = atlas.Load(dir / "atlas.json", dir / "content");
  ASSERT_EQ(errors.size(), 5u);
  // The first four fit the budget and are decoded (and fail: they hold no real pixels).
  EXPECT_TRUE(Contains(errors[0], "art/s0.png: cannot decode PNG")) << errors[0];
  EXPECT_EQ(errors[4],
            "art/s4.png: the replacement pictures together would hold more than 256 MB of pixels; keeping "
            "the baked sprite");
}

TEST_F(SpriteAtlasTest, SurvivesArbitraryBytes) {
  std::string junk = VALID_INDEX;
  // Corrupt the index byte by byte; loading must report, never crash.
  for (std::size_t i = 0; i < junk.size(); i += 3) {
    std::string broken = junk;
    // The byte always changes: the new value differs from the old by 6 * b + 13, which is odd and
    // so never a multiple of 256. The opening brace, 123, becomes 874, and its low byte is 106,
    // the letter j.
    broken[i] = static_cast<char>((broken[i] * 7 + 13) & 0xFF);
    LoadIndex(broken);
    // Drops the altered byte and all after it, leaving the sound index cut off at i; the first
    // round loads an empty text.
    broken.resize(i);
    LoadIndex(broken);
  }
  // What each load returned is not looked at, since some altered bytes still leave an index that
  // loads. Getting here is the test.
  SUCCEED();
}

}  // namespace
}  // namespace platform
