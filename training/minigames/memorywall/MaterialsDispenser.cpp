/*
 * Builds the material for each tile look on first request and hands out that same object
 * afterwards. GetMaterial looks in the map and calls MakeMaterial for a missing entry, which takes
 * its main colour from FaceColor. The colours are read when a look is first made, so they must be
 * set before that.
 */
#include "training/minigames/memorywall/MaterialsDispenser.h"

#include "platform/render/Material.h"

namespace Mindloft::MiniGames::MemoryWall {

std::shared_ptr<platform::Material> MaterialsDispenser::GetMaterial(MaterialType type) {
    // For a new look operator[] adds an empty pointer, and the reference lets the line below fill
    // that entry in place.
    std::shared_ptr<platform::Material>& material = m_Materials[type];
    if (!material) {
        material = MakeMaterial(type);
    }
    return material;
}

const platform::Color& MaterialsDispenser::FaceColor(MaterialType type) const {
    switch (type) {
        case MaterialType::Highlight:
            return _colorHighlight;
        case MaterialType::Success:
            return _colorSuccess;
        case MaterialType::Error:
            return _colorError;
        // Hover and both soft looks keep the default face; MakeMaterial sets them apart by frame
        // and soft colour.
        default:
            return _colorDefault;
    }
}

std::shared_ptr<platform::Material> MaterialsDispenser::MakeMaterial(MaterialType type) const {
    // Working on a clone keeps the reference material, and so the other looks, unchanged.
    auto material = _referenceMaterial ? _referenceMaterial->Clone() : std::make_shared<platform::Material>();
    const platform::Color& face = FaceColor(type);
    material->SetColor(kFaceColor, face);
    // The renderer draws a mesh in its material's main colour; the tile's face is most of what is seen.
    material->SetColor(face);
    switch (type) {
        case MaterialType::Hover:
            material->SetColor(kFrameColor, _colorHighlight);
            break;
        case MaterialType::SoftHighlight:
            material->SetColor(kSoftColor, _colorHighlight);
            material->SetFloat(kHighlight, 1.0f);
            break;
        case MaterialType::SoftHighlightHover:
            material->SetColor(kFrameColor, _colorHighlight);
            material->SetColor(kSoftColor, _colorHighlight);
            material->SetFloat(kHighlight, 1.0f);
            break;
        default:
            break;
    }
    return material;
}

}  // namespace Mindloft::MiniGames::MemoryWall
