#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class Renderer;
class Texture;
namespace media {
class VideoPlayer;
struct Image;
}  // namespace media

// The screens a video player drives, on the player's object: each frame in which the player has a
// new picture, the one frame texture takes it (the decoded picture itself, not a copy) and every
// screen's material shows that texture as its main texture. Without a picture (nothing open, or the
// video failed) each screen gets back the texture it had. Only shown screens cost decoding; a hidden
// one catches up when it is shown again.
class VideoScreens : public Behaviour {
public:
    void AddScreen(Renderer* screen);
    void RemoveScreen(Renderer* screen);
    // The texture the screens show; null until the first picture.
    const std::shared_ptr<Texture>& FrameTexture() const { return m_FrameTexture; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Screen {
        Ref<Renderer> renderer;
        std::shared_ptr<Texture> ownTexture;
    };

    media::VideoPlayer* Player();
    void ShowOnScreens(const std::shared_ptr<Texture>& texture);

    std::vector<Screen> m_Screens;
    std::shared_ptr<Texture> m_FrameTexture;
    // The picture the frame texture shows now.
    std::shared_ptr<const media::Image> m_ShownFrame;
    bool m_ShowingFrame = false;
};

}  // namespace platform
