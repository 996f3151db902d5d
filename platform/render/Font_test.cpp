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

int InkPixels(const Font::Glyph& glyph) {
    int ink = 0;
    for (int y = 0; glyph.texture && y < glyph.texture->Height(); ++y) {
        for (int x = 0; x < glyph.texture->Width(); ++x) {
            ink += glyph.texture->GetPixel32(x, y).a > 128 ? 1 : 0;
        }
    }
    return ink;
}

TEST(Font, CharactersTheFaceLacksComeFromTheFallbackFont) {
    ASSERT_TRUE(Font::Fallback()) << "installed by scripts/install-deps";
    auto font = Font::ForFace(FontFace::Regular);
    ASSERT_TRUE(font);
    ASSERT_FALSE(font->HasGlyph(U'你')) << "DejaVu Sans has no Chinese";
    EXPECT_TRUE(font->HasGlyph('H'));

    // A Chinese character fills its em square: about as wide as the size, and drawn with its strokes
    // rather than the empty box of a missing glyph.
    EXPECT_NEAR(font->Advance(U'你', 40), 40.0f, 6.0f);
    EXPECT_EQ(font->Kerning(U'你', U'好', 40), 0.0f);
    const Font::Glyph drawn = font->Bitmap(U'你', 40);
    ASSERT_TRUE(drawn.texture);

    Font::SetFallbackFile("/nonexistent-fallback.ttc");
    EXPECT_FALSE(Font::Fallback());
    const Font::Glyph missing = font->Bitmap(U'你', 40);
    // The missing-glyph box is narrower than the character and has less ink than its strokes.
    EXPECT_GT(drawn.size.x, 1.4f * missing.size.x);
    EXPECT_GT(InkPixels(drawn), InkPixels(missing) + 100);
    EXPECT_GT(font->Advance('W', 20), 0.0f) << "the face's own characters do not need it";
    Font::SetFallbackFile({});
    EXPECT_TRUE(Font::Fallback());
}

}  // namespace
}  // namespace platform
