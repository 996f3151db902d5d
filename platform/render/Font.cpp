/*
 * Loads TrueType fonts through stb_truetype, measures characters and draws them into small
 * textures. ForFace and Fallback load files on demand and keep the outcome, failures included, in
 * one table shared under a mutex; setting another file clears the outcomes it affects. Advance,
 * Kerning and Bitmap first ask FallbackFor whether another font supplies the character, so that
 * widths and pictures agree. Each font has its own glyph cache and mutex.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "platform/log/Log.h"
#include "platform/render/Texture.h"

namespace platform {

// The stbtt_fontinfo points into the bytes and does not copy them, so the two are kept together
// and the bytes must not change after stbtt_InitFont.
struct Font::Face {
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
};

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
constexpr std::array<const char*, 4> kDefaultFiles = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                                      "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Glyph bitmaps of one font are dropped all at once past this many, so odd sizes cannot pile up.
constexpr size_t kMaxCachedGlyphs = 4096;
// Bitmap limits the requested height to this, which also bounds the size of a cached texture.
constexpr int kMaxGlyphPixels = 512;

// An empty optional means not tried yet, while one holding a null pointer is a remembered failure.
// An empty path stands for the default file. The mutex guards all the other members.
struct FaceTable {
    std::mutex mutex;
    std::array<std::filesystem::path, 4> files;
    std::array<std::optional<std::shared_ptr<const Font>>, 4> loaded;
    std::filesystem::path fallbackFile;
    std::optional<std::shared_ptr<const Font>> fallback;
};

FaceTable& Faces() {
    static FaceTable table;
    return table;
}

// The face's value indexes the four-entry arrays, so it must be 0 to 3 and follow the order of
// kDefaultFiles.
size_t Index(FontFace face) {
    return static_cast<size_t>(face);
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

std::filesystem::path Font::DefaultFileFor(FontFace face) {
    return std::filesystem::path(kFontFolder) / kDefaultFiles[Index(face)];
}

std::filesystem::path Font::FileFor(FontFace face) {
    FaceTable& table = Faces();
    std::lock_guard lock(table.mutex);
    const auto& set = table.files[Index(face)];
    return set.empty() ? DefaultFileFor(face) : set;
}

void Font::SetFile(FontFace face, std::filesystem::path path) {
    FaceTable& table = Faces();
    std::lock_guard lock(table.mutex);
    table.files[Index(face)] = std::move(path);
    table.loaded = {};  // a face that fell back to the regular one may now load differently
}

std::shared_ptr<const Font> Font::ForFace(FontFace face) {
    std::filesystem::path file = FileFor(face);
    FaceTable& table = Faces();
    {
        std::lock_guard lock(table.mutex);
        if (table.loaded[Index(face)]) {
            return *table.loaded[Index(face)];
        }
    }
    // Loaded with the mutex released, so that other threads need not wait for the disk and the
    // nested ForFace call can take the same mutex.
    std::shared_ptr<const Font> font = FromFile(file);
    // A bold or oblique face that cannot be read borrows the regular font and is cached under its
    // own index. Only the regular face logs a warning, as there is nothing left to borrow.
    if (!font && face != FontFace::Regular) {
        font = ForFace(FontFace::Regular);
    } else if (!font) {
        Log::Warning("Font: cannot read " + file.string() + "; text is not drawn");
    }
    std::lock_guard lock(table.mutex);
    // Another thread may have stored this face during the load. The first font stored is kept, so
    // both callers get the same one.
    if (!table.loaded[Index(face)]) {
        table.loaded[Index(face)] = font;
    }
    return *table.loaded[Index(face)];
}

std::filesystem::path Font::DefaultFallbackFile() {
    return kFallbackFile;
}

void Font::SetFallbackFile(std::filesystem::path path) {
    FaceTable& table = Faces();
    std::lock_guard lock(table.mutex);
    table.fallbackFile = std::move(path);
    table.fallback.reset();
}

// Follows the steps of ForFace, again without the mutex while reading. A null result is kept too,
// so a missing file is not read again until SetFallbackFile resets it.
std::shared_ptr<const Font> Font::Fallback() {
    FaceTable& table = Faces();
    std::filesystem::path file;
    {
        std::lock_guard lock(table.mutex);
        if (table.fallback) {
            return *table.fallback;
        }
        file = table.fallbackFile.empty() ? DefaultFallbackFile() : table.fallbackFile;
    }
    std::shared_ptr<const Font> font = FromFile(file);
    if (!font) {
        Log::Warning("Font: cannot read " + file.string() + "; characters the faces lack are not drawn");
    }
    std::lock_guard lock(table.mutex);
    if (!table.fallback) {
        table.fallback = font;
    }
    return *table.fallback;
}

std::shared_ptr<const Font> Font::FromFile(const std::filesystem::path& path) {
    auto bytes = ReadBytes(path);
    return bytes ? FromBytes(std::move(*bytes)) : nullptr;
}

std::shared_ptr<const Font> Font::FromBytes(std::vector<uint8_t> bytes) {
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    // stb is not told the length of the data, so very short input is turned away before stb reads
    // its header.
    if (face->bytes.size() < 12) {
        return nullptr;
    }
    // Index 0 picks the first font of a collection; for a plain font file the offset is 0.
    int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        return nullptr;
    }
    return std::shared_ptr<const Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face) : m_Face(std::move(face)) {}

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

// Pixels per font unit, chosen so that ascent minus descent spans `size`. With 1900 and -500
// units, size 24 gives 0.01 and an ascent of 19.
float Font::Scale(float size) const {
    return stbtt_ScaleForPixelHeight(&m_Face->info, size);
}

float Font::Ascent(float size) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&m_Face->info, &ascent, &descent, &lineGap);
    return static_cast<float>(ascent) * Scale(size);
}

// Index 0 is the glyph for missing characters, so it means the font lacks this one.
bool Font::HasGlyph(char32_t code) const {
    return stbtt_FindGlyphIndex(&m_Face->info, static_cast<int>(code)) != 0;
}

// Null means this font handles the character itself, even if no font has it. A font returned here
// has the glyph, so its own FallbackFor gives null and Advance and Bitmap pass the call on only
// once.
std::shared_ptr<const Font> Font::FallbackFor(char32_t code) const {
    // Plain ASCII is always the face's own: no lookup for the common case.
    if (code < 0x80 || HasGlyph(code)) {
        return nullptr;
    }
    std::shared_ptr<const Font> fallback = Fallback();
    return fallback && fallback.get() != this && fallback->HasGlyph(code) ? fallback : nullptr;
}

float Font::Advance(char32_t code, float size) const {
    if (auto fallback = FallbackFor(code)) {
        return fallback->Advance(code, size);
    }
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&m_Face->info, static_cast<int>(code), &advance, &bearing);
    return static_cast<float>(advance) * Scale(size);
}

// Kerning pairs are defined within one font, so a pair with a character from the fallback gets
// none.
float Font::Kerning(char32_t left, char32_t right, float size) const {
    if (FallbackFor(left) || FallbackFor(right)) {
        return 0.0f;
    }
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&m_Face->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           Scale(size);
}

Font::Glyph Font::Bitmap(char32_t code, int pixels) const {
    if (auto fallback = FallbackFor(code)) {
        return fallback->Bitmap(code, pixels);
    }
    // Clamped before the key is made, so requests for 512 and 600 pixels share one entry.
    pixels = std::clamp(pixels, 1, kMaxGlyphPixels);
    // Held from the lookup to the store, so two threads do not draw the same glyph twice. The
    // fallback was asked before this and locks its own mutex.
    std::lock_guard lock(m_Mutex);
    auto key = std::make_pair(code, pixels);
    if (auto found = m_Glyphs.find(key); found != m_Glyphs.end()) {
        return found->second;
    }
    if (m_Glyphs.size() >= kMaxCachedGlyphs) {
        m_Glyphs.clear();
    }
    // Empty glyphs are stored as well, so a space is not measured again each time.
    return m_Glyphs[key] = Rasterise(code, pixels);
}

Font::Glyph Font::Rasterise(char32_t code, int pixels) const {
    float scale = Scale(static_cast<float>(pixels));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen position on the baseline, with y pointing down, so y0 is
    // negative for a character that rises above it.
    stbtt_GetCodepointBitmapBox(&m_Face->info, static_cast<int>(code), scale, scale, &x0, &y0, &x1, &y1);
    int width = x1 - x0, height = y1 - y0;
    // A character without an outline, such as a space, has an empty box and gets a default Glyph.
    if (width <= 0 || height <= 0) {
        return {};
    }
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
    stbtt_MakeCodepointBitmap(&m_Face->info, coverage.data(), width, height, width, scale, scale,
                              static_cast<int>(code));
    // stb's rows run down from the top and y1 is the bottom edge below the baseline.
    auto texture = std::make_shared<Texture>(width + 2, height + 2);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            uint8_t alpha = coverage[static_cast<size_t>(row) * width + column];
            // Flips the rows and skips a border of one pixel: with a height of 10, row 0 goes to y
            // 10 and row 9 to y 1.
            texture->SetPixel32(column + 1, height - row, Color32(255, 255, 255, alpha));
        }
    }
    Glyph glyph;
    glyph.texture = std::move(texture);
    // The pen position inside the texture, measured from the bottom left with the border included.
    // For x0 = 1 and y1 = 2 it is (0, 3): the border row and two rows lie below the baseline.
    glyph.origin = {static_cast<float>(1 - x0), static_cast<float>(1 + y1)};
    glyph.size = {static_cast<float>(width + 2), static_cast<float>(height + 2)};
    return glyph;
}

}  // namespace platform
