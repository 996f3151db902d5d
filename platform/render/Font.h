#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Texture;

enum class FontFace { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// A TrueType font for drawing text into pictures. The faces come from the system's font files
// (DejaVu Sans as Debian installs it) unless a file was set for the face; a face without a readable
// file falls back to the regular one. Sizes are em heights: a size of 14 makes the font's ascent
// plus descent 14 units high. A character the face has no glyph for (Chinese, in DejaVu Sans) is
// measured and drawn with the fallback font (WenQuanYi Micro Hei as Debian installs it) when that
// can be read. Fonts are shared by every device of the process and safe to use from several threads.
class Font {
public:
    // The file a face is read from: the one set with SetFile, else the system's default.
    static std::filesystem::path FileFor(FontFace face);
    static std::filesystem::path DefaultFileFor(FontFace face);
    // Uses another file for a face (an empty path restores the default). Faces already loaded are
    // read again on next use.
    static void SetFile(FontFace face, std::filesystem::path path);
    // The face, loaded on first use; null (with one log line) when neither it nor the regular face
    // can be read.
    static std::shared_ptr<const Font> ForFace(FontFace face);
    // The font for characters the faces lack: the one set with SetFallbackFile, else the system's
    // default; null when it cannot be read (those characters then draw nothing).
    static std::filesystem::path DefaultFallbackFile();
    static void SetFallbackFile(std::filesystem::path path);
    static std::shared_ptr<const Font> Fallback();

    // Null for bytes that are not a TrueType font.
    static std::shared_ptr<const Font> FromBytes(std::vector<uint8_t> bytes);
    static std::shared_ptr<const Font> FromFile(const std::filesystem::path& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Whether the face itself has a glyph for the character.
    bool HasGlyph(char32_t code) const;

    // Metrics at a size, in the same units as the size.
    float Ascent(float size) const;
    float Advance(char32_t code, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;

    // A glyph drawn `pixels` pixels per em: white with the coverage as alpha (row 0 at the bottom,
    // one clear pixel of margin all round). `origin` is where the pen (on the baseline) sits in the
    // bitmap, in pixels from its bottom-left corner. Glyphs without ink (spaces) have no texture.
    struct Glyph {
        std::shared_ptr<const Texture> texture;
        glm::vec2 origin{0};
        glm::vec2 size{0};
    };
    Glyph Bitmap(char32_t code, int pixels) const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    float Scale(float size) const;
    Glyph Rasterise(char32_t code, int pixels) const;
    // The fallback font when this face lacks the character and the fallback has it, else null.
    std::shared_ptr<const Font> FallbackFor(char32_t code) const;

    std::unique_ptr<Face> m_Face;
    mutable std::mutex m_Mutex;
    mutable std::map<std::pair<char32_t, int>, Glyph> m_Glyphs;
};

}  // namespace platform
