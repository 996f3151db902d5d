#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include "platform/render/Texture.h"

namespace platform {
namespace {

TEST(Font, TheSystemFaceGivesMetricsAndGlyphBitmaps) {
    ASSERT_EQ(Font::FileFor(FontFace::Regular), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    auto font = Font::ForFace(FontFace::Regular);
    ASSERT_TRUE(font) << "installed by scripts/install-deps";
    EXPECT_GT(font->Advance('W', 20), font->Advance('i', 20));
    EXPECT_NEAR(font->Advance('W', 40), 2 * font->Advance('W', 20), 1e-4f);
    EXPECT_GT(font->Ascent(20), 12.0f);
    EXPECT_LT(font->Ascent(20), 20.0f);
    EXPECT_LT(font->Kerning('A', 'V', 20), 0.0f);

    Font::Glyph glyph = font->Bitmap('H', 32);
    ASSERT_TRUE(glyph.texture);
    EXPECT_EQ(glyph.size, glm::vec2(glyph.texture->Width(), glyph.texture->Height()));
    // An H stands on the baseline: its ink starts at the origin row and both strokes are solid.
    int originRow = static_cast<int>(glyph.origin.y);
    EXPECT_GT(glyph.texture->GetPixel32(2, originRow).a, 200);
    EXPECT_EQ(glyph.texture->GetPixel32(2, originRow - 1).a, 0);
    EXPECT_EQ(glyph.texture->GetPixel32(0, originRow + 5).a, 0) << "a clear margin";
    EXPECT_GT(glyph.texture->GetPixel32(glyph.texture->Width() - 3, originRow + 5).a, 200);
    EXPECT_EQ(font->Bitmap('H', 32).texture, glyph.texture) << "kept for the next picture";
    EXPECT_FALSE(font->Bitmap(' ', 32).texture);
}

TEST(Font, UnreadableFilesAndBytesAreRefused_AndAMissingStyleFallsBackToRegular) {
    EXPECT_FALSE(Font::FromBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_FALSE(Font::FromFile("/nonexistent.ttf"));
    Font::SetFile(FontFace::Bold, "/nonexistent-bold.ttf");
    EXPECT_EQ(Font::ForFace(FontFace::Bold), Font::ForFace(FontFace::Regular));
    Font::SetFile(FontFace::Bold, {});
    EXPECT_NE(Font::ForFace(FontFace::Bold), Font::ForFace(FontFace::Regular));
}

}  // namespace
}  // namespace platform
