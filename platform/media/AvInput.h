#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/media/MediaInfo.h"

struct AVFormatContext;
struct AVIOContext;

namespace platform::media {

struct AvOpenOptions {
    // Extra request headers for http(s) URLs.
    MediaHeaders headers;
    // A container short name ("mp4", "matroska") instead of guessing from the content.
    std::string forcedFormat;
    // Network reads give up after this long without data.
    double networkTimeoutSeconds = 15;
};

// An opened media container (libavformat) with its stream information read. Opens local paths,
// file:// and http(s) URLs, or bytes held in memory. Only for the media layer's own use.
class AvInput {
public:
    ~AvInput();
    AvInput(const AvInput&) = delete;
    AvInput& operator=(const AvInput&) = delete;

    // Null with the reason in `error` when the input cannot be opened or read as media.
    static std::unique_ptr<AvInput> Open(const std::string& pathOrUrl, const AvOpenOptions& options,
                                         std::string& error);
    static std::unique_ptr<AvInput> OpenBytes(std::vector<uint8_t> bytes, std::string& error);

    AVFormatContext* Context() const { return m_Context; }
    MediaInfo Describe() const;
    // The main video stream's index, or -1.
    int VideoStream() const;

    static std::string ErrorText(int averror);

private:
    AvInput() = default;
    bool IndexPointsPastTheEnd() const;
    static std::unique_ptr<AvInput> Finish(std::unique_ptr<AvInput> input, int openResult,
                                           std::string& error);

    AVFormatContext* m_Context = nullptr;
    AVIOContext* m_Io = nullptr;
    std::vector<uint8_t> m_Bytes;
    size_t m_Position = 0;
    bool m_AllowPartial = false;

    static int ReadBytes(void* opaque, uint8_t* buffer, int size);
    static int64_t SeekBytes(void* opaque, int64_t offset, int whence);
};

}  // namespace platform::media
