#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/AvInput.h"
#include "platform/media/Image.h"
#include "platform/media/MediaInfo.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace platform::media {

// Decodes the pictures of a video's main stream into RGBA images (libavcodec + libswscale).
class VideoDecoder {
public:
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    static std::unique_ptr<VideoDecoder> Open(const std::string& pathOrUrl, const AvOpenOptions& options,
                                              std::string& error);

    const MediaInfo& Info() const { return m_Info; }

    // The picture on screen at `ms`: the last frame starting at or before it (the first frame for
    // earlier times, the last one after the end). Null when nothing can be decoded.
    const Image* FrameAt(int64_t ms);
    // Start time of the key frame at or before `ms` (where a fast seek lands).
    int64_t KeyFrameAtOrBefore(int64_t ms);
    // Start time of the frame shown at `ms`, after FrameAt.
    int64_t CurrentFrameMs() const { return m_CurrentMs; }
    // The picture FrameAt returned last, to be held by whoever shows it: a held picture is never
    // written over, so each newly decoded frame comes in a picture of its own.
    std::shared_ptr<const Image> SharedFrame() const { return m_HasImage ? m_Image : nullptr; }

private:
    VideoDecoder() = default;
    bool SeekTo(int64_t ms);
    // Decodes the next frame into m_Pending; false at the end or on an error.
    bool DecodeNext();
    int64_t FrameMs(const AVFrame* frame) const;
    void Convert(const AVFrame* frame);
    Image& WritablePicture(int32_t width, int32_t height);

    std::unique_ptr<AvInput> m_Input;
    MediaInfo m_Info;
    int m_Stream = -1;
    AVCodecContext* m_Codec = nullptr;
    AVPacket* m_Packet = nullptr;
    AVFrame* m_Pending = nullptr;
    // The decoded frame on screen, converted to m_Image.
    AVFrame* m_Shown = nullptr;
    bool m_HasPending = false;
    bool m_EndOfStream = false;
    SwsContext* m_Scaler = nullptr;
    std::shared_ptr<Image> m_Image;
    std::shared_ptr<Image> m_Spare;
    bool m_HasImage = false;
    int64_t m_CurrentMs = -1;
};

}  // namespace platform::media
