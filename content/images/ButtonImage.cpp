/*
 * Shows a picture, given as an address or as a ready texture, on a shape's material or else a raw
 * image, and also on the entity's UI image if there is one. An address becomes an HTTP request
 * whose answer passes through OnImageReceived and TextureOf to Show. At most one request is held,
 * and each new picture aborts it first. A replaced texture is destroyed unless the caller asked to
 * keep it or MayDestroy spares it, so the order of reading, clearing and destroying matters
 * throughout.
 */
#include "content/images/ButtonImage.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/seams/AppSeams.h"
#include "content/images/ImageLoading.h"
#include "content/images/ImageSource.h"
#include "platform/core/Entity.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/UrlEncoding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"

namespace tessel {

namespace {

// For an answer whose header claims more pixels than the decoder takes, the decoder's reason (it
// refuses such a picture from its header at once, so asking again costs nothing).
std::string OversizeNote(const std::vector<uint8_t>& body) {
    int32_t width = 0;
    int32_t height = 0;
    // No note when the header cannot be read or the size is within the budget; the picture then
    // failed for some other reason.
    if (!platform::media::ImageCodec::ReadSize(body, width, height) ||
        platform::media::ImageCodec::FitsPixelBudget(width, height)) {
        return {};
    }
    std::string reason;
    platform::media::ImageCodec::Decode(body, &reason);
    return " (" + reason + ")";
}

using platform::Color;
using platform::HttpResponse;
using platform::Texture;

constexpr std::string_view kDefaultThumbnailName = "default_video.png";

bool IsBlank(const std::string& text) {
    // An empty string counts as blank too. Taking unsigned char keeps isspace defined for bytes
    // above 127.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool NamesDefaultThumbnail(const std::string& url) {
    // Only the end of the address counts, in any case: "img/Default_Video.PNG" matches, while the
    // same name followed by "?x=1" does not.
    return platform::text::ToLowerInvariant(url).ends_with(kDefaultThumbnailName);
}

std::shared_ptr<Texture> DefaultThumbnail() {
    return Seam<ContentBrowserView>::Get().DefaultThumbnail();
}

// What a refused local path answers: no answer, as for a file that cannot be read.
HttpResponse RefusedPathResponse() {
    HttpResponse response;
    response.failure = platform::HttpFailure::FileError;
    response.failureText = "The path is outside the media folders";
    return response;
}

}  // namespace

void ButtonImage::Awake() {
    // A raw image assigned beforehand wins over the one on the entity.
    if (!m_RawImage) {
        m_RawImage = GetComponent<platform::ui::RawImage>();
    }
    if (!IsBlank(m_TexturePropName)) {
        _TexturePropId = platform::Shader::PropertyToID(m_TexturePropName);
    }
}

void ButtonImage::OnDestroy() {
    // The request goes first, so that its answer cannot bring in another texture after the current
    // one is destroyed.
    AbortRequest();
    DestroyCurrentTexture();
}

void ButtonImage::SetImage(const std::string& newUrl, FinishedHandler onFinished, ProgressHandler onProgress,
                           bool useMips, platform::FilterMode filter, bool dontEscape, bool dontDestroyTex) {
    // Only the newest picture may land: an older answer arriving late would show the wrong one.
    AbortRequest();
    if (newUrl.empty()) {
        ClearImage();
        return;
    }
    // Puts the default picture up at once, but does not return: the address is still requested and
    // its answer replaces it. Passing true spares the texture being replaced and marks the default
    // as the original.
    if (NamesDefaultThumbnail(newUrl)) {
        SetImage(DefaultThumbnail(), true);
    }
    std::optional<std::string> url = ImageSource::RequestUrl(newUrl);
    // Kept in members because TextureOf and OnImageReceived need these settings only when the
    // answer arrives.
    _FilterMode = filter;
    m_Url = url.value_or(newUrl);
    _UseMips = useMips;
    m_DontDestroyCurrentTexWhenLoadingNew = dontDestroyTex;
    if (dontDestroyTex) {
        SaveOriginalTex();
    }
    if (!url) {
        // A refused path fails like a load that found no picture.
        if (!m_DontDestroyCurrentTexWhenLoadingNew) {
            // Must come before ClearImage, which takes the texture off the raw image so that
            // ShownTexture could no longer find it there.
            DestroyCurrentTexture();
        }
        ClearImage();
        if (onFinished) {
            // Here the handler runs before SetImage returns, unlike for a request that is sent.
            onFinished(RefusedPathResponse());
        }
        return;
    }

    // With dontEscape the address goes out exactly as given, for callers whose address is already
    // escaped.
    platform::HttpRequest request =
        platform::HttpRequest::Get(dontEscape ? *url : platform::text::UrlEncoding::EscapeUri(*url));
    request.decodeImage = true;  // decoded on the HTTP worker; the frame only takes the picture over
    platform::HttpCallbacks callbacks;
    // The Ref covers a component destroyed while the request runs. The caller's handler runs
    // either way, and after the picture has been put up, so it can rely on the new state.
    callbacks.onComplete = [self = platform::Ref<ButtonImage>(this),
                            onFinished = std::move(onFinished)](const HttpResponse& response) {
        if (self) {
            self->OnImageReceived(response);
        }
        if (onFinished) {
            onFinished(response);
        }
    };
    callbacks.onProgress = std::move(onProgress);
    m_GetImageRequest = platform::HttpClient::Current().Send(std::move(request), std::move(callbacks));
}

void ButtonImage::OnImageReceived(const HttpResponse& response) {
    // The old texture goes whatever the answer holds, so a failed load does not leave the former
    // picture up unless the caller asked to keep it.
    if (!m_DontDestroyCurrentTexWhenLoadingNew) {
        DestroyCurrentTexture();
    }
    // With no response at all ClearImage is skipped, so a picture kept by the caller's wish stays
    // visible; the failures below blank the raw image and the UI image.
    if (!response.hasResponse) {
        return;
    }
    if (response.status != 200 && response.status != 304) {
        ClearImage();
        return;
    }
    std::shared_ptr<Texture> texture = TextureOf(response);
    if (!texture) {
        platform::Log::Warning("The thumbnail answer holds no picture: " + m_Url +
                               OversizeNote(response.body));
        ClearImage();
        return;
    }
    Show(texture, true);
}

std::shared_ptr<Texture> ButtonImage::TextureOf(const HttpResponse& response) const {
    if (!response.image || response.image->Empty()) {
        return nullptr;
    }
    std::shared_ptr<Texture> texture;
    // Mips or a filter other than bilinear take the RGB565 path, a 16-bit format without an alpha
    // channel, so transparency is lost there. Plain bilinear pictures use the texture's default
    // format.
    if (_UseMips || _FilterMode != platform::FilterMode::Bilinear) {
        texture = Texture::FromSharedImage(response.image, platform::TextureFormat::RGB565, _UseMips);
        texture->SetFilterMode(_FilterMode);
    } else {
        texture = Texture::FromSharedImage(response.image);
    }
    texture->name = m_Url;
    return texture;
}

void ButtonImage::SetImage(std::shared_ptr<Texture> tex, bool dontDestroyCurrentTex) {
    // An explicit picture outranks an answer still on its way.
    AbortRequest();
    // Read before ClearImage, which empties the raw image and would hide the texture that has to
    // be destroyed.
    std::shared_ptr<Texture> previous = ShownTexture();
    ClearImage();
    // Setting the texture that is already shown must not destroy it, hence the comparison with
    // tex.
    if (!dontDestroyCurrentTex && previous != tex && previous && MayDestroy(previous)) {
        previous->Destroy();
        // The material would otherwise keep pointing at the destroyed texture.
        if (m_Rectangle && m_Rectangle->GetMaterial() &&
            m_Rectangle->GetMaterial()->GetTexture(_TexturePropId) == previous) {
            m_Rectangle->GetMaterial()->SetTexture(_TexturePropId, nullptr);
        }
    }
    // Marks the new texture, not the replaced one, as the original, so MayDestroy spares it when
    // the next picture arrives.
    if (dontDestroyCurrentTex) {
        _OriginalTexture = tex;
        m_KeepOriginalTexture = true;
    }
    Show(tex, false);
}

void ButtonImage::Show(const std::shared_ptr<Texture>& texture, bool onRectangleMaterial) {
    bool shown = false;
    if (m_Rectangle) {
        m_Rectangle->SetColor(Color::White());
        // A downloaded picture gets a fresh material, so the one used until now, which other
        // shapes may share, is not changed. A ready texture reuses the existing material and
        // creates one only if there is none.
        if (onRectangleMaterial || !m_Rectangle->MaterialForRendering()) {
            auto material = std::make_shared<platform::Material>(m_Rectangle->MaterialShaderName());
            m_Rectangle->SetMaterial(material);
            if (onRectangleMaterial) {
                material->SetTexture(_TexturePropId, texture);
            }
        }
        m_Rectangle->MaterialForRendering()->SetTexture(_TexturePropId, texture);
        shown = true;
    } else if (m_RawImage) {
        m_RawImage->SetColor(Color::White());
        m_RawImage->SetTexture(texture);
        shown = true;
    }
    // Listeners hear only of pictures shown on the shape or the raw image; an entity with just a
    // UI image raises no event.
    if (shown) {
        m_OnImageChanged.Invoke(texture);
    }
    ShowOnUiImage(texture);
}

void ButtonImage::ShowOnUiImage(const std::shared_ptr<Texture>& texture) {
    if (auto* image = GetComponent<platform::ui::Image>()) {
        image->SetColor(Color::White());
        image->SetSprite(ImageLoading::WholeTextureSprite(texture));
    }
}

// The colour is set to clear as well, because an image without a texture would otherwise be drawn
// as a plain block. The shape is left alone here.
void ButtonImage::ClearImage() {
    if (m_RawImage) {
        m_RawImage->SetColor(Color::Clear());
        m_RawImage->SetTexture(nullptr);
    }
    if (auto* image = GetComponent<platform::ui::Image>()) {
        image->SetColor(Color::Clear());
        image->SetSprite(nullptr);
    }
}

// The shape's material comes first, matching the order in Show. The raw image answers if there is
// no shape, no material or no such property on it.
std::shared_ptr<Texture> ButtonImage::ShownTexture() const {
    if (m_Rectangle) {
        const auto& material = m_Rectangle->GetMaterial();
        if (material && material->HasProperty(_TexturePropId)) {
            return material->GetTexture(_TexturePropId);
        }
    }
    return m_RawImage ? m_RawImage->Texture() : nullptr;
}

bool ButtonImage::MayDestroy(const std::shared_ptr<Texture>& texture) const {
    if (m_PreventDestroyTexture || (m_KeepOriginalTexture && texture == _OriginalTexture)) {
        return false;
    }
    // The default thumbnail comes from the content browser view and may be on show elsewhere, so
    // it is not this component's to destroy.
    return texture != DefaultThumbnail();
}

void ButtonImage::DestroyCurrentTexture() {
    std::shared_ptr<Texture> texture = ShownTexture();
    if (!texture || !MayDestroy(texture)) {
        return;
    }
    texture->Destroy();
    // After destroying, the reference is removed from the place ShownTexture found it, so nothing
    // draws a dead texture.
    const auto material = m_Rectangle ? m_Rectangle->GetMaterial() : nullptr;
    if (material && material->HasProperty(_TexturePropId)) {
        material->SetTexture(_TexturePropId, nullptr);
    } else if (m_RawImage) {
        m_RawImage->SetTexture(nullptr);
    }
}

void ButtonImage::RememberOriginal() {
    if (m_RawImage) {
        _OriginalTexture = m_RawImage->Texture();
    }
    // The shape overrides the raw image when both exist, even if its material is missing and the
    // result is null. A property id of 0 is treated as not set.
    if (m_Rectangle && _TexturePropId != 0) {
        const auto& material = m_Rectangle->GetMaterial();
        _OriginalTexture = material ? material->GetTexture(_TexturePropId) : nullptr;
    }
}

void ButtonImage::SaveOriginalTex() {
    RememberOriginal();
    m_KeepOriginalTexture = true;
}

void ButtonImage::SetTexProp(const std::string& texPropName, bool saveOriginal) {
    m_TexturePropName = texPropName;
    // A blank name leaves the previous property id in use.
    if (!IsBlank(texPropName)) {
        _TexturePropId = platform::Shader::PropertyToID(texPropName);
    }
    // Comes after the id change, so the original is read from the new property.
    if (saveOriginal) {
        SaveOriginalTex();
    }
}

void ButtonImage::TestSetTexture() {
    SetImage(m_Tex, true);
}

void ButtonImage::AbortRequest() {
    if (!m_GetImageRequest) {
        return;
    }
    if (!m_GetImageRequest->IsDone() && !m_GetImageRequest->IsAborted()) {
        // Callbacks are dropped before the abort, so a replaced load reports neither to this
        // component nor to its caller's finish handler. A request that is already done or aborted
        // is just released.
        m_GetImageRequest->ClearCallbacks();
        m_GetImageRequest->Abort();
    }
    m_GetImageRequest.reset();
}

}  // namespace tessel
