/*
 * Recovers the record a networked object was created with and tells who owns the object. Both
 * readers take one path: find the network view, take its first creation datum, parse that text and
 * build the record; a step that fails logs a warning and gives nullopt. The owner lookups use the
 * same view, and the indicator lists are offered to other code through a seam.
 */
#include "content/browser/IndicatorDatum.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "app/seams/AppSeams.h"
#include "content/browser/ContentIndicator.h"
#include "content/browser/ContentIndicatorPhotoUi.h"
#include "content/browser/ContentIndicatorUi.h"
#include "platform/core/Entity.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayTypes.h"

namespace tessel {
namespace {

platform::relay::NetworkView* ViewOf(const platform::Entity& object) {
    return object.GetComponentInParent<platform::relay::NetworkView>();
}

void Refuse(const char* reason) {
    platform::Log::Warning(std::string("Content indicator shows nothing: ") + reason);
}

// The first creation datum as a JSON object, when it is the text of one.
std::optional<platform::json::Json> RecordJson(const platform::Entity& object) {
    platform::relay::NetworkView* view = ViewOf(object);
    // The array and empty tests run first, so that index 0 below exists.
    if (!view || !view->InstantiationData().is_array() || view->InstantiationData().empty()) {
        Refuse("no creation datum");
        return std::nullopt;
    }
    const auto& datum = view->InstantiationData()[0];
    if (!datum.is_string()) {
        Refuse("the creation datum is not text");
        return std::nullopt;
    }
    std::optional<platform::json::Json> json = platform::relay::ParsePeerText(datum.get<std::string>());
    // Valid JSON need not be an object: the text "5" is refused here too.
    if (!json || !json->is_object()) {
        Refuse("the creation datum is not a record's JSON");
        return std::nullopt;
    }
    return json;
}

template <typename Record>
std::optional<Record> ReadRecord(const platform::Entity& object) {
    std::optional<platform::json::Json> json = RecordJson(object);
    if (!json) {
        return std::nullopt;
    }
    // FromJson may throw on JSON of the wrong shape; catching it here gives callers the same
    // nullopt as the other failures.
    try {
        return Record::FromJson(*json);
    } catch (const std::exception&) {
        Refuse("the creation datum is not a record's JSON");
        return std::nullopt;
    }
}

struct IndicatorLists : ContentIndicatorView {
    std::vector<platform::Entity*> VrContentIndicators() const override {
        // A copy, so appending the canvas indicators does not alter the shared list.
        std::vector<platform::Entity*> all = *ContentIndicator::Indicators;
        const std::vector<platform::Entity*>& canvases = *ContentIndicatorUi::Indicators;
        all.insert(all.end(), canvases.begin(), canvases.end());
        return all;
    }
    std::vector<platform::Entity*> PhotoIndicators() const override {
        return *ContentIndicatorPhotoUi::Indicators;
    }
};

}  // namespace

std::optional<ApiVideo> IndicatorDatum::ReadVideo(const platform::Entity& object) {
    return ReadRecord<ApiVideo>(object);
}

std::optional<FamilyPhotoData> IndicatorDatum::ReadPhoto(const platform::Entity& object) {
    return ReadRecord<FamilyPhotoData>(object);
}

int32_t IndicatorDatum::OwnerActor(const platform::Entity& object) {
    platform::relay::NetworkView* view = ViewOf(object);
    // With no view the owner is -1, which OwnerName passes on to GetPlayer; a null player then
    // becomes an empty name.
    return view ? view->OwnerActor() : -1;
}

std::string IndicatorDatum::OwnerName(const platform::Entity& object) {
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    const platform::relay::Player* owner = room ? room->GetPlayer(OwnerActor(object)) : nullptr;
    return owner ? owner->nickName : "";
}

void IndicatorDatum::InstallIndicatorLists() {
    // The type check makes repeated calls harmless, while a different implementation in the seam
    // is replaced.
    if (!dynamic_cast<IndicatorLists*>(&Seam<ContentIndicatorView>::Get())) {
        Seam<ContentIndicatorView>::Set(std::make_shared<IndicatorLists>());
    }
}

void IndicatorDatum::Remove(std::vector<platform::Entity*>& list, const platform::Entity* object) {
    // Drops every occurrence and keeps the order of the rest; an absent object changes nothing,
    // and the entity itself is not destroyed.
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

}  // namespace tessel
