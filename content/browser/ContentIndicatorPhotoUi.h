#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/browser/ContentIndicatorCanvas.h"
#include "content/portal/FamilyPhotoData.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// "<name> is in photo" with the photo's title, over someone who looks at a 360 photo; its button
// opens the same photo.
class ContentIndicatorPhotoUi : public ContentIndicatorCanvas {
public:
    static inline platform::PerDevice<std::vector<platform::Entity*>> Indicators;

    const std::optional<FamilyPhotoData>& Photo() const { return _Photo; }

protected:
    bool ReadRecord() override;
    const char* Activity() const override { return " is in photo"; }
    std::string ContentTitle() const override { return _Photo ? _Photo->Title : ""; }
    void Join() override;
    std::vector<platform::Entity*>& List() override { return *Indicators; }

private:
    std::optional<FamilyPhotoData> _Photo;
};

}  // namespace tessel
