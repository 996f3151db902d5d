/*
 * Fetches an image over HTTP and puts it into a shape's material, falling back to a shared default
 * texture when there is nothing usable. Show cancels the previous download first, then either
 * places the default at once or sends a request whose answer is decoded, and the old texture is
 * released before the new one is placed. The download counter links the two halves: the callback
 * carries the number it started with and gives up when that number has moved on.
 */
#include "rooms/people/ProfilePicture.h"

#include <algorithm>
#include <cctype>

#include "app/seams/AppSeams.h"
#include "content/images/ImageLoading.h"
#include "platform/core/Behaviour.h"
#include "platform/http/HttpClient.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Shape.h"

namespace tessel {

namespace {

void LogError(const std::string& text) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, TesselLoggingView::LogLevel::Error);
}

bool IsBlank(const std::string& text) {
    // An empty text counts as blank too, since all_of is true for an empty range. The unsigned
    // char parameter keeps bytes above 127 from reaching isspace as negative values, which is
    // undefined.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Pictures come from the platform and from other players: only the web is asked for them.
bool IsWebAddress(const std::string& url) {
    std::string lower = platform::text::ToLowerInvariant(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

void ProfilePicture::Show(const std::string& url, platform::ui::RectangleShape* shape,
                          std::shared_ptr<platform::Texture> fallback) {
    Abort();
    if (IsBlank(url) || !IsWebAddress(url)) {
        ShowDefault(shape, fallback);
        if (!IsBlank(url)) {
            LogError("Error obtaining profile thumbnail");
        }
        return;
    }
    platform::HttpCallbacks callbacks;
    callbacks.onComplete = [this, owner = platform::Ref<platform::Behaviour>(m_Owner),
                            target = platform::Ref<platform::ui::RectangleShape>(shape), fallback,
                            download = m_Downloads](const platform::HttpResponse& response) {
        // The owner is tested first because m_Downloads is read through this. If Show runs twice,
        // the first answer carries 1 while the counter stands at 2, so it is dropped.
        if (!owner || download != m_Downloads) {
            return;
        }
        Release(target.Get(), fallback);
        std::shared_ptr<platform::Texture> texture = ImageLoading::DataAsTex(
            response.body, platform::TextureFormat::RGB565, true, platform::FilterMode::Trilinear);
        if (!texture) {
            Place(target.Get(), fallback);
            LogError("Failed to decode profile image");
            return;
        }
        Place(target.Get(), std::move(texture));
    };
    m_Request = platform::HttpClient::Current().Send(platform::HttpRequest::Get(url), std::move(callbacks));
    if (!m_Request) {
        ShowDefault(shape, fallback);
        LogError("Error obtaining profile thumbnail");
    }
}

void ProfilePicture::ShowDefault(platform::ui::RectangleShape* shape,
                                 std::shared_ptr<platform::Texture> fallback) {
    Release(shape, fallback);
    Place(shape, std::move(fallback));
}

void ProfilePicture::Release(platform::ui::RectangleShape* shape,
                             const std::shared_ptr<platform::Texture>& fallback) {
    if (!shape || !shape->GetMaterial()) {
        return;
    }
    std::shared_ptr<platform::Texture> shown = shape->GetMaterial()->GetTexture(kTextureProperty);
    // The default texture is shared, so it must not be destroyed here. A destroyed one is also
    // taken out of the material, which would otherwise keep pointing at it.
    if (shown && shown != fallback) {
        shown->Destroy();
        shape->GetMaterial()->SetTexture(kTextureProperty, nullptr);
    }
}

// Every download and every abort moves the count on: only the answer to the latest download counts.
void ProfilePicture::Abort() {
    ++m_Downloads;
    if (m_Request && !m_Request->IsDone()) {
        m_Request->Abort();
    }
}

void ProfilePicture::Place(platform::ui::RectangleShape* shape, std::shared_ptr<platform::Texture> texture) {
    if (!shape) {
        return;
    }
    if (shape->GetMaterial()) {
        shape->GetMaterial()->SetTexture(kTextureProperty, std::move(texture));
    }
    shape->SetColor(platform::Color::White());
}

}  // namespace tessel
