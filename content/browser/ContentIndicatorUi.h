#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/browser/ContentIndicatorCanvas.h"
#include "content/catalogue/ApiVideo.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// "<name> is watching" with the video's name, over someone who watches a VR video; its button joins
// them in the video.
class ContentIndicatorUi : public ContentIndicatorCanvas {
public:
    static inline platform::PerDevice<std::vector<platform::Entity*>> Indicators;

    const std::optional<ApiVideo>& Video() const { return _Video; }

protected:
    bool ReadRecord() override;
    const char* Activity() const override { return " is watching"; }
    std::string ContentTitle() const override { return _Video ? _Video->Name() : ""; }
    void Join() override;
    std::vector<platform::Entity*>& List() override { return *Indicators; }

private:
    std::optional<ApiVideo> _Video;
};

}  // namespace tessel
