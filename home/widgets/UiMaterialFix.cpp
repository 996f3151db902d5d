/*
 * Resets the texture offset and scale on the material the image holds, so anything else using that
 * same material changes too; without an image or material it does nothing.
 */
#include "home/widgets/UiMaterialFix.h"

#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace tessel {

void UiMaterialFix::FixMaterial() {
    platform::ui::Image* image = m_MaterialFixImage.Get();
    if (!image || !image->GetMaterial()) {
        return;
    }
    const std::shared_ptr<platform::Material>& material = image->GetMaterial();
    material->SetTextureOffset("_MainTex", {0, 0});
    material->SetTextureScale("_MainTex", {1, 1});
}

}  // namespace tessel
