#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/text/EnumNames.h"

namespace platform {
class Material;
}

namespace Mindloft::MiniGames::MemoryWall {

// Makes the tile materials, one shared copy of the reference material per look, so that a tile's look
// can be told by the identity of its shared material.
class MaterialsDispenser : public platform::Behaviour {
public:
    enum class MaterialType : int32_t {
        Default = 0,
        Hover = 1,
        Highlight = 2,
        Success = 3,
        Error = 4,
        SoftHighlight = 5,
        SoftHighlightHover = 6
    };

    static constexpr const char* kFaceColor = "_FaceColor";
    static constexpr const char* kFrameColor = "_FrameColor";
    static constexpr const char* kSoftColor = "_SoftColor";
    static constexpr const char* kHighlight = "_Highlight";

    // Scene settings.
    std::shared_ptr<platform::Material> _referenceMaterial;
    platform::Color _colorDefault = platform::Color::White();
    platform::Color _colorHighlight = platform::Color::White();
    platform::Color _colorSuccess = platform::Color::White();
    platform::Color _colorError = platform::Color::White();

    // The look's material, made on first use and the same one from then on.
    std::shared_ptr<platform::Material> GetMaterial(MaterialType type);
    const platform::Color& DefaultColor() const { return _colorDefault; }

private:
    std::shared_ptr<platform::Material> MakeMaterial(MaterialType type) const;
    const platform::Color& FaceColor(MaterialType type) const;

    std::map<MaterialType, std::shared_ptr<platform::Material>> m_Materials;
};

}  // namespace Mindloft::MiniGames::MemoryWall

template <>
struct platform::EnumNames<Mindloft::MiniGames::MemoryWall::MaterialsDispenser::MaterialType> {
    using E = Mindloft::MiniGames::MemoryWall::MaterialsDispenser::MaterialType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::Default, "Default"},
                                                         {E::Hover, "Hover"},
                                                         {E::Highlight, "Highlight"},
                                                         {E::Success, "Success"},
                                                         {E::Error, "Error"},
                                                         {E::SoftHighlight, "SoftHighlight"},
                                                         {E::SoftHighlightHover, "SoftHighlightHover"}};
};
