/*
 * Puts three charts on a world-space wall and fills them with sample data. The scene builder
 * creates camera, canvas, panels and empty chart layouts and hands the charts to a component on
 * the canvas. That component makes sure in Awake that a locale and a theme are present, then in
 * Start turns the sample records into chart configurations and draws them. The sample functions
 * are independent of the scene, so the data can change without touching the layout.
 */
#include "scenes/TrainingChartsScene.h"

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/Game.h"
#include "training/platform/charts/ChartBars.h"
#include "training/platform/charts/ChartLayouts.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/charts/ChartSpider.h"
#include "training/platform/charts/ChartTemplates.h"
#include "training/platform/charts/SessionsChartLoader.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel::scenes {
namespace {

using Mindloft::Charts::ChartConfig;
using platform::Entity;

// The sample user's record of one game: five sessions on the days before today.
Mindloft::REST::Data::Game SampleGame() {
    Mindloft::REST::Data::Game game;
    game.title = "Pizza";
    game.Meta = std::make_shared<Mindloft::REST::Data::GameMeta>();
    // The session list is optional and starts out absent, so it has to be created before the loop
    // pushes into it.
    game.Meta->sessions.emplace();
    const double now = platform::DeviceCalendar::Current().UnixNow();
    const int32_t scores[] = {410, 380, 520, 640, 590};  // oldest first
    for (int32_t i = 4; i >= 0; --i) {                   // the backend lists the newest first
        Mindloft::REST::Data::Session session;
        session.id = i + 1;
        session.score = scores[i];
        // Whole days back from now, 86400 seconds each. Index 4 becomes session 5 with score 590
        // from one day ago, index 0 becomes session 1 with score 410 from five days ago.
        session.started_at = static_cast<int64_t>(now) - (5 - i) * 86400;
        game.Meta->sessions->push_back(session);
    }
    return game;
}

// Values are matched to weeks by position: the third value of a series belongs to W3. A new week
// needs a value in both series as well.
ChartConfig BarsConfig() {
    ChartConfig config;
    config.CategoryAxis.emplace().Label = "Week";
    for (const char* week : {"W1", "W2", "W3", "W4"}) {
        config.CategoryAxis->AddCategory(week, "#2E88E8");
    }
    const std::pair<const char*, std::vector<float>> series[] = {{"Minutes trained", {35, 50, 42, 60}},
                                                                 {"Games played", {7, 12, 9, 15}}};
    const char* colors[] = {"#2E88E8", "#F2994A"};
    for (size_t s = 0; s < 2; ++s) {
        Mindloft::Charts::DataSeries data;
        data.Name = series[s].first;
        data.ColorHex = colors[s];
        for (float value : series[s].second) {
            data.AddDataPoint(Mindloft::Charts::DataPoint(value));
        }
        // The series is declared inside the loop, so moving it out is harmless: the next round
        // starts with a fresh one.
        config.AddDataSeries(std::move(data));
    }
    auto& axis = config.QuantityAxis.emplace();
    axis.Label = "Count";
    axis.DividersCount = 4;
    // 60 is the largest sample value, the minutes of W4. Raise it along with the data, or the
    // tallest bar outgrows the axis.
    axis.CalculateMaxMin(0, 60);
    return config;
}

// The cognitive-skill indices as the profile draws them: one ring for 100.
ChartConfig SpiderConfig() {
    ChartConfig config;
    config.CategoryAxis.emplace();
    Mindloft::Charts::DataSeries data;
    data.ColorHex = "#2E88E8";
    const std::pair<const char*, float> skills[] = {
        {"Memory", 72}, {"Attention", 85}, {"Reaction", 64}, {"Balance", 58}, {"Planning", 77}};
    // Category and value are added in the same step, so a skill and its index share a position and
    // cannot get out of line.
    for (const auto& [skill, index] : skills) {
        config.CategoryAxis->AddCategory(skill, "#2E88E8");
        data.AddDataPoint(Mindloft::Charts::DataPoint(index));
    }
    config.AddDataSeries(std::move(data));
    auto& axis = config.QuantityAxis.emplace();
    axis.DividersCount = 1;
    // The maximum is fixed rather than taken from the data, so an index of 85 reads as 85 out of
    // 100 and not as the best of the five.
    axis.Max = 100;
    return config;
}

// Until the programme's themes are there, the wall lends the charts a primary colour of its own: a
// see-through blue, so the spider chart's polygon lies under its dots and spokes.
class WallTheme : public IThemeSwitcher {
public:
    // Both setters do nothing: the colour below stays the same whichever theme is asked for.
    void SetDefaultTheme() override {}
    void SetTheme(const std::string&) override {}
    std::optional<platform::Color> PrimaryColor() override {
        return platform::Color(0.18f, 0.53f, 0.91f, 0.45f);
    }
};

// Draws the three charts once the scene is up and says what it drew.
class TrainingChartsWall : public platform::Behaviour {
public:
    platform::Ref<Mindloft::Charts::UI::ChartLines> lines;
    platform::Ref<Mindloft::Charts::UI::ChartBars> bars;
    platform::Ref<Mindloft::Charts::UI::ChartSpider> spider;

protected:
    // Fills in only what is absent. A locale or theme already chosen by the running programme is
    // kept, so opening this scene does not change either.
    void Awake() override {
        if (!Mindloft::Localization::LocaleManager::HasCurrent()) {
            Mindloft::Localization::LocaleManager::SetDefaultLocale();
        }
        if (!TrainingSeams::Themes.Get()) {
            Seam<IThemeSwitcher>::Set(m_ThemeInstall, m_Theme);
        }
    }
    void Start() override {
        Mindloft::REST::Data::Game game = SampleGame();
        // Today's session continues the sample record, with id 6 after the five stored ones and
        // the highest score of all. It is passed apart from the game's list, by the address of a
        // local that lives until the call returns.
        Mindloft::REST::Data::Session current;
        current.id = 6;
        current.score = 705;
        current.started_at = static_cast<int64_t>(platform::DeviceCalendar::Current().UnixNow());
        Mindloft::Charts::SessionsChartLoader::LoadChart(lines, game, &current);
        // Each of these two charts is cleared before it is created, so that nothing left in the
        // layout shows beside the new drawing.
        bars->Clear();
        bars->CreateChart(BarsConfig());
        spider->Clear();
        spider->CreateChart(SpiderConfig());
        platform::Log::Info("Training charts: " + std::to_string(lines->DataPoints().size()) +
                            " session slots, " + std::to_string(spider->DataPoints().size()) + " skills");
    }

private:
    // Declared before the install, which makes it live longer: members are destroyed in reverse
    // order, so the installation is gone before the theme it points to.
    WallTheme m_Theme;
    SeamInstall<IThemeSwitcher> m_ThemeInstall{*this};
};

Entity* Panel(Entity* canvas, const char* name, glm::vec2 size, glm::vec2 position) {
    Entity* panel = Entity::Create(name, canvas);
    auto* rect = panel->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return panel;
}

// Places the title from the panel's centre. In a panel 470 high it lands at 235 - 28 = 207, and
// being 34 high it ends 11 units below the upper edge.
void Title(Entity* panel, const std::string& text, float panelHeight) {
    Entity* title = Entity::Create("Title", panel);
    auto* rect = title->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta({500, 34});
    rect->SetAnchoredPosition({0, panelHeight / 2 - 28});
    auto* label = title->AddComponent<platform::ui::Text>();
    label->SetText(text);
    label->SetFontSize(24);
    label->SetFontStyle(platform::ui::FontStyle::Bold);
    label->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    label->SetColor(platform::Color(0.2f, 0.23f, 0.27f, 1));
}

}  // namespace

void BuildTrainingChartsScene() {
    // Comes first, so that the charts' templates are in the registry before a chart is laid out or
    // drawn.
    Mindloft::Charts::UI::ChartTemplates::Register();
    Entity* camera = Entity::Create("ChartsCamera");
    camera->SetTag("MainCamera");
    auto* view = camera->AddComponent<platform::Camera>();
    view->clearFlags = platform::CameraClearFlags::SolidColor;
    view->backgroundColor = platform::Color(0.96f, 0.97f, 0.98f, 1);

    // 1 canvas unit is 2 mm; the wall stands 2 m in front of the camera.
    Entity* canvasObject = Entity::Create("ChartsCanvas");
    // At 2 mm a unit the wall is 3.6 m wide and 1.9 m high.
    canvasObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({1800, 950});
    canvasObject->AddComponent<platform::ui::Canvas>();
    canvasObject->SetPosition({0, 0, 2});
    canvasObject->SetLocalScale(glm::vec3(0.002f));

    // The component is added before its charts exist. That works because Awake uses none of the
    // three references; only Start does, and they are filled by then.
    auto* wall = canvasObject->AddComponent<TrainingChartsWall>();
    // Panels 860 wide at -450 and 450 leave a gap of 40 between the columns and 20 at the wall's
    // sides. The upper row ends at -10, just where the lower row begins.
    Entity* sessions = Panel(canvasObject, "Sessions", {860, 470}, {-450, 225});
    Title(sessions, "Last sessions", 470);
    wall->lines = Mindloft::Charts::UI::ChartLayouts::Lines(sessions, {640, 240});
    wall->lines->entity()->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({30, -40});

    Entity* weeks = Panel(canvasObject, "Weeks", {860, 470}, {450, 225});
    Title(weeks, "Training per week", 470);
    wall->bars = Mindloft::Charts::UI::ChartLayouts::Bars(weeks, {640, 240});
    wall->bars->entity()->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({30, -40});

    Entity* skills = Panel(canvasObject, "Skills", {860, 460}, {-450, -240});
    Title(skills, "Cognitive skills", 460);
    wall->spider = Mindloft::Charts::UI::ChartLayouts::Spider(skills, {260, 260});
    wall->spider->entity()->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0, -30});
    // Set here because the polygon is drawn with this material; it has to be in place before Start
    // draws the chart.
    wall->spider->_shapeMaterial = std::make_shared<platform::Material>("UI/Default");
}

}  // namespace tessel::scenes
