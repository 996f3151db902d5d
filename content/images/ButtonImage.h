#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/http/HttpOperation.h"
#include "platform/render/Texture.h"

namespace platform::ui {
class RawImage;
class RectangleShape;
}  // namespace platform::ui

namespace tessel {

// Loads one thumbnail by URL (or from a media file) into a UI surface, a rounded rectangle or else a
// raw image, and looks after the textures it shows: a replaced texture is destroyed at once unless
// it is protected. Only the latest request counts: a new one aborts the one in flight.
class ButtonImage : public platform::Behaviour {
public:
    using FinishedHandler = std::function<void(const platform::HttpResponse&)>;
    using ProgressHandler = std::function<void(int64_t received, int64_t expected)>;

    // Do not destroy _OriginalTexture when replacing the image.
    bool m_KeepOriginalTexture = false;
    // Never destroy any shown texture (set by the scene).
    bool m_PreventDestroyTexture = false;
    // The request in flight must not destroy the texture shown now.
    bool m_DontDestroyCurrentTexWhenLoadingNew = false;
    // Target surfaces; the rectangle has priority. The raw image is taken from the same object when
    // the component wakes if none is set.
    platform::Ref<platform::ui::RawImage> m_RawImage;
    platform::Ref<platform::ui::RectangleShape> m_Rectangle;
    // Raised whenever a new texture is shown.
    platform::Event<std::shared_ptr<platform::Texture>> m_OnImageChanged;
    platform::HttpOperationPtr m_GetImageRequest;
    bool _UseMips = false;
    platform::FilterMode _FilterMode = platform::FilterMode::Bilinear;
    // The rectangle material's texture property (set by the scene) and its id.
    std::string m_TexturePropName;
    int32_t _TexturePropId = 0;
    // The last URL asked for, after prefixing.
    std::string m_Url;
    std::shared_ptr<platform::Texture> _OriginalTexture;
    // A developer's test texture (set by the scene).
    std::shared_ptr<platform::Texture> m_Tex;

    // Loads a picture by URL or local path; a missing URL clears the image and sends nothing.
    // onFinished and onProgress join the request's own handlers; either may be empty.
    void SetImage(const std::string& newUrl, FinishedHandler onFinished = {}, ProgressHandler onProgress = {},
                  bool useMips = false, platform::FilterMode filter = platform::FilterMode::Bilinear,
                  bool dontEscape = false, bool dontDestroyTex = false);
    // Shows a texture at once; with dontDestroyCurrentTex the texture shown before is kept and the new
    // one becomes the original.
    void SetImage(std::shared_ptr<platform::Texture> tex, bool dontDestroyCurrentTex);
    // Makes the raw image and the UI image on this object transparent and empty.
    void ClearImage();
    void SetTexProp(const std::string& texPropName, bool saveOriginal);
    // Remembers the texture shown now as the original and keeps it.
    void SaveOriginalTex();
    void TestSetTexture();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnImageReceived(const platform::HttpResponse& response);
    // The texture of an answer with the settings of this load; none when the bytes are no picture.
    std::shared_ptr<platform::Texture> TextureOf(const platform::HttpResponse& response) const;
    // Puts the texture on the rectangle (both materials, or only the rendering one) or the raw image,
    // then on the UI image of this object, and tells the listeners.
    void Show(const std::shared_ptr<platform::Texture>& texture, bool onRectangleMaterial);
    void ShowOnUiImage(const std::shared_ptr<platform::Texture>& texture);
    std::shared_ptr<platform::Texture> ShownTexture() const;
    // Destroys the shown texture unless it is protected, and empties its slot.
    void DestroyCurrentTexture();
    bool MayDestroy(const std::shared_ptr<platform::Texture>& texture) const;
    void RememberOriginal();
    void AbortRequest();
};

}  // namespace tessel
