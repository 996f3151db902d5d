#include "platform/text/RichText.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/Text.h"

namespace platform::text {
namespace {

// Outside text inside a rich label reads exactly as written and takes the room of what it reads,
// while the label's own tags still count as tags.
TEST(RichText, NeutralisedTextShowsAsWrittenInARichLabel) {
    Device device;
    DeviceScope scope(&device);
    auto* label = Entity::Create("Label")->AddComponent<ui::Text>();
    label->SetFontSize(10);
    for (const char* outside : {"Tom", "", "<size=40>x", "<b>bold</b>", "a</noparse><i>b</i>", "<noparse>x",
                                "</noparse>", "<<>>", "2 < 3 > 1"}) {
        SCOPED_TRACE(outside);
        label->SetText("<b>Hi</b> " + NeutraliseRichText(outside) + "<size=2>!</size>");
        std::string expected = std::string("Hi ") + outside + "!";
        EXPECT_EQ(label->VisibleText(), expected);
        EXPECT_FLOAT_EQ(label->PreferredWidth(), static_cast<float>(expected.size()) * 5.0f);
    }
}

TEST(RichText, AlphaAndNoParseAreTagsOfTheLabel) {
    Device device;
    DeviceScope scope(&device);
    auto* label = Entity::Create("Label")->AddComponent<ui::Text>();
    label->SetText("<alpha=#88><size=1.5>Connected to:</size><alpha=#FF> <noparse><b></noparse>");
    EXPECT_EQ(label->VisibleText(), "Connected to: <b>");
}

}  // namespace
}  // namespace platform::text
