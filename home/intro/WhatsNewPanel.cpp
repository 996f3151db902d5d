/*
 * Builds a page and a dot for each entry at wake, then slides the row of pages sideways so that
 * the selected one comes into place. The selected index is the state that ties it together: a move
 * changes it, and the dots and arrows are redrawn from it. Closing the panel stores the app's
 * version in the settings, and the next wake compares that with the running version to decide
 * whether the panel stays hidden.
 */
#include "home/intro/WhatsNewPanel.h"

#include "app/fades/FadingUiPanel.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

namespace {

void ShowObject(const platform::Ref<platform::Entity>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Colours the shapes on the dot's own entity, whatever their kind, and rebuilds each mesh after
// its new colour.
void PaintDot(platform::Entity& dot, const platform::Color& color) {
    for (platform::ui::Shape* shape : dot.GetComponents<platform::ui::Shape>()) {
        shape->SetFillColor(color);
        shape->RebuildMesh();
    }
}

}  // namespace

void WhatsNewPanel::Awake() {
    Seam<WhatsNewView>::Set(m_Install, *this);
    // May be null: opening and closing then switch the entity on and off without a fade.
    m_Fading = platform::Ref<FadingUiPanel>(GetComponent<FadingUiPanel>());
    for (size_t index = 0; index < entries.size(); ++index) {
        BuildPage(entries[index], static_cast<int32_t>(index));
    }
    // Comes after the loop because it paints the dots the loop has just made.
    UpdatePanel();
    // The fallback "0" stands for a panel that was never closed, so it differs from a version such
    // as "1.4.2" and the panel stays.
    if (platform::SettingsStore::Current().GetString(kLastVersionKey, "0") == AppVersion()) {
        entity()->SetActive(false);
    }
}

// Of the page's shapes, the second is its picture; of its texts, the first is the title and the
// second the description.
void WhatsNewPanel::BuildPage(const WhatsNewEntry& entry, int32_t index) {
    // The dot comes before the check on the page, so an entry whose page can't be made still has
    // its dot.
    PlaceDot(platform::Instantiate(uiDot, uiDotRoot.Get(), false), index);
    platform::Entity* page = platform::Instantiate(entryPrefab, root ? root->entity() : nullptr, false);
    if (!page) {
        return;
    }
    // The page at index 2 stands at x = 2 * 565 = 1130.
    if (auto* rect = page->GetComponent<platform::ui::RectTransform>()) {
        rect->SetAnchoredPosition({static_cast<float>(index) * ElementSpacing, 0});
    }
    std::vector<platform::ui::RectangleShape*> shapes =
        page->GetComponentsInChildren<platform::ui::RectangleShape>(true);
    // An entry without an icon, or a page with fewer than two shapes, keeps the look of its
    // prefab.
    if (shapes.size() > 1 && entry._icon) {
        platform::ui::RectangleShape* picture = shapes[1];
        std::shared_ptr<platform::Material> material = picture->GetMaterial();
        if (!material) {
            material = std::make_shared<platform::Material>("UI/Thumbnail");
        }
        material->SetMainTexture(entry._icon->texture);
        // Set again, so that the material the shape is drawn with takes the picture.
        picture->SetMaterial(material);
        picture->SetFillColor(platform::Color::White());
        picture->RebuildMesh();
    }
    std::vector<platform::ui::Text*> texts = page->GetComponentsInChildren<platform::ui::Text>(true);
    if (!texts.empty()) {
        texts[0]->SetText(entry._title);
    }
    if (texts.size() > 1) {
        texts[1]->SetText(entry._description);
    }
}

// The dots stand in a centred row, one dot's width apart.
void WhatsNewPanel::PlaceDot(platform::Entity* dot, int32_t index) const {
    auto* rect = dot ? dot->GetComponent<platform::ui::RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    const float step = 2.0f * rect->SizeDelta().x;
    // With three dots 20 wide the step is 40 and the middle 1, so they stand at -40, 0 and 40.
    const float middle = (static_cast<float>(entries.size()) - 1.0f) / 2.0f;
    rect->SetAnchoredPosition({(static_cast<float>(index) - middle) * step, 0});
}

// The panel fades in when the scene starts, unless it was closed on this version already.
void WhatsNewPanel::Start() {
    // Awake may have switched the entity off, and opening without this check could switch it on
    // again.
    if (entity()->ActiveInHierarchy()) {
        OpenPanel();
    }
}

void WhatsNewPanel::UpdatePanel() {
    if (platform::Entity* dots = uiDotRoot.Get()) {
        for (platform::Entity* dot : dots->Children()) {
            // A dot's place among its siblings is taken as its page's index, so the dot root must
            // hold the dots alone, in entry order.
            PaintDot(*dot, dot->SiblingIndex() == _selectedIndex ? dotHighlight : dotColor);
        }
    }
    const auto count = static_cast<int32_t>(entries.size());
    // With no entries none of these branches applies, and the arrows keep the state they have.
    if (count == 1) {
        ShowObject(rightButton, false);
        ShowObject(leftButton, false);
    } else if (count > 1 && _selectedIndex == count - 1) {
        ShowObject(rightButton, false);
        ShowObject(leftButton, true);
    } else if (count > 1 && _selectedIndex == 0) {
        ShowObject(rightButton, true);
        ShowObject(leftButton, false);
    } else if (count > 1) {
        // A page between the first and the last can be left either way.
        ShowObject(rightButton, true);
        ShowObject(leftButton, true);
    }
}

void WhatsNewPanel::MoveNext() {
    m_RowTween.Kill();
    // The count is made signed before the subtraction: with no entries the limit is -1 and the
    // move ends here, where an unsigned count would wrap round to a huge one.
    if (_selectedIndex >= static_cast<int32_t>(entries.size()) - 1) {
        return;
    }
    MoveRowTo(_selectedIndex + 1);
}

void WhatsNewPanel::MovePrev() {
    m_RowTween.Kill();
    if (_selectedIndex <= 0) {
        return;
    }
    MoveRowTo(_selectedIndex - 1);
}

// Expects an index within the entries, which both callers check. The row moves against the page's
// offset: for index 2 it goes to -1130, which brings the page at 1130 to 0. The index, dots and
// arrows change at once, while the row is still sliding.
void WhatsNewPanel::MoveRowTo(int32_t index) {
    _selectedIndex = index;
    if (platform::ui::RectTransform* row = root.Get()) {
        m_RowTween =
            platform::Tweens::AnchorPosX(row, -static_cast<float>(index) * ElementSpacing, kPageSeconds)
                .SetEase(platform::Ease::OutQuad);
    }
    UpdatePanel();
}

void WhatsNewPanel::OpenPanel() {
    if (m_Fading) {
        m_Fading->ShowPanel();
    } else {
        entity()->SetActive(true);
    }
}

// Goes by the entity's state in the hierarchy, so a panel under an inactive parent counts as not
// shown.
bool WhatsNewPanel::IsShown() const {
    return entity()->ActiveInHierarchy();
}

void WhatsNewPanel::ClosePanel() {
    if (m_Fading) {
        m_Fading->HidePanel();
    } else {
        entity()->SetActive(false);
    }
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetString(kLastVersionKey, AppVersion());
    // Saved at once, so that the closing is on disk even if nothing else saves the settings later.
    store.Save();
}

std::string WhatsNewPanel::AppVersion() {
    return platform::Device::Current()->Application().version;
}

}  // namespace tessel
