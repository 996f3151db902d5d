#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/http/HttpOperation.h"

namespace platform {
class Behaviour;
class Texture;
namespace ui {
class RectangleShape;
}
}  // namespace platform

namespace tessel {

// A person's picture on a rounded image shape (its material's "_Texture"): downloaded from the web,
// never from a local file, with a shared default picture while there is none or it cannot be had.
// A downloaded picture belongs to the shape's owner and is released when another replaces it.
class ProfilePicture {
public:
    static constexpr const char* kTextureProperty = "_Texture";

    // `owner` bounds the download: an answer that comes after it is gone is dropped.
    explicit ProfilePicture(platform::Behaviour* owner) : m_Owner(owner) {}

    // A blank address shows the default picture; anything but a web address logs
    // "Error obtaining profile thumbnail" too; a picture that cannot be read logs
    // "Failed to decode profile image" and leaves the default one.
    void Show(const std::string& url, platform::ui::RectangleShape* shape,
              std::shared_ptr<platform::Texture> fallback);
    void ShowDefault(platform::ui::RectangleShape* shape, std::shared_ptr<platform::Texture> fallback);
    // Releases a picture downloaded for the shape (never the default one).
    static void Release(platform::ui::RectangleShape* shape,
                        const std::shared_ptr<platform::Texture>& fallback);
    // Aborts a running download; its answer is dropped.
    void Abort();
    const platform::HttpOperationPtr& Request() const { return m_Request; }

private:
    static void Place(platform::ui::RectangleShape* shape, std::shared_ptr<platform::Texture> texture);

    platform::Behaviour* m_Owner;
    platform::HttpOperationPtr m_Request;
    uint64_t m_Downloads = 0;
};

}  // namespace tessel
