/*
 * Opens a media container through libavformat, from a path, a URL or bytes in memory, and
 * describes its streams as plain data. Both ways of opening pass the result of avformat_open_input
 * to Finish, which reads the stream information and makes the last checks, so a caller gets an
 * object only when all of that succeeded. For bytes in memory, libavformat calls back into
 * ReadBytes and SeekBytes, which share one buffer and one position in the object.
 */
#include "platform/media/AvInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/text/UrlEncoding.h"

namespace platform::media {

namespace {

void QuietLibraries() {
    // The initialiser of a local static runs once, even with concurrent callers. The log level it
    // sets applies to the whole process.
    static bool done = [] {
        av_log_set_level(AV_LOG_QUIET);  // failures are reported through our own results
        return true;
    }();
    (void)done;
}

MediaTags TagsOf(const AVDictionary* dictionary) {
    MediaTags tags;
    const AVDictionaryEntry* entry = nullptr;
    // Each call resumes after the entry passed in, so null starts the walk and a null result ends
    // it. A repeated key stays as separate pairs in its original order.
    while ((entry = av_dict_get(dictionary, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        tags.emplace_back(entry->key, entry->value);
    }
    return tags;
}

// Converts a count of time base units to milliseconds: 180000 in units of 1/90000 s gives 2000.
// Unknown and negative times become 0, which Describe treats as no duration.
int64_t ToMs(int64_t value, AVRational base) {
    if (value == AV_NOPTS_VALUE || value < 0) {
        return 0;
    }
    return av_rescale_q(value, base, AVRational{1, 1000});
}

const char* KindOf(AVMediaType type) {
    switch (type) {
        case AVMEDIA_TYPE_VIDEO:
            return "video";
        case AVMEDIA_TYPE_AUDIO:
            return "audio";
        case AVMEDIA_TYPE_SUBTITLE:
            return "subtitle";
        default:
            return "data";
    }
}

std::string LocalPathOf(const std::string& pathOrUrl) {
    if (strncasecmp(pathOrUrl.c_str(), "file://", 7) == 0) {
        return text::UrlEncoding::PercentDecode(pathOrUrl.substr(7));
    }
    return pathOrUrl;
}

bool IsNetworkUrl(const std::string& url) {
    return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

}  // namespace

// The context goes first because it may still use m_Io while closing. The buffer is freed through
// m_Io->buffer, since libavformat may have replaced the one allocated in OpenBytes. Closing a null
// context does nothing, which covers a failed open.
AvInput::~AvInput() {
    avformat_close_input(&m_Context);
    if (m_Io) {
        av_freep(&m_Io->buffer);
        avio_context_free(&m_Io);
    }
}

std::string AvInput::ErrorText(int averror) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof(text));
    return text;
}

std::unique_ptr<AvInput> AvInput::Open(const std::string& pathOrUrl, const AvOpenOptions& options,
                                       std::string& error) {
    QuietLibraries();
    auto input = std::unique_ptr<AvInput>(new AvInput());
    const bool network = IsNetworkUrl(pathOrUrl);
    const std::string target = network ? pathOrUrl : LocalPathOf(pathOrUrl);
    AVDictionary* settings = nullptr;
    if (network) {
        std::string headers;
        for (const auto& [name, value] : options.headers) {
            headers += name + ": " + value + "\r\n";
        }
        if (!headers.empty()) {
            av_dict_set(&settings, "headers", headers.c_str(), 0);
        }
        // The option counts microseconds: 15 seconds become 15000000.
        av_dict_set_int(&settings, "rw_timeout", static_cast<int64_t>(options.networkTimeoutSeconds * 1e6),
                        0);
        // Certificates are checked as everywhere else; no other protocol may be reached from here.
        av_dict_set(&settings, "tls_verify", "1", 0);
        av_dict_set(&settings, "protocol_whitelist", "http,https,tcp,tls", 0);
    } else {
        // Any scheme other than http(s) also ends up here, and the whitelist then leaves
        // libavformat nothing but file access.
        av_dict_set(&settings, "protocol_whitelist", "file", 0);
    }
    const AVInputFormat* format = nullptr;
    if (!options.forcedFormat.empty()) {
        format = av_find_input_format(options.forcedFormat.c_str());
        // Must be caught here, because a null format passed to avformat_open_input means probing
        // the content.
        if (!format) {
            av_dict_free(&settings);
            error = "Unknown media format \"" + options.forcedFormat + "\"";
            return nullptr;
        }
    }
    int result = avformat_open_input(&input->m_Context, target.c_str(), format, &settings);
    // The open call leaves the options it did not use in the dictionary, so it is freed after
    // success and failure alike.
    av_dict_free(&settings);
    return Finish(std::move(input), result, error);
}

std::unique_ptr<AvInput> AvInput::OpenBytes(std::vector<uint8_t> bytes, std::string& error) {
    QuietLibraries();
    auto input = std::unique_ptr<AvInput>(new AvInput());
    // The object keeps the bytes because libavformat reads from them for as long as the context is
    // open.
    input->m_Bytes = std::move(bytes);
    input->m_AllowPartial = true;  // often just the first part of a file
    constexpr int kBufferSize = 16 * 1024;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    // The callbacks get the raw object pointer. Moving the unique_ptr later does not move the
    // object, so the pointer stays valid. The 0 makes the stream read-only.
    input->m_Io = avio_alloc_context(buffer, kBufferSize, 0, input.get(), &AvInput::ReadBytes, nullptr,
                                     &AvInput::SeekBytes);
    input->m_Context = avformat_alloc_context();
    input->m_Context->pb = input->m_Io;
    // Tells libavformat that the I/O context belongs to the caller, so closing the input leaves
    // m_Io for the destructor.
    input->m_Context->flags |= AVFMT_FLAG_CUSTOM_IO;
    int result = avformat_open_input(&input->m_Context, nullptr, nullptr, nullptr);
    return Finish(std::move(input), result, error);
}

// Owns the input while checking it, so every early return destroys it and closes what was opened.
std::unique_ptr<AvInput> AvInput::Finish(std::unique_ptr<AvInput> input, int openResult, std::string& error) {
    if (openResult < 0) {
        input->m_Context = nullptr;  // freed by the failed open
        error = "Cannot open media: " + ErrorText(openResult);
        return nullptr;
    }
    int result = avformat_find_stream_info(input->m_Context, nullptr);
    if (result < 0) {
        error = "Cannot read media streams: " + ErrorText(result);
        return nullptr;
    }
    if (input->m_Context->nb_streams == 0) {
        error = "No media streams";
        return nullptr;
    }
    // Bytes in memory may be only the start of a file, whose index rightly points past them, so
    // they skip this check.
    if (!input->m_AllowPartial && input->IndexPointsPastTheEnd()) {
        error = "The media file is truncated";
        return nullptr;
    }
    return input;
}

// Hands out at most what is left: with 10 bytes, position 8 and a request for 4, it copies 2, and
// the next call reports the end. The subtraction cannot wrap because this method and SeekBytes
// keep the position within the buffer.
int AvInput::ReadBytes(void* opaque, uint8_t* buffer, int size) {
    auto* input = static_cast<AvInput*>(opaque);
    size_t left = input->m_Bytes.size() - input->m_Position;
    if (left == 0) {
        return AVERROR_EOF;
    }
    size_t count = std::min(left, static_cast<size_t>(size));
    std::memcpy(buffer, input->m_Bytes.data() + input->m_Position, count);
    input->m_Position += count;
    return static_cast<int>(count);
}

int64_t AvInput::SeekBytes(void* opaque, int64_t offset, int whence) {
    auto* input = static_cast<AvInput*>(opaque);
    const auto size = static_cast<int64_t>(input->m_Bytes.size());
    // A question about the total size, not a seek, so the position stays where it is.
    if (whence & AVSEEK_SIZE) {
        return size;
    }
    int64_t base = 0;
    // AVSEEK_FORCE is only a hint added to the origin and would otherwise match no case.
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = static_cast<int64_t>(input->m_Position);
            break;
        case SEEK_END:
            base = size;
            break;
        default:
            return -1;
    }
    int64_t target = base + offset;
    // A target equal to the size is allowed; the next read then reports the end. With 100 bytes,
    // SEEK_END and -8 lead to 92.
    if (target < 0 || target > size) {
        return -1;
    }
    input->m_Position = static_cast<size_t>(target);
    return target;
}

// True only when the end of some stream's last index entry lies beyond the data: in 1000 bytes, an
// entry at 990 of size 20 ends at 1010. An entry ending exactly at 1000 passes. Input that cannot
// seek or has no known size gives false, as nothing can be compared.
bool AvInput::IndexPointsPastTheEnd() const {
    // Containers with an index (mp4, mkv) say where every sample lies; samples beyond the end of the
    // data mean the file was cut short, even when its header survived.
    if (!m_Context->pb || !(m_Context->pb->seekable & AVIO_SEEKABLE_NORMAL)) {
        return false;
    }
    const int64_t size = avio_size(m_Context->pb);
    if (size <= 0) {
        return false;
    }
    for (unsigned i = 0; i < m_Context->nb_streams; ++i) {
        AVStream* stream = m_Context->streams[i];
        const int count = avformat_index_get_entries_count(stream);
        if (count == 0) {
            continue;
        }
        const AVIndexEntry* last = avformat_index_get_entry(stream, count - 1);
        if (last && last->pos + last->size > size) {
            return true;
        }
    }
    return false;
}

int AvInput::VideoStream() const {
    return av_find_best_stream(m_Context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
}

MediaInfo AvInput::Describe() const {
    MediaInfo info;
    info.format = m_Context->iformat ? m_Context->iformat->name : "";
    info.bitRate = m_Context->bit_rate;
    info.tags = TagsOf(m_Context->metadata);
    if (m_Context->duration != AV_NOPTS_VALUE && m_Context->duration > 0) {
        info.durationMs = av_rescale(m_Context->duration, 1000, AV_TIME_BASE);
    }
    // When there is no video stream the result is negative and equals no index below, so the
    // picture fields stay 0.
    const int video = VideoStream();
    for (unsigned i = 0; i < m_Context->nb_streams; ++i) {
        const AVStream* stream = m_Context->streams[i];
        const AVCodecParameters* parameters = stream->codecpar;
        MediaStreamInfo entry;
        entry.index = static_cast<int32_t>(i);
        entry.kind = KindOf(parameters->codec_type);
        entry.codec = avcodec_get_name(parameters->codec_id);
        entry.width = parameters->width;
        entry.height = parameters->height;
        entry.sampleRate = parameters->sample_rate;
        entry.channels = parameters->ch_layout.nb_channels;
        entry.durationMs = ToMs(stream->duration, stream->time_base);
        // An unknown rate has a zero in it, and dividing by it would give no usable number.
        // 30000/1001 becomes about 29.97.
        if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0) {
            entry.framesPerSecond = av_q2d(stream->avg_frame_rate);
        }
        entry.tags = TagsOf(stream->metadata);
        if (parameters->codec_type == AVMEDIA_TYPE_AUDIO) {
            ++info.audioTracks;
        }
        if (static_cast<int>(i) == video) {
            info.width = entry.width;
            info.height = entry.height;
            info.framesPerSecond = entry.framesPerSecond;
            // The container's duration takes precedence; the main video stream's fills in only
            // when that is missing.
            if (info.durationMs == 0) {
                info.durationMs = entry.durationMs;
            }
        }
        // The entry is moved away here, so everything copied from it into info has to come before.
        info.streams.push_back(std::move(entry));
    }
    return info;
}

}  // namespace platform::media
