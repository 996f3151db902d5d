/*
 * Supplies the video variant of the indicator label: joining passes the owner's actor number along
 * with the kept record's JSON.
 */
#include "content/browser/ContentIndicatorUi.h"

#include "app/seams/AppSeams.h"
#include "content/browser/IndicatorDatum.h"

namespace tessel {

bool ContentIndicatorUi::ReadRecord() {
    _Video = IndicatorDatum::ReadVideo(*entity());
    return _Video.has_value();
}

void ContentIndicatorUi::Join() {
    Seam<VrVideoSyncView>::Get().JoinUserInVideo(IndicatorDatum::OwnerActor(*entity()), _Video->ToJsonText());
}

}  // namespace tessel
