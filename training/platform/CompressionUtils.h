#pragma once

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace tessel {

// Archives of whole folders: one gzip stream holding, for every file, its path relative to the folder
// (a signed 32-bit count of UTF-16 code units, then the code units), a signed 32-bit data length and
// the data; every integer and code unit is little-endian.
//
// Extraction refuses entries whose path is absolute, empty or leads outside the target folder (also
// through a symbolic link already inside it), and treats a negative length, a length beyond what is
// left of the archive or a stream that ends inside an entry as an error. A length is checked before
// anything is allocated or created for it. A refused or broken entry writes nothing; files extracted
// before it stay. Each file is written to a temporary file first and renamed into place, so a file is
// either whole or absent.
class CompressionUtils {
public:
    using ProgressDelegate = std::function<void(const std::string& relativePath)>;

    struct Result {
        bool ok = true;
        std::string error;
        explicit operator bool() const { return ok; }
    };

    static Result CompressDirectory(const std::filesystem::path& inputFolder,
                                    const std::filesystem::path& outputFile,
                                    const ProgressDelegate& progress = {});
    static Result DecompressToDirectory(const std::filesystem::path& archiveFile,
                                        const std::filesystem::path& targetFolder,
                                        const ProgressDelegate& progress = {});

    // Writes one entry: the file `folder`/`relativePath` under the name `relativePath`.
    static bool CompressFile(const std::filesystem::path& folder, const std::string& relativePath,
                             gzFile stream, std::string* error);
    // Reads and extracts one entry. False at the end of the archive (error left empty) and on failure
    // (error set).
    static bool DecompressFile(const std::filesystem::path& folder, gzFile stream,
                               const ProgressDelegate& progress, std::string* error);

private:
    // DecompressFile with the count of decompressed bytes left in the stream, when known.
    static bool ExtractEntry(const std::filesystem::path& folder, gzFile stream,
                             const ProgressDelegate& progress, std::string* error, int64_t* left);
};

}  // namespace tessel
