#include "platform/media/VideoProbe.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace platform::media {

namespace {

// A header alone is not a video: at least one packet of media data must be readable.
bool ReadsMediaData(AvInput& input) {
    AVPacket* packet = av_packet_alloc();
    bool read = av_read_frame(input.Context(), packet) >= 0;
    av_packet_free(&packet);
    return read;
}

}  // namespace

ProbeResult VideoProbe::Probe(const std::string& pathOrUrl, const AvOpenOptions& options) {
    ProbeResult result;
    if (auto input = AvInput::Open(pathOrUrl, options, result.error)) {
        if (ReadsMediaData(*input)) {
            result.info = input->Describe();
        } else {
            result.error = "The media file holds no readable data";
        }
    }
    return result;
}

ProbeResult VideoProbe::ProbeBytes(std::vector<uint8_t> bytes) {
    ProbeResult result;
    if (auto input = AvInput::OpenBytes(std::move(bytes), result.error)) {
        result.info = input->Describe();
    }
    return result;
}

}  // namespace platform::media
