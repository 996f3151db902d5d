/*
 * Fetches a picture in a coroutine and shows it through the image's material, not its sprite; a
 * refused address or an answer without a picture ends the routine early and leaves the image
 * untouched.
 */
#include "content/images/ImageUtils.h"

#include <memory>

#include "content/images/ImageSource.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace tessel {

platform::Routine ImageUtils::GenerateImageFromURL(std::string imageURL,
                                                   platform::Ref<platform::ui::Image> targetImageObject) {
    platform::Log::Info("Will get image from " + imageURL);
    auto url = ImageSource::RequestUrl(imageURL);
    if (!url) {
        co_return;
    }
    platform::HttpRequest request = platform::HttpRequest::Get(*url);
    // Asks for the body as a decoded picture in response.image, the only part of the answer read
    // below.
    request.decodeImage = true;
    platform::HttpOperationPtr operation = platform::HttpClient::Current().Send(std::move(request));
    co_await platform::WaitForOperation(operation);
    platform::Log::Info("Got image!");
    const platform::HttpResponse& response = operation->Response();
    if (!response.image || response.image->Empty()) {
        platform::Log::Warning("No picture came from " + imageURL);
        co_return;
    }
    // Checked after the wait, since the image can be gone by the time the answer arrives.
    if (!targetImageObject) {
        co_return;
    }
    // Reuses a material the image already has, so its other settings stay.
    auto material = targetImageObject->GetMaterial()
                        ? targetImageObject->GetMaterial()
                        : std::make_shared<platform::Material>(platform::ui::Graphic::kDefaultShader);
    material->SetMainTexture(platform::Texture::FromSharedImage(response.image));
    targetImageObject->SetMaterial(material);  // gives the image a rendering copy with the texture
    targetImageObject->SetColor(platform::Color::White());
}

}  // namespace tessel
