/*
 * Supplies the photo variant of the indicator label: the parsed record is kept and handed on as
 * JSON when joining.
 */
#include "content/browser/ContentIndicatorPhotoUi.h"

#include "app/seams/AppSeams.h"
#include "content/browser/IndicatorDatum.h"

namespace tessel {

bool ContentIndicatorPhotoUi::ReadRecord() {
    _Photo = IndicatorDatum::ReadPhoto(*entity());
    return _Photo.has_value();
}

void ContentIndicatorPhotoUi::Join() {
    Seam<PositionControllerView>::Get().Start360Photo(_Photo->ToJson().dump());
}

}  // namespace tessel
