/*
 * Encodes a short MP4 whose frames can be told apart by their grey level. WriteTestVideo opens the
 * encoders, which add their streams, then writes the header, all pictures, the optional silence
 * and the trailer, in that order, since the container needs its streams before the header. Both
 * writers send a frame and then call Drain, which moves finished packets into the container.
 * Failures travel as a bool that short-circuits the remaining steps, while cleanup still runs.
 */
#include "platform/testing/TestVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <cmath>

namespace platform::testing {

namespace {

// Owns the codec context only; the stream belongs to the format context and is freed with it.
struct Encoder {
    AVCodecContext* context = nullptr;
    AVStream* stream = nullptr;
    ~Encoder() { avcodec_free_context(&context); }
};

bool Drain(AVFormatContext* output, Encoder& encoder, AVPacket* packet) {
    while (true) {
        int result = avcodec_receive_packet(encoder.context, packet);
        // EAGAIN means the encoder wants another frame, EOF that it is fully flushed. Both are a
        // normal end of draining.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
            return true;
        }
        if (result < 0) {
            return false;
        }
        if (packet->duration == 0 && encoder.context->codec_type == AVMEDIA_TYPE_VIDEO) {
            packet->duration = 1;  // one frame, so the container counts the last frame's time too
        }
        // The encoder counts in its own time base, but writing the header may have changed the
        // stream's. With 1/25 and a stream at 1/12800, timestamp 3 becomes 1536.
        av_packet_rescale_ts(packet, encoder.context->time_base, encoder.stream->time_base);
        packet->stream_index = encoder.stream->index;
        // This call takes over the packet's data and leaves it blank, so the same packet serves
        // the next round.
        if (av_interleaved_write_frame(output, packet) < 0) {
            return false;
        }
    }
}

bool OpenVideo(AVFormatContext* output, Encoder& video, const TestVideoOptions& options) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) {
        return false;
    }
    video.stream = avformat_new_stream(output, nullptr);
    video.context = avcodec_alloc_context3(codec);
    AVCodecContext* c = video.context;
    c->width = options.width;
    c->height = options.height;
    c->time_base = AVRational{1, options.framesPerSecond};
    c->framerate = AVRational{options.framesPerSecond, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->gop_size = options.keyFrameInterval;
    // Without B-frames, packets leave the encoder in display order.
    c->max_b_frames = 0;
    // A fixed quantiser of 2 replaces a bit rate target, keeping the flat greys close to their
    // intended level.
    c->flags |= AV_CODEC_FLAG_QSCALE;
    c->global_quality = FF_QP2LAMBDA * 2;
    // Such containers store the codec setup once in their header, so the encoder must not put it
    // in the packets. The flag has to be set before the codec is opened.
    if (output->oformat->flags & AVFMT_GLOBALHEADER) {
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(c, codec, nullptr) < 0) {
        return false;
    }
    video.stream->time_base = c->time_base;
    return avcodec_parameters_from_context(video.stream->codecpar, c) >= 0;
}

bool OpenAudio(AVFormatContext* output, Encoder& audio) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) {
        return false;
    }
    audio.stream = avformat_new_stream(output, nullptr);
    audio.context = avcodec_alloc_context3(codec);
    AVCodecContext* c = audio.context;
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = 22050;
    av_channel_layout_default(&c->ch_layout, 1);
    c->bit_rate = 32000;
    c->time_base = AVRational{1, c->sample_rate};
    if (output->oformat->flags & AVFMT_GLOBALHEADER) {
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(c, codec, nullptr) < 0) {
        return false;
    }
    audio.stream->time_base = c->time_base;
    return avcodec_parameters_from_context(audio.stream->codecpar, c) >= 0;
}

bool WriteSilence(AVFormatContext* output, Encoder& audio, AVPacket* packet, double seconds) {
    AVCodecContext* c = audio.context;
    AVFrame* frame = av_frame_alloc();
    frame->format = c->sample_fmt;
    frame->sample_rate = c->sample_rate;
    av_channel_layout_copy(&frame->ch_layout, &c->ch_layout);
    frame->nb_samples = c->frame_size > 0 ? c->frame_size : 1024;
    bool ok = av_frame_get_buffer(frame, 0) >= 0;
    // 25 frames at 25 per second last 1 s, or 22050 samples. With 1024 samples per frame the loop
    // sends 22 frames, 22528 samples, so the sound runs slightly past the picture.
    const int64_t total = static_cast<int64_t>(seconds * c->sample_rate);
    for (int64_t pts = 0; ok && pts < total; pts += frame->nb_samples) {
        // The encoder may still hold a reference to the previous buffer; this copies it if so,
        // before it is overwritten.
        ok = av_frame_make_writable(frame) >= 0;
        std::fill_n(reinterpret_cast<float*>(frame->data[0]), frame->nb_samples, 0.0f);
        frame->pts = pts;
        ok = ok && avcodec_send_frame(c, frame) >= 0 && Drain(output, audio, packet);
    }
    av_frame_free(&frame);
    // A null frame starts the flush, and the last Drain collects what the encoder held back.
    return ok && avcodec_send_frame(c, nullptr) >= 0 && Drain(output, audio, packet);
}

bool WritePictures(AVFormatContext* output, Encoder& video, AVPacket* packet,
                   const TestVideoOptions& options) {
    AVCodecContext* c = video.context;
    AVFrame* frame = av_frame_alloc();
    frame->format = c->pix_fmt;
    frame->width = c->width;
    frame->height = c->height;
    bool ok = av_frame_get_buffer(frame, 0) >= 0;
    for (int i = 0; ok && i < options.frames; ++i) {
        ok = av_frame_make_writable(frame) >= 0;
        for (int y = 0; y < c->height; ++y) {
            // Rows are addressed by linesize, which can be larger than the width because of
            // padding.
            std::fill_n(frame->data[0] + y * frame->linesize[0], c->width,
                        static_cast<uint8_t>(TestVideoLevel(i)));
        }
        for (int plane = 1; plane < 3; ++plane) {
            for (int y = 0; y < c->height / 2; ++y) {
                // 128 is the neutral chroma value, so the picture has no colour. These planes have
                // half the width and height in 4:2:0.
                std::fill_n(frame->data[plane] + y * frame->linesize[plane], c->width / 2, uint8_t{128});
            }
        }
        frame->pts = i;
        ok = ok && avcodec_send_frame(c, frame) >= 0 && Drain(output, video, packet);
    }
    av_frame_free(&frame);
    return ok && avcodec_send_frame(c, nullptr) >= 0 && Drain(output, video, packet);
}

}  // namespace

int TestVideoLevel(int frame) {
    // Frame 0 gives 24 and frame 25 gives 224; frame 26 wraps to 24 again. Levels therefore
    // identify a frame only within a run of 26, and all stay inside the limited luma range of 16
    // to 235.
    return 24 + (frame * 8) % 208;
}

int TestVideoFrameOf(int grey) {
    // Limited-range luma Y maps to full-range grey as (Y - 16) * 255 / 219.
    double luma = grey * 219.0 / 255.0 + 16.0;
    // Frame 5 has luma 64, which decodes to grey 56; that maps back to about 64.1, and (64.1 - 24)
    // / 8 rounds to 5. Black gives -1, and frames from 26 on come back as their index modulo 26.
    return static_cast<int>(std::lround((luma - 24.0) / 8.0));
}

bool WriteTestVideo(const std::string& path, const TestVideoOptions& options) {
    // This setting is process-wide and stays in force after the call.
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, "mp4", path.c_str()) < 0 || !output) {
        return false;
    }
    bool ok = true;
    {
        // The inner scope frees the codec contexts before the format context is released below.
        Encoder video;
        Encoder audio;
        ok = OpenVideo(output, video, options) && (!options.withAudio || OpenAudio(output, audio));
        ok = ok && avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
        AVDictionary* muxing = nullptr;
        if (options.indexFirst) {
            // The MP4 index is only known at the end; this option makes the trailer step move it
            // to the front.
            av_dict_set(&muxing, "movflags", "faststart", 0);
        }
        ok = ok && avformat_write_header(output, &muxing) >= 0;
        av_dict_free(&muxing);
        AVPacket* packet = av_packet_alloc();
        ok = ok && WritePictures(output, video, packet, options);
        if (ok && options.withAudio) {
            ok = WriteSilence(output, audio, packet,
                              static_cast<double>(options.frames) / options.framesPerSecond);
        }
        av_packet_free(&packet);
        ok = ok && av_write_trailer(output) >= 0;
    }
    // Still null when opening the file failed or was never reached.
    if (output->pb) {
        avio_closep(&output->pb);
    }
    avformat_free_context(output);
    return ok;
}

}  // namespace platform::testing
