// Readers of what the family portal and the training backend answer, and of pictures.
#include <string>

#include "content/portal/ConfettiController.h"
#include "content/portal/FamilyPhotosController.h"
#include "content/portal/FamilyPortalApiController.h"
#include "content/portal/FamilyPortalApiGallery.h"
#include "content/portal/FamilyPortalVideosResponse.h"
#include "fuzz/FuzzTargets.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/json/Json.h"
#include "platform/media/ImageCodec.h"
#include "platform/relay/RelayTypes.h"
#include "training/platform/backend/Envelopes.h"

namespace tessel::fuzz {
namespace {

// Reads a record from JSON and writes it back, as the client does with what it keeps.
template <class Record>
void RoundTrip(const platform::json::Json& json) {
    // Both results are dropped: the call matters for running the reader and then the writer over
    // the same record, so ToJson also meets records filled from incomplete or ill-fitting JSON.
    Record::FromJson(json).ToJson();
}

}  // namespace

// Feeds one input to every portal reader in turn. No reader's outcome stops the next one, so text
// shaped for one of them also reaches the others.
void PortalAnswers(const uint8_t* data, size_t size) {
    const std::string text(AsText(data, size));
    FamilyPortalApiController::PhotosDataFromJson(text);
    std::string error;
    FamilyPortalVideosResponse::ReadList(text, error);
    FamilyPhotosController::ReadAssignments(text);
    FamilyPhotosController::ReadRotations(text);
    // The gallery reader takes parsed JSON rather than text, so it runs only when the text parses;
    // the readers above get the raw text and do their own parsing.
    if (auto json = platform::relay::ParsePeerText(text)) {
        FamilyPortalApiGallery::FromJson(*json);
    }
    // The controller is a component, so it needs an entity on a running device. The page is
    // destroyed before the callback ends, since the device is shared between inputs and pages
    // would otherwise pile up on it.
    SharedDevice().Run([&text] {
        platform::Entity* page = platform::Entity::Create("ConfettiPage");
        page->AddComponent<ConfettiController>()->ReceiveString(text);
        platform::DestroyImmediate(page);
    });
}

// Parses once and offers the same JSON to each record type, whatever type it was written for.
// Input that does not parse ends here, because the records read only parsed JSON.
void TrainingAnswers(const uint8_t* data, size_t size) {
    namespace D = Mindloft::REST::Data;
    auto json = platform::relay::ParsePeerText(AsText(data, size));
    if (!json) {
        return;
    }
    RoundTrip<D::EducationData>(*json);
    RoundTrip<D::GendersData>(*json);
    RoundTrip<D::ProfessionsData>(*json);
    RoundTrip<D::LanguagesData>(*json);
    RoundTrip<D::MoodsData>(*json);
    RoundTrip<D::UserData>(*json);
    RoundTrip<D::GamesData>(*json);
    RoundTrip<D::GameCategoryData>(*json);
    RoundTrip<D::GameLevelData>(*json);
    RoundTrip<D::SessionData>(*json);
    RoundTrip<D::Momentdata>(*json);
    RoundTrip<D::WodData>(*json);
    RoundTrip<D::WodsData>(*json);
    RoundTrip<D::GameData>(*json);
    RoundTrip<D::GameCategoriesData>(*json);
    RoundTrip<D::Token>(*json);
    RoundTrip<D::User>(*json);
    RoundTrip<D::Session>(*json);
    RoundTrip<D::Wod>(*json);
    RoundTrip<D::Game>(*json);
}

void ImageDecoding(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    int32_t width = 0;
    int32_t height = 0;
    // The outcome is not looked at: Decode gets the same bytes even when no size could be read, so
    // the two readers are exercised independently.
    platform::media::ImageCodec::ReadSize(bytes, width, height);
    if (auto image = platform::media::ImageCodec::Decode(bytes)) {
        platform::media::ImageCodec::EncodePng(*image);
    }
}

}  // namespace tessel::fuzz
