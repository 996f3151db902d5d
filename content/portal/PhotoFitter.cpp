/*
 * On start, hands its own renderer and the quad's aspect ratio to ImageLoading, which sets the
 * texture scale; without a renderer nothing happens.
 */
#include "content/portal/PhotoFitter.h"

#include "content/images/ImageLoading.h"
#include "platform/render/Renderer.h"

namespace tessel {

void PhotoFitter::Start() {
    if (auto* renderer = GetComponent<platform::Renderer>()) {
        SetTextureScale(*renderer, m_MeshAspectRatio);
    }
}

void PhotoFitter::SetTextureScale(platform::Renderer& renderer, float meshAspectRatio) {
    ImageLoading::SetTextureScaleForRenderer(renderer, meshAspectRatio);
}

}  // namespace tessel
