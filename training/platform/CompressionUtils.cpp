/*
 * Packs the regular files of a folder into one gzip stream and unpacks such a stream below a
 * target folder. CompressDirectory lists the files first, then CompressFile appends an entry for
 * each. DecompressToDirectory goes through the stream twice: once to count its decompressed bytes,
 * then entry by entry through ExtractEntry, which charges every claimed length against that count.
 * Nothing marks where one entry ends and the next begins, so both directions depend on handling
 * exactly the number of bytes stated. The first failure ends the run, and its message comes back
 * in Result::error.
 */
#include "training/platform/CompressionUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/text/Utf8Encoding.h"

namespace tessel {
namespace fs = std::filesystem;

namespace {

// Keeps each zlib call within the unsigned count it takes and the int it returns, and sizes the
// copy buffers, so a large file is not held in memory whole.
constexpr size_t kChunk = 64 * 1024;
// Longer than any path a file system takes; a longer claim is a broken archive, not a path.
constexpr int32_t kMaxPathUnits = 32767;

// A null `error` is allowed and drops the text. For extraction that also drops the difference
// between the end of the archive and a failure, since both return false.
void SetError(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
}

// Strict decoding: a stray or cut-off byte, an overlong form, a surrogate or a value above
// 0x10FFFF fails the whole text, and `out` then holds just the part before it. Example: E4 B8 AD
// gives 0x4, then 0x138, then 0x4E2D, one code unit.
bool Utf8ToUtf16(const std::string& text, std::u16string& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        uint32_t code = 0;
        size_t extra = 0;
        if (byte < 0x80) {
            code = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            code = byte & 0x1F;
            extra = 1;
        } else if ((byte & 0xF0) == 0xE0) {
            code = byte & 0x0F;
            extra = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            code = byte & 0x07;
            extra = 3;
        } else {
            return false;
        }
        // The last byte of the sequence sits at i + extra, so that index must exist before the
        // loop below reads it.
        if (extra > 0 && i + extra >= text.size()) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the number of extra bytes: the smallest code that needs that many. C0 80
        // decodes to 0, below 0x80, and is refused, so a character has one accepted spelling.
        static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        // Codes above 0xFFFF take two units with ten bits each. 0x1F600 less 0x10000 is 0xF600,
        // which splits into 0x3D and 0x200 and gives D83D DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += extra + 1;
    }
    return true;
}

// Empty data succeeds without a call to gzwrite, whose return value of 0 would otherwise stand for
// an error.
bool WriteAll(gzFile stream, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        auto part = static_cast<unsigned>(std::min(size, kChunk));
        if (gzwrite(stream, bytes, part) != static_cast<int>(part)) {
            return false;
        }
        bytes += part;
        size -= part;
    }
    return true;
}

bool WriteInt32(gzFile stream, int32_t value) {
    // Shifting the unsigned form gives the same bytes for negative values and on any host byte
    // order: 5 becomes 05 00 00 00.
    auto bits = static_cast<uint32_t>(value);
    std::array<unsigned char, 4> bytes{
        static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
        static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    return WriteAll(stream, bytes.data(), bytes.size());
}

// Reads up to `size` bytes, again and again until all arrived or the stream ended. Returns the count,
// or -1 on a read error.
int64_t ReadUpTo(gzFile stream, void* data, size_t size) {
    auto* bytes = static_cast<char*>(data);
    size_t got = 0;
    while (got < size) {
        auto part = static_cast<unsigned>(std::min(size - got, kChunk));
        int n = gzread(stream, bytes + got, part);
        if (n < 0) {
            return -1;
        }
        // A zero read is the end of the stream. The short count goes back to the caller, which
        // decides whether ending here is an error.
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(got);
}

// Each byte is widened to unsigned before the shift, because a top byte of 0x80 or more shifted by
// 24 would overflow an int. FF FF FF FF comes out as -1, which callers refuse as a length.
int32_t DecodeInt32(const unsigned char* b) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// Reads a 4-byte length; false with `error` set when the stream breaks off or the value is negative.
bool ReadLength(gzFile stream, const char* what, int32_t& length, std::string* error) {
    std::array<unsigned char, 4> bytes{};
    // A read error (-1) and a short read both differ from 4, so they share one message.
    if (ReadUpTo(stream, bytes.data(), bytes.size()) != 4) {
        SetError(error, std::string("archive ends inside the ") + what + " length");
        return false;
    }
    length = DecodeInt32(bytes.data());
    if (length < 0) {
        SetError(error, std::string("negative ") + what + " length in archive");
        return false;
    }
    return true;
}

// True when `path` is `folder` or below it; both already resolved.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, not text: /target-old relative to /target is ../target-old
    // and is refused, although the strings share a prefix. The folder itself gives "." and passes.
    fs::path rest = path.lexically_relative(folder);
    return !rest.empty() && *rest.begin() != "..";
}

// The target of an entry below `folder`, or nothing when the path is absolute, empty, holds a NUL or
// leads outside the folder, also through a symbolic link already inside it.
std::optional<fs::path> EntryTarget(const fs::path& folder, const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    fs::path path(relative);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return std::nullopt;
    }
    // Normalising first folds inner steps, so a/../b becomes b and is accepted, while a/../../x
    // becomes ../x and is caught by the loop below. A name ending in a slash has no filename and
    // is refused here.
    fs::path normal = path.lexically_normal();
    if (normal.empty() || normal == "." || !normal.has_filename()) {
        return std::nullopt;
    }
    for (const auto& part : normal) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    // The checks so far look at text alone and cannot see links. Here the folder and the entry's
    // parent are resolved on disk; weakly_canonical accepts a tail that does not exist yet, so
    // neither has to be created beforehand.
    std::error_code ec;
    fs::path realFolder = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) {
        return std::nullopt;
    }
    fs::path realParent = fs::weakly_canonical(realFolder / normal.parent_path(), ec);
    if (ec || !IsWithin(realParent, realFolder)) {
        return std::nullopt;
    }
    // The last component is left unresolved on purpose of the rename in ExtractEntry: a link
    // already standing under that name is replaced, not followed.
    return realParent / normal.filename();
}

// Decompressed bytes from the stream's start to its end (the stream is rewound after), or -1 when
// the stream cannot be read.
int64_t CountDecompressedBytes(gzFile stream) {
    // Decompresses everything and discards it, so the cost is one full extra pass, but memory
    // stays at one chunk.
    std::vector<char> buffer(kChunk);
    int64_t total = 0;
    for (;;) {
        int n = gzread(stream, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        total += n;
    }
    // Extraction has to start at the first entry again, so a failed rewind counts as unreadable
    // too.
    return gzrewind(stream) == 0 ? total : -1;
}

// Takes `count` bytes from what is left of the archive; false when fewer remain. Without a known
// remainder (`left` null) every count fits and the reads themselves find the end.
bool Consume(int64_t* left, int64_t count) {
    if (left == nullptr) {
        return true;
    }
    // A refused count leaves the remainder as it was. With 2 bytes left, a claim of 60000 fails
    // here before a buffer of that size is made.
    if (count > *left) {
        return false;
    }
    *left -= count;
    return true;
}

}  // namespace

CompressionUtils::Result CompressionUtils::CompressDirectory(const fs::path& inputFolder,
                                                             const fs::path& outputFile,
                                                             const ProgressDelegate& progress) {
    std::error_code ec;
    // The list is complete before the output is created, so a new archive placed inside the input
    // folder does not become an entry of itself. Folders get no entry, which means empty ones are
    // not restored.
    std::vector<std::string> relativePaths;
    for (fs::recursive_directory_iterator it(inputFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            relativePaths.push_back(it->path().lexically_relative(inputFolder).generic_string());
        }
    }
    if (ec) {
        return {false, "cannot list " + inputFolder.string() + ": " + ec.message()};
    }
    gzFile stream = gzopen(outputFile.c_str(), "wb");
    if (stream == nullptr) {
        return {false, "cannot create " + outputFile.string()};
    }
    Result result;
    for (const std::string& relative : relativePaths) {
        if (progress) {
            progress(relative);
        }
        if (!CompressFile(inputFolder, relative, stream, &result.error)) {
            result.ok = false;
            break;
        }
    }
    // gzclose writes out what zlib still buffers, so a full disk may show up just here. An earlier
    // error is kept, being the cause.
    if (gzclose(stream) != Z_OK && result.ok) {
        result = {false, "cannot finish " + outputFile.string()};
    }
    return result;
}

bool CompressionUtils::CompressFile(const fs::path& folder, const std::string& relativePath, gzFile stream,
                                    std::string* error) {
    // The name is converted before anything is written, so a name that cannot be stored adds no
    // bytes to the stream.
    std::u16string units;
    if (!Utf8ToUtf16(relativePath, units)) {
        SetError(error, "file name is not valid UTF-8: " + relativePath);
        return false;
    }
    fs::path source = folder / relativePath;
    std::error_code ec;
    uintmax_t size = fs::file_size(source, ec);
    // Both lengths are stored as signed 32-bit numbers. Larger values would wrap in the casts
    // below, and a reader would lose its place in the stream.
    if (ec || size > static_cast<uintmax_t>(std::numeric_limits<int32_t>::max()) ||
        units.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 2)) {
        SetError(error,
                 ec ? "cannot read " + source.string() : "file too large for the archive: " + relativePath);
        return false;
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) {
        SetError(error, "cannot open " + source.string());
        return false;
    }
    std::string encodedPath;
    encodedPath.reserve(units.size() * 2);
    for (char16_t unit : units) {
        encodedPath.push_back(static_cast<char>(unit & 0xFF));
        encodedPath.push_back(static_cast<char>(unit >> 8));
    }
    if (!WriteInt32(stream, static_cast<int32_t>(units.size())) ||
        !WriteAll(stream, encodedPath.data(), encodedPath.size()) ||
        !WriteInt32(stream, static_cast<int32_t>(size))) {
        SetError(error, "cannot write the archive");
        return false;
    }
    std::vector<char> buffer(kChunk);
    // The size is already in the stream, so exactly that many bytes must follow. A file that
    // shrank fails the read; one that grew is stored up to the old size.
    uintmax_t left = size;
    while (left > 0) {
        auto part = static_cast<std::streamsize>(std::min<uintmax_t>(left, buffer.size()));
        if (!file.read(buffer.data(), part)) {
            SetError(error, "file changed while it was archived: " + relativePath);
            return false;
        }
        if (!WriteAll(stream, buffer.data(), static_cast<size_t>(part))) {
            SetError(error, "cannot write the archive");
            return false;
        }
        left -= static_cast<uintmax_t>(part);
    }
    return true;
}

CompressionUtils::Result CompressionUtils::DecompressToDirectory(const fs::path& archiveFile,
                                                                 const fs::path& targetFolder,
                                                                 const ProgressDelegate& progress) {
    gzFile stream = gzopen(archiveFile.c_str(), "rb");
    if (stream == nullptr) {
        return {false, "cannot open " + archiveFile.string()};
    }
    Result result;
    int64_t left = CountDecompressedBytes(stream);
    if (left < 0) {
        gzclose(stream);
        return {false, "archive is not a readable gzip stream"};
    }
    // The loop body is empty because ExtractEntry does the work and returns false both at the end
    // and on failure. The error text tells the two apart afterwards.
    while (ExtractEntry(targetFolder, stream, progress, &result.error, &left)) {
    }
    result.ok = result.error.empty();
    gzclose(stream);
    return result;
}

bool CompressionUtils::DecompressFile(const fs::path& folder, gzFile stream, const ProgressDelegate& progress,
                                      std::string* error) {
    // The caller may hand over a stream at any entry, so the remainder is unknown and null is
    // passed. An overlong data claim then surfaces when the reads run out.
    return ExtractEntry(folder, stream, progress, error, nullptr);
}

// Order matters: lengths are checked first, then the target path, and only then is the disk
// touched. On success the stream stands at the next entry's path length.
bool CompressionUtils::ExtractEntry(const fs::path& folder, gzFile stream, const ProgressDelegate& progress,
                                    std::string* error, int64_t* left) {
    std::array<unsigned char, 4> lengthBytes{};
    int64_t got = ReadUpTo(stream, lengthBytes.data(), lengthBytes.size());
    if (got < 0) {
        SetError(error, "archive is not a readable gzip stream");
        return false;
    }
    // zlib passes a file without a gzip header through unchanged, and gzdirect reports this
    // reliably once a read has looked at the header. The test precedes the end check so that a
    // plain file of zero bytes is refused too.
    if (gzdirect(stream) == 1) {
        SetError(error, "archive is not a gzip stream");
        return false;
    }
    if (got == 0) {
        return false;  // end of the archive
    }
    if (got < 4) {
        SetError(error, "archive ends inside the path length");
        return false;
    }
    int32_t pathLength = DecodeInt32(lengthBytes.data());
    if (pathLength < 0) {
        SetError(error, "negative path length in archive");
        return false;
    }
    if (pathLength > kMaxPathUnits) {
        SetError(error, "archive entry path too long (" + std::to_string(pathLength) + " code units)");
        return false;
    }
    // A path of 5 code units takes 4 + 10 bytes from the remainder.
    if (!Consume(left, 4) || !Consume(left, int64_t{pathLength} * 2)) {
        SetError(error, "archive ends inside an entry's path");
        return false;
    }
    std::string pathBytes(static_cast<size_t>(pathLength) * 2, '\0');
    if (ReadUpTo(stream, pathBytes.data(), pathBytes.size()) != static_cast<int64_t>(pathBytes.size())) {
        SetError(error, "archive ends inside an entry's path");
        return false;
    }
    std::u16string units;
    units.reserve(static_cast<size_t>(pathLength));
    for (size_t i = 0; i < pathBytes.size(); i += 2) {
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(pathBytes[i]) |
                                              static_cast<unsigned char>(pathBytes[i + 1]) << 8));
    }
    std::string relative = platform::text::Utf16ToUtf8(units);
    // The delegate runs before the target is checked, so it may hear the name of an entry that is
    // then refused.
    if (progress) {
        progress(relative);
    }
    int32_t dataLength = 0;
    if (!ReadLength(stream, "data", dataLength, error)) {
        return false;
    }
    if (!Consume(left, 4) || !Consume(left, dataLength)) {
        SetError(error, "archive ends inside the data of " + relative);
        return false;
    }
    std::optional<fs::path> target = EntryTarget(folder, relative);
    if (!target) {
        SetError(error, "archive entry outside the target folder refused: " + relative);
        return false;
    }
    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    if (ec) {
        SetError(error, "cannot create folder for " + relative + ": " + ec.message());
        return false;
    }
    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system and needs no copy.
    fs::path temporary = target->parent_path() / ("." + target->filename().string() + ".part");
    fs::remove(temporary, ec);  // a link left in its place is removed, never written through
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            SetError(error, "cannot write " + relative);
            return false;
        }
        std::vector<char> buffer(kChunk);
        // Counts this entry's data and hides the parameter of the same name, which has already
        // been charged for it.
        int64_t left = dataLength;
        while (left > 0) {
            size_t part = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(buffer.size())));
            int64_t n = ReadUpTo(stream, buffer.data(), part);
            if (n != static_cast<int64_t>(part) ||
                !out.write(buffer.data(), static_cast<std::streamsize>(part))) {
                out.close();
                fs::remove(temporary, ec);
                SetError(error, n != static_cast<int64_t>(part)
                                    ? "archive ends inside the data of " + relative
                                    : "cannot write " + relative);
                return false;
            }
            left -= n;
        }
        // Closing flushes the last buffered bytes, so the stream is tested again before the file
        // gets its final name.
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            SetError(error, "cannot write " + relative);
            return false;
        }
    }
    fs::rename(temporary, *target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        SetError(error, "cannot write " + relative);
        return false;
    }
    return true;
}

}  // namespace tessel
