/*
 * Decodes the video stream of a file or URL and hands out the picture on screen at a requested
 * time. FrameAt seeks if needed, pulls frames into m_Pending through DecodeNext, moves those
 * already due to m_Shown and converts the last of them. m_Pending is thus one frame of look-ahead,
 * whose start time tells how long m_Shown stays valid. KeyFrameAtOrBefore shares this state: its
 * seek drops the current picture until the next FrameAt.
 */
#include "platform/media/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace platform::media {

namespace {

// Beyond this distance forward a seek is cheaper than decoding every frame in between.
constexpr int64_t kSeekAheadMs = 2000;

}  // namespace

// The FFmpeg free functions used here accept null, so a decoder given up halfway through Open is
// destroyed the same way. m_Input goes after this body, once the codec is gone.
VideoDecoder::~VideoDecoder() {
    sws_freeContext(m_Scaler);
    av_frame_free(&m_Shown);
    av_frame_free(&m_Pending);
    av_packet_free(&m_Packet);
    avcodec_free_context(&m_Codec);
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& pathOrUrl, const AvOpenOptions& options,
                                                 std::string& error) {
    // The constructor is private, so std::make_unique could not call it.
    auto decoder = std::unique_ptr<VideoDecoder>(new VideoDecoder());
    decoder->m_Input = AvInput::Open(pathOrUrl, options, error);
    if (!decoder->m_Input) {
        return nullptr;
    }
    decoder->m_Info = decoder->m_Input->Describe();
    decoder->m_Stream = decoder->m_Input->VideoStream();
    if (decoder->m_Stream < 0) {
        error = "No video stream";
        return nullptr;
    }
    const AVStream* stream = decoder->m_Input->Context()->streams[decoder->m_Stream];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = "No decoder for " + std::string(avcodec_get_name(stream->codecpar->codec_id));
        return nullptr;
    }
    decoder->m_Codec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder->m_Codec, stream->codecpar);
    int result = avcodec_open2(decoder->m_Codec, codec, nullptr);
    if (result < 0) {
        error = "Cannot open decoder: " + AvInput::ErrorText(result);
        return nullptr;
    }
    decoder->m_Packet = av_packet_alloc();
    decoder->m_Pending = av_frame_alloc();
    decoder->m_Shown = av_frame_alloc();
    return decoder;
}

// Times count from the stream's own start, so the first frame is at 0 even when its timestamp is
// not. With a time base of 1/12800 and a start of 512, pts 7168 gives 6656 ticks, or 520 ms.
int64_t VideoDecoder::FrameMs(const AVFrame* frame) const {
    const AVStream* stream = m_Input->Context()->streams[m_Stream];
    int64_t pts = frame->pts;
    if (pts == AV_NOPTS_VALUE) {
        pts = frame->best_effort_timestamp;
    }
    if (pts == AV_NOPTS_VALUE) {
        return 0;
    }
    int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    return av_rescale_q(pts - start, stream->time_base, AVRational{1, 1000});
}

bool VideoDecoder::DecodeNext() {
    while (true) {
        // Asked before reading more, because one packet can leave several frames waiting in the
        // decoder.
        int result = avcodec_receive_frame(m_Codec, m_Pending);
        if (result == 0) {
            m_HasPending = true;
            return true;
        }
        if (result == AVERROR_EOF || (result != AVERROR(EAGAIN))) {
            m_EndOfStream = true;
            return false;
        }
        // The decoder wants more data.
        while (true) {
            result = av_read_frame(m_Input->Context(), m_Packet);
            if (result < 0) {
                // A null packet puts the codec into draining: the frames it held back come out one
                // by one, and then AVERROR_EOF ends the outer loop.
                avcodec_send_packet(m_Codec, nullptr);  // drain what is left
                break;
            }
            bool ours = m_Packet->stream_index == m_Stream;
            if (ours) {
                avcodec_send_packet(m_Codec, m_Packet);
            }
            // m_Packet is reused for each read, so its data is released here, also for packets of
            // other streams.
            av_packet_unref(m_Packet);
            if (ours) {
                break;
            }
        }
    }
}

bool VideoDecoder::SeekTo(int64_t ms) {
    const AVStream* stream = m_Input->Context()->streams[m_Stream];
    int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // The reverse of FrameMs: milliseconds become stream ticks and the start is added back.
    int64_t target = av_rescale_q(ms, AVRational{1, 1000}, stream->time_base) + start;
    if (av_seek_frame(m_Input->Context(), m_Stream, target, AVSEEK_FLAG_BACKWARD) < 0) {
        return false;
    }
    // Frames from the old position would otherwise still come out. Flushing also ends draining, so
    // seeking back from the end works.
    avcodec_flush_buffers(m_Codec);
    m_HasPending = false;
    m_EndOfStream = false;
    m_HasImage = false;
    m_CurrentMs = -1;
    av_frame_unref(m_Shown);
    return true;
}

// A picture someone still holds (a texture showing it) is never written over: the next frame goes
// into the spare picture, or a new one when that is held too.
Image& VideoDecoder::WritablePicture(int32_t width, int32_t height) {
    // A count above one means that someone besides the decoder holds the picture. The held one
    // waits in m_Spare and can be used again after a later swap, once it has been let go.
    if (m_Image && m_Image.use_count() > 1) {
        std::swap(m_Image, m_Spare);
        if (m_Image && m_Image.use_count() > 1) {
            m_Image.reset();
        }
    }
    if (!m_Image || m_Image->width != width || m_Image->height != height) {
        m_Image = std::make_shared<Image>(width, height);
    }
    return *m_Image;
}

void VideoDecoder::Convert(const AVFrame* frame) {
    // The scaler is kept while size and format stay the same and replaced when they change in
    // mid-stream.
    m_Scaler = sws_getCachedContext(m_Scaler, frame->width, frame->height,
                                    static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    Image& picture = WritablePicture(frame->width, frame->height);
    uint8_t* planes[4] = {picture.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {frame->width * 4, 0, 0, 0};
    sws_scale(m_Scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
}

// Decodes up to the frame on screen at `ms` and converts only that one to RGBA.
const Image* VideoDecoder::FrameAt(int64_t ms) {
    ms = std::max<int64_t>(ms, 0);
    const bool behind = m_HasImage && ms < m_CurrentMs;
    // With the frame at 400 ms on screen, a request for 2400 decodes onwards and one for 2401
    // seeks.
    const bool farAhead = m_HasImage && ms > m_CurrentMs + kSeekAheadMs;
    if (behind || farAhead) {
        SeekTo(ms);
    }
    bool changed = false;
    while (true) {
        if (!m_HasPending && !m_EndOfStream && !DecodeNext()) {
            break;
        }
        if (!m_HasPending) {
            break;
        }
        int64_t pendingMs = FrameMs(m_Pending);
        // At 25 fps a request for 500 ms takes the frame at 480 and stops at the one at 520.
        // Without a picture yet, the first frame is taken whatever its time.
        if (m_HasImage && pendingMs > ms) {
            break;  // the frame on screen stays until the pending one starts
        }
        av_frame_unref(m_Shown);
        av_frame_move_ref(m_Shown, m_Pending);
        m_CurrentMs = pendingMs;
        m_HasPending = false;
        m_HasImage = true;
        changed = true;
    }
    if (changed) {
        Convert(m_Shown);
    }
    return m_HasImage ? m_Image.get() : nullptr;
}

// The landing place is found by decoding the first frame after the seek. That frame stays in
// m_Pending, so the next FrameAt takes it without decoding it again. A failed seek or decode gives
// 0.
int64_t VideoDecoder::KeyFrameAtOrBefore(int64_t ms) {
    if (!SeekTo(std::max<int64_t>(ms, 0))) {
        return 0;
    }
    int64_t keyMs = 0;
    if (DecodeNext()) {
        keyMs = FrameMs(m_Pending);
    }
    return keyMs;
}

}  // namespace platform::media
