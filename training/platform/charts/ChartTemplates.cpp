/*
 * Builds the small entity trees that charts copy for their marks, legend entries and axis parts.
 * Each builder creates a root, adds the component that drives it, points that component's
 * references at the root or its children, and leaves the root inactive. Place, AddImage and
 * AddText do the shared layout work, and the round sprites are painted in code. Register ties each
 * builder to the name under which it is looked up.
 */
#include "training/platform/charts/ChartTemplates.h"

#include <algorithm>
#include <memory>

#include "platform/core/Entity.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/charts/AxisDivider.h"
#include "training/platform/charts/ChartBarPoint.h"
#include "training/platform/charts/ChartLinePoint.h"
#include "training/platform/charts/DataSection.h"
#include "training/platform/charts/DataSlice.h"
#include "training/platform/charts/SeriesLabel.h"
#include "training/platform/charts/ShapeCreator.h"

namespace Mindloft::Charts::UI {
namespace {

using platform::Entity;
using platform::ui::Image;
using platform::ui::RectTransform;
using platform::ui::Text;
using platform::ui::TextAnchor;

const platform::Color kLineGrey(0.55f, 0.6f, 0.66f, 1);
// White at six percent opacity, so a section's column only tints what lies behind it.
const platform::Color kFaint(1, 1, 1, 0.06f);
const platform::Color kLabelGrey(0.35f, 0.38f, 0.42f, 1);

// A white disc, or a ring of a twentieth of its diameter, on a transparent square.
platform::ui::SpritePtr RoundSprite(bool ring) {
    constexpr int32_t size = 128;
    auto texture = std::make_shared<platform::Texture>(size, size);
    constexpr float radius = size / 2.0f;
    constexpr float thickness = size / 20.0f;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            // Measured from the pixel's centre, hence the 0.5, which keeps the disc symmetric
            // about the middle of the texture.
            const float distance = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(radius));
            // Fades over one pixel to soften the rim: with radius 64, a distance of 63 gives 0,
            // 63.5 gives 0.5, and 64 or more gives 1, fully transparent.
            const float outside = std::clamp(distance - (radius - 1), 0.0f, 1.0f);
            // The same fade for the hole of a ring. The thickness is 6.4, so the ring is opaque
            // from 56.6 to 63; at a distance of 50 this is 1 and the pixel is clear. A disc has no
            // hole and takes 0.
            const float inside = ring ? std::clamp(radius - 1 - thickness - distance, 0.0f, 1.0f) : 0.0f;
            texture->SetPixel(x, y, platform::Color(1, 1, 1, 1 - std::max(outside, inside)));
        }
    }
    return platform::ui::Sprite::FromTexture(texture, ring ? "ChartRing" : "ChartDot");
}

// Painted on the first call and kept in a function-local static, so the templates that use the dot
// share one texture instead of painting 128 by 128 pixels each time.
const platform::ui::SpritePtr& DotSprite() {
    static const platform::ui::SpritePtr sprite = RoundSprite(false);
    return sprite;
}

const platform::ui::SpritePtr& RingSprite() {
    static const platform::ui::SpritePtr sprite = RoundSprite(true);
    return sprite;
}

// Both anchors are the same point, so the size delta is the element's actual size, independent of
// its parent's. The position runs from that anchor point to the pivot. It adds the RectTransform
// itself, so call it once per entity.
RectTransform* Place(Entity* entity, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                     glm::vec2 position = {}) {
    auto* rect = entity->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Anchored to the parent's centre at position zero, so the pivot alone decides which way the image
// extends: a pivot x of 1 makes it grow leftwards from the centre.
Image* AddImage(Entity* parent, const char* name, glm::vec2 pivot, glm::vec2 size, platform::Color color) {
    Entity* child = Entity::Create(name, parent);
    Place(child, {0.5f, 0.5f}, pivot, size);
    auto* image = child->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

// The anchor picks the spot on the parent and the pivot is the middle of the box, so `position` is
// the offset of the text box's centre from that spot.
Text* AddText(Entity* parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
              TextAnchor alignment, int32_t fontSize) {
    Entity* child = Entity::Create(name, parent);
    Place(child, anchor, {0.5f, 0.5f}, size, position);
    auto* text = child->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(kLabelGrey);
    return text;
}

// A dot centred on its position, a line reaching leftwards from its centre (drawn under the dot) and
// the value above it in a holder of its own.
Entity* LinePoint() {
    Entity* root = Entity::Create("Point");
    auto* point = root->AddComponent<ChartLinePoint>();
    // Anchored bottom-left with a centred pivot, so an anchored position is the dot's centre
    // measured from the corner of the data area, which is how ChartLines computes it.
    point->_rect = Place(root, {0, 0}, {0.5f, 0.5f}, {12, 12});
    point->_line = AddImage(root, "Line", {1, 0.5f}, {0, 3}, kLineGrey);
    // Hidden until needed, so the first dot of a series, which ChartLines never connects, shows no
    // line.
    point->_line->entity()->SetActive(false);
    point->_dot = AddImage(root, "Dot", {0.5f, 0.5f}, {12, 12}, platform::Color::White());
    point->_dot->SetSprite(DotSprite());
    // The dot fills the root, so resizing the root resizes the dot with it.
    point->_dot->GetComponent<RectTransform>()->Stretch();
    Entity* holder = Entity::Create("Value", root);
    // The pivot is the middle of the bottom edge, 10 above the dot's centre. A 12-wide dot reaches
    // up 6, which leaves a gap of 4 below the label's box.
    point->_value = Place(holder, {0.5f, 0.5f}, {0.5f, 0}, {80, 22}, {0, 10});
    point->_valueLabel = AddText(holder, "Label", {0.5f, 0.5f}, {}, {80, 22}, TextAnchor::LowerCenter, 16);
    point->_valueLabel->GetComponent<RectTransform>()->Stretch();
    // The holder starts hidden, so a point that is never given a value, as in ChartSpider, shows
    // no label.
    holder->SetActive(false);
    root->SetActive(false);
    return root;
}

// A bar standing on its bottom-left corner.
Entity* BarPoint() {
    Entity* root = Entity::Create("Bar");
    auto* bar = root->AddComponent<ChartBarPoint>();
    bar->_rect = Place(root, {0, 0}, {0, 0}, {10, 10});
    bar->_background = root->AddComponent<Image>();
    root->SetActive(false);
    return root;
}

Entity* SeriesLabelEntry() {
    Entity* root = Entity::Create("SeriesLabel");
    Place(root, {0, 1}, {0, 1}, {240, 24});
    auto* rowHeight = root->AddComponent<platform::ui::LayoutElement>();
    // Equal minimum and preferred heights keep a row 24 high when a layout group arranges the
    // legend.
    rowHeight->minHeight = rowHeight->preferredHeight = 24;
    auto* entry = root->AddComponent<SeriesLabel>();
    entry->_icon = AddImage(root, "Icon", {0.5f, 0.5f}, {14, 14}, platform::Color::White());
    // Across the 240-wide row, measured from its middle, the icon covers -117 to -103 and the
    // label -93 to 117, so they stay 10 apart and inside the row's edges at -120 and 120.
    entry->_icon->GetComponent<RectTransform>()->SetAnchoredPosition({-110, 0});
    entry->_label = AddText(root, "Label", {0.5f, 0.5f}, {12, 0}, {210, 24}, TextAnchor::MiddleLeft, 16);
    root->SetActive(false);
    return root;
}

// A column of the data area with its category name under it.
Entity* Section() {
    Entity* root = Entity::Create("Section");
    auto* section = root->AddComponent<DataSection>();
    section->_rect = Place(root, {0, 0}, {0, 0}, {10, 10});
    section->_background = root->AddComponent<Image>();
    section->_background->SetColor(kFaint);
    // Hangs from the middle of the bottom edge: 24 high and centred 18 below, it covers 6 to 30
    // below the column.
    section->_label = AddText(root, "Label", {0.5f, 0}, {0, -18}, {90, 24}, TextAnchor::MiddleCenter, 15);
    root->SetActive(false);
    return root;
}

// A horizontal line across the data area with its value at its left.
Entity* Divider() {
    Entity* root = Entity::Create("Divider");
    auto* divider = root->AddComponent<AxisDivider>();
    // The pivot is the middle of the left end, so the line's thickness of 2 lies evenly about the
    // height it marks.
    divider->_rect = Place(root, {0, 0}, {0, 0.5f}, {10, 2});
    divider->_background = root->AddComponent<Image>();
    divider->_background->SetColor(platform::Color(kLineGrey.r, kLineGrey.g, kLineGrey.b, 0.35f));
    // The box covers 64 to 4 left of the line's start, and right alignment ends numbers of
    // different lengths at the same gap.
    divider->_label = AddText(root, "Label", {0, 0.5f}, {-34, 0}, {60, 22}, TextAnchor::MiddleRight, 14);
    root->SetActive(false);
    return root;
}

// The end of a spoke: its category name, its value further out, an icon, and the spoke back to the
// centre.
Entity* Slice() {
    Entity* root = Entity::Create("Slice");
    auto* slice = root->AddComponent<DataSlice>();
    slice->_rect = Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {12, 12});
    // Zero long as built; its pivot at the right end keeps that end on the slice's centre when the
    // line is given a length.
    slice->_line = AddImage(root, "Line", {1, 0.5f}, {0, 2}, kLineGrey);
    slice->_icon = AddImage(root, "Icon", {0.5f, 0.5f}, {10, 10}, kLineGrey);
    slice->_icon->SetSprite(DotSprite());
    slice->_label = AddText(root, "Label", {0.5f, 0.5f}, {0, 48}, {160, 22}, TextAnchor::MiddleCenter, 15);
    slice->_labelValue = AddText(root, "Value", {0.5f, 0.5f}, {}, {60, 22}, TextAnchor::MiddleCenter, 14);
    root->SetActive(false);
    return root;
}

// A ring round the centre of a spider chart, with its value at the top.
Entity* Ring() {
    Entity* root = Entity::Create("Ring");
    auto* ring = root->AddComponent<AxisDivider>();
    ring->_rect = Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    ring->_background = root->AddComponent<Image>();
    ring->_background->SetSprite(RingSprite());
    ring->_background->SetColor(platform::Color(kLineGrey.r, kLineGrey.g, kLineGrey.b, 0.6f));
    // Tied to the middle of the ring's top edge, so it follows the rim at whatever size the ring
    // takes. Its box covers 1 to 23 above the rim.
    ring->_label = AddText(root, "Label", {0.5f, 1}, {0, 12}, {60, 22}, TextAnchor::MiddleCenter, 14);
    root->SetActive(false);
    return root;
}

// The spider chart's polygon is drawn on the layer of its own name; the first free layer after the
// built-in ones takes the name when the project has not named one yet.
void NameShapeLayer() {
    platform::LayerMask::NamedLayer(ShapeCreator::kLayerName);
}

}  // namespace

// The string a view holds in a field such as _pointTemplate has to match one of these names for
// its marks to be built.
void ChartTemplates::Register() {
    NameShapeLayer();
    platform::TemplateRegistry::Register(kLinePoint, LinePoint);
    platform::TemplateRegistry::Register(kBarPoint, BarPoint);
    platform::TemplateRegistry::Register(kSeriesLabel, SeriesLabelEntry);
    platform::TemplateRegistry::Register(kSection, Section);
    platform::TemplateRegistry::Register(kDivider, Divider);
    platform::TemplateRegistry::Register(kSlice, Slice);
    platform::TemplateRegistry::Register(kRing, Ring);
}

}  // namespace Mindloft::Charts::UI
