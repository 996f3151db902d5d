#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

class CanvasRendererTest : public ::testing::Test {
protected:
    Device device;
    DeviceScope scope{&device};
    Camera* camera = nullptr;

    void SetUp() override {
        Entity* eye = Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->SetPosition({0, 1.5f, -4});
        camera = eye->AddComponent<Camera>();
        camera->SetScreenSize(std::getenv("BIG") ? 1280 : 320, std::getenv("BIG") ? 720 : 180);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.2f, 0.2f, 0.6f);
    }

    // A world-space panel 2 m wide and 1.2 m high (200 x 120 units at 1 cm a unit).
    Entity* MakePanel(const std::string& name, glm::vec3 position, Color color) {
        Entity* panel = Entity::Create(name);
        panel->SetPosition(position);
        panel->SetLocalScale(glm::vec3(0.01f));
        panel->AddComponent<RectTransform>()->SetSizeDelta({200, 120});
        panel->AddComponent<Canvas>();
        panel->AddComponent<Image>()->SetColor(color);
        return panel;
    }

    Text* AddLabel(Entity* parent, const std::string& words, int32_t size) {
        Entity* label = Entity::Create("Label", parent);
        label->AddComponent<RectTransform>()->Stretch();
        auto* text = label->AddComponent<Text>();
        text->SetText(words);
        text->SetFontSize(size);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::Black());
        return text;
    }

    void Save(const Texture& shot, const std::string& name) {
        if (const char* folder = std::getenv("TESSEL_SHOT_DIR")) {
            auto png = shot.EncodeToPng();
            std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
};

TEST_F(CanvasRendererTest, Explore) {
    Entity* cube = Entity::Create("Cube");
    cube->SetPosition({-1.5f, 1.0f, 1});
    cube->AddComponent<MeshFilter>(Mesh::CreateCube());
    auto red = std::make_shared<Material>("Standard");
    red->SetColor(Color::Red());
    cube->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
    Entity* panel = MakePanel("Panel", {1.0f, 1.5f, 0}, Color::Green());
    AddLabel(panel, "Hello <b>there</b>\nTessel", 30);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    Save(*shot, "explore.png");
}

}  // namespace
}  // namespace platform::ui
