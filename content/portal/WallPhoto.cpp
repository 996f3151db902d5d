/*
 * Shows either the scene picture or a downloaded photo in a wall frame, and keeps an enlarged copy
 * of the frame's quad in step. SetupForPhoto records the photo and starts the download; when the
 * picture arrives, the frame's material and the copy receive it, and only then are the meshes
 * switched to the plain quad. SetOriginalTexture goes the other way, back to the atlas mesh and
 * scene texture. AssignAtlasMesh has to run while the "Photo" child still carries the atlas mesh,
 * because SetOriginalTexture restores whatever mesh it recorded.
 */
#include "content/portal/WallPhoto.h"

#include <glm/geometric.hpp>

#include "app/BuildManager.h"
#include "app/feedback/TesselAudioManager.h"
#include "app/seams/AppSeams.h"
#include "content/images/ImageLoading.h"
#include "content/portal/PhotoHover.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace tessel {

namespace {

// Undoes any crop left on the material. The atlas quad needs this to find its cell, and the copy
// needs it because its shape follows the picture instead of cropping it.
void ShowWhole(platform::Material& material) {
    material.SetTextureOffset("_MainTex", {0.0f, 0.0f});
    material.SetTextureScale("_MainTex", {1.0f, 1.0f});
}

// A null object or one without a mesh filter is left alone, so callers need not check.
void SetMesh(platform::Entity* object, const std::shared_ptr<platform::Mesh>& mesh) {
    if (auto* filter = object ? object->GetComponent<platform::MeshFilter>() : nullptr) {
        filter->SetSharedMesh(mesh);
    }
}

}  // namespace

void WallPhoto::Awake() {
    WallPhotoFrame::Awake();
    m_PhotoHover = platform::Ref<PhotoHover>(entity()->GetComponentInChildren<PhotoHover>(true));
    if (platform::Entity* photo = entity()->FindChild("Photo")) {
        m_PhotoRenderer =
            platform::Ref<platform::MeshRenderer>(photo->GetComponent<platform::MeshRenderer>());
    }
    // With local files the picture already on the quad is fitted here, unrotated.
    if (BuildManager::IsUsingLocalFiles() && m_PhotoRenderer) {
        SetTextureScale(*m_PhotoRenderer, m_MeshAspectRatio, 0.0f);
    }
}

// Null until CreatePhotoDynamic has made the copy, so callers test the result.
platform::Renderer* WallPhoto::DynamicRenderer() const {
    return m_PhotoDynamic ? m_PhotoDynamic->GetComponent<platform::MeshRenderer>() : nullptr;
}

void WallPhoto::SetupForPhoto(const FamilyPhotoData* photo, ClickHandler onClick, float rotation) {
    // Photos are equal when their addresses are, so a repeat of the current photo returns before
    // the rotation or click handler is replaced and starts no second download.
    if (!photo || (m_AssociatedPhoto && *m_AssociatedPhoto == *photo)) {
        return;
    }
    // A download that fails leaves the frame as it was, so the next drawing of this photo tries again.
    bool previousSet = m_PhotoSet;
    std::optional<FamilyPhotoData> previousPhoto = m_AssociatedPhoto;
    m_Rotation = rotation;
    // Set before the request, because a request that cannot start calls the failure handler at
    // once; assigning afterwards would overwrite what that handler restored.
    m_PhotoSet = true;
    m_AssociatedPhoto = *photo;
    platform::Ref<WallPhoto> self(this);
    std::string requested = photo->PhotoUrl;
    LoadPhotoIntoRenderer(
        requested, platform::Ref<platform::Renderer>(m_PhotoRenderer.Get()), m_MeshAspectRatio,
        [self] {
            // The frame may be gone by the time the download ends, so the reference is tested
            // first. The mesh changes only now, which keeps the scene picture on its atlas quad
            // while waiting.
            if (self) {
                self->SetOriginalMesh();
            }
        },
        platform::Ref<platform::Renderer>(DynamicRenderer()), m_OriginalTexture, rotation,
        [self, requested, previousSet, previousPhoto] {
            // Rolls back only if this photo is still the one wanted. If A is followed by B, a late
            // failure of A finds B's address here and leaves B's state alone.
            if (self && self->m_AssociatedPhoto && self->m_AssociatedPhoto->PhotoUrl == requested) {
                self->m_PhotoSet = previousSet;
                self->m_AssociatedPhoto = previousPhoto;
            }
        });
    m_OnClick = std::move(onClick);
    m_PhotoUrl = photo->PhotoUrl;
}

void WallPhoto::SetOriginalTexture() {
    m_Rotation = 0.0f;
    if (m_PhotoRenderer) {
        SetMesh(m_PhotoRenderer->entity(), m_MeshForAtlas);
        std::shared_ptr<platform::Material> material = m_PhotoRenderer->GetMaterial();
        material->SetMainTexture(m_OriginalTexture);
        ShowWhole(*material);
    }
    if (platform::Renderer* copy = DynamicRenderer()) {
        SetMesh(copy->entity(), m_MeshForAtlas);
        std::shared_ptr<platform::Material> material = copy->GetMaterial();
        material->SetMainTexture(m_OriginalTexture);
        ShowWhole(*material);
        // Loading a photo changed the copy's width to suit that picture, so the stored scale is
        // put back.
        m_PhotoDynamic->SetLocalScale(_PhotoDynamicScale);
    }
    m_PhotoSet = false;
    // With no associated photo, a pending failure handler finds nothing to roll back, and the same
    // photo can be requested again later.
    m_AssociatedPhoto.reset();
}

// A downloaded photo fills its whole texture, so both objects need the plain quad; the atlas quad
// would show just one cell's area of it.
void WallPhoto::SetOriginalMesh() {
    if (m_PhotoRenderer) {
        SetMesh(m_PhotoRenderer->entity(), m_OriginalMesh);
    }
    if (m_PhotoDynamic) {
        SetMesh(m_PhotoDynamic.Get(), m_OriginalMesh);
    }
}

void WallPhoto::ChangeRotation(float rotation) {
    m_Rotation = rotation;
    if (m_PhotoRenderer) {
        SetTextureScale(*m_PhotoRenderer, m_MeshAspectRatio, rotation);
    }
}

void WallPhoto::SetPhotoTextureScale() {
    if (m_PhotoRenderer) {
        SetTextureScale(*m_PhotoRenderer, m_MeshAspectRatio, 0.0f);
    }
}

// Gives the scene texture or the download, whichever is on the material now, or null without a
// renderer or material.
std::shared_ptr<platform::Texture> WallPhoto::CurrentTexture() const {
    if (!m_PhotoRenderer) {
        return nullptr;
    }
    std::shared_ptr<platform::Material> material = m_PhotoRenderer->GetMaterial();
    return material ? material->MainTexture() : nullptr;
}

void WallPhoto::AssignAtlasMesh() {
    platform::Entity* photo = entity()->FindChild("Photo");
    auto* filter = photo ? photo->GetComponent<platform::MeshFilter>() : nullptr;
    if (filter) {
        m_MeshForAtlas = filter->SharedMesh();
    }
}

namespace {

// A new object drawing the same mesh with the same material as `source`, under `parent`.
platform::Entity* CopyQuad(const platform::Entity& source, platform::Entity* parent) {
    platform::Entity* copy = platform::Entity::Create(source.Name(), parent);
    auto* filter = source.GetComponent<platform::MeshFilter>();
    // A source without a mesh filter still gives a copy with one, holding no mesh, so SetMesh can
    // fill it later.
    copy->AddComponent<platform::MeshFilter>(filter ? filter->SharedMesh() : nullptr);
    auto* renderer = copy->AddComponent<platform::MeshRenderer>();
    if (auto* original = source.GetComponent<platform::MeshRenderer>()) {
        renderer->SetSharedMaterial(original->SharedMaterial());
    }
    return copy;
}

}  // namespace

// The copy is the "Photo" child made larger (its world scale brought to length 5), with a slightly
// larger "Border" copy behind it.
void WallPhoto::CreatePhotoDynamic() {
    platform::Entity* photo = entity()->FindChild("Photo");
    if (!photo) {
        return;
    }
    platform::Entity* copy = CopyQuad(*photo, entity());
    copy->SetLocalScale(photo->LocalScale());
    // Detached with its world size kept, the copy's local scale equals its world scale, which is
    // what the next step resizes.
    copy->SetParent(nullptr, true);
    glm::vec3 scale = copy->LocalScale();
    // A zero scale has no direction to normalize and would give NaN. Otherwise the proportions
    // stay: (0.6, 0.8, 0) has length 1 and becomes (3, 4, 0).
    if (glm::length(scale) > 0.0f) {
        copy->SetLocalScale(glm::normalize(scale) * 5.0f);
    }
    copy->SetParent(entity(), true);
    // Reparenting kept the world pose, so position and rotation are set again to match the "Photo"
    // child, leaving the scale as the only difference.
    copy->SetLocalPosition(photo->LocalPosition());
    copy->SetLocalRotation(photo->LocalRotation());
    // As a child of the copy, the border follows its later changes of width; 1.05 leaves a rim of
    // 2.5 percent on each side.
    platform::Entity* border = CopyQuad(*copy, copy);
    border->SetName("Border");
    border->SetLocalScale(glm::vec3(1.05f));
    border->SetLocalPosition({0.0f, 0.0f, -0.005f});
    // glm takes w first, so this is the identity rotation.
    border->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* renderer = border->GetComponent<platform::MeshRenderer>()) {
        renderer->SetSharedMaterial(m_PhotoBorderMaterial);
    }
    copy->SetName("PhotoDynamic");
    copy->SetActive(false);
    m_PhotoDynamic = platform::Ref<platform::Entity>(copy);
}

bool WallPhoto::AllowedByTutorial() {
    const TutorialView& tutorial = Seam<TutorialView>::Get();
    // The stage is read only while the controls tutorial is playing, since a stage number means
    // nothing without knowing its tutorial.
    return !tutorial.IsTutorialPlaying() ||
           (tutorial.ActiveTutorialIndex() == kTutorialControls &&
            Seam<TutorialStageView>::Get().ActiveStageIndex() == kPhotoClickStage);
}

void WallPhoto::OnPointerClick(platform::events::PointerEventData& eventData) {
    (void)eventData;
    // Checked before the sound, so a click the tutorial does not allow is silent as well as
    // ignored.
    if (!AllowedByTutorial()) {
        return;
    }
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMediumClick(entity());
    }
    if (m_OnClick) {
        m_OnClick(*this);
    }
}

void WallPhoto::SetTextureScale(platform::Renderer& renderer, float meshAspectRatio, float rotation) {
    std::shared_ptr<platform::Material> material = renderer.GetMaterial();
    // The shader takes radians, so 90 degrees is stored as about 1.5708. This comes before the
    // texture check, so the turn is kept even when there is nothing to crop yet.
    material->SetFloat(kRotationProperty, static_cast<float>(ConvertDegreesToRadians(rotation)));
    std::shared_ptr<platform::Texture> texture = material->MainTexture();
    if (!texture) {
        return;
    }
    // The crop depends on the quad's world size, so a frame that is resized has to be fitted
    // again. A sideways turn is passed on because it swaps the picture's width and height.
    glm::vec3 scale = renderer.entity()->LossyScale();
    TextureCrop crop = ImageLoading::CropToFill(
        {scale.x, scale.y}, {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        meshAspectRatio, IsRotationSideways(rotation));
    material->SetTextureScale("_MainTex", crop.scale);
    material->SetTextureOffset("_MainTex", crop.offset);
}

platform::HttpOperationPtr WallPhoto::LoadPhotoIntoRenderer(
    const std::string& url, platform::Ref<platform::Renderer> renderer, float meshAspectRatio,
    std::function<void()> onSuccess, platform::Ref<platform::Renderer> dynamicRenderer,
    std::shared_ptr<platform::Texture> sceneTexture, float rotation, std::function<void()> onFailure) {
    auto onPicture = [=](std::shared_ptr<platform::Texture> texture) {
        // The renderer can be destroyed during the download, and that counts as a failure just
        // like a missing picture. Nothing has been changed at this point.
        if (!texture || !renderer) {
            if (onFailure) {
                onFailure();
            }
            return;
        }
        std::shared_ptr<platform::Material> material = renderer->GetMaterial();
        // The old texture has to be taken from the material before it is replaced, and the scene
        // texture is passed along so that it is spared.
        ImageLoading::DestroyUnlessOriginal(material->MainTexture(), sceneTexture);
        material->SetMainTexture(texture);
        SetTextureScale(*renderer, meshAspectRatio, rotation);
        if (platform::Renderer* copy = dynamicRenderer.Get()) {
            std::shared_ptr<platform::Material> copyMaterial = copy->GetMaterial();
            copyMaterial->SetMainTexture(texture);
            ShowWhole(*copyMaterial);
            glm::vec3 frameScale = renderer->entity()->LossyScale();
            glm::vec3 local = copy->entity()->LocalScale();
            float pictureAspect =
                static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
            // Height is kept and width follows the picture. With a frame scale of 2 by 1, a 1600
            // by 800 picture, a mesh aspect of 1 and a local y of 3, x becomes 0.5 * 2 / 1 * 3 =
            // 3.
            local.x = (frameScale.y / frameScale.x) * pictureAspect / meshAspectRatio * local.y;
            copy->entity()->SetLocalScale(local);
        }
        if (onSuccess) {
            onSuccess();
        }
    };
    platform::HttpOperationPtr request = ImageLoading::RequestTexture(url, onPicture);
    // Without a request no answer will come later, so the failure is reported here, before the
    // caller gets its null result.
    if (!request && onFailure) {
        onFailure();
    }
    return request;
}

}  // namespace tessel
