/*
 * Draws line, bar and spider charts on a canvas and checks the entities, positions, colours and
 * log lines that result. Config makes the input, ChartLayouts builds the views, and Marks gathers
 * the live marks below a data area. EndFrame matters to the order of many checks: value labels
 * leave their points at the end of the frame, and emptied parents are inspected only after it. The
 * fixture installs a fake theme, whose primary colour decides how the spider's polygon is filled.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/charts/ChartBarPoint.h"
#include "training/platform/charts/ChartBars.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartLayouts.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/charts/ChartSpider.h"
#include "training/platform/charts/ChartTemplates.h"
#include "training/platform/charts/DataSections.h"
#include "training/platform/charts/DataSlices.h"
#include "training/platform/charts/SeriesLabel.h"
#include "training/platform/testing/FakeSeams.h"

namespace Mindloft::Charts::UI {
namespace {

using platform::Entity;
using platform::ui::RectTransform;
using ::testing::ElementsAre;

constexpr int32_t kAlwaysVisibleLayer = 9;

// Builds a config with one data series per inner vector. Colours go red, green, blue and repeat
// from the fourth series. The category count is given apart from the values, so a caller has to
// keep the two in step.
ChartConfig Config(const std::vector<std::vector<float>>& series, int32_t categories, float max,
                   float min = 0) {
    ChartConfig config;
    config.CategoryAxis.emplace().Label = "Day";
    for (int32_t i = 0; i < categories; ++i) {
        config.CategoryAxis->AddCategory("C" + std::to_string(i), "#FF8000");
    }
    const char* colors[] = {"#FF0000", "#00FF00", "#0000FF"};
    for (size_t s = 0; s < series.size(); ++s) {
        DataSeries data;
        data.Name = "series " + std::to_string(s);
        data.ColorHex = colors[s % 3];
        for (float value : series[s]) {
            data.AddDataPoint(DataPoint(value));
        }
        config.AddDataSeries(data);
    }
    AxisQuantity& axis = config.QuantityAxis.emplace();
    axis.Label = "Score";
    axis.DividersCount = 4;
    axis.Min = min;
    axis.Max = max;
    return config;
}

// Looks at the whole hierarchy: an element that is active itself but sits under a hidden point
// counts as not shown, and so does a null one.
bool Shown(const platform::Component* element) {
    return element && element->entity()->ActiveInHierarchy();
}

// Collects marks in sibling order. Children without a Point component, such as released value
// holders, are passed over, and so are marks already destroyed but still listed until the frame
// ends.
template <typename Point>
std::vector<Point*> Marks(const ChartBase& chart) {
    std::vector<Point*> marks;
    for (Entity* child : chart._dataContainer->ElementParent()->Children()) {
        if (auto* mark = child->GetComponent<Point>(); mark && !child->IsDestroyPending()) {
            marks.push_back(mark);
        }
    }
    return marks;
}

// GoogleTest builds a new fixture for each test, so each starts with its own device, canvas and
// fake theme.
class ChartViews : public ::testing::Test {
protected:
    void SetUp() override {
        // The templates have to be registered before a chart is drawn, since the views create
        // their marks from them by name.
        ChartTemplates::Register();
        platform::LayerMask::SetLayerName(kAlwaysVisibleLayer, ShapeCreator::kLayerName);
        Entity* canvasObject = Entity::Create("Canvas");
        canvas = canvasObject->AddComponent<platform::ui::Canvas>();
        canvasObject->AddComponent<RectTransform>()->SetSizeDelta({1280, 720});
        tessel::Seam<tessel::IThemeSwitcher>::Set(themes);
    }
    // The seam is static and would outlive `themes`, a member of this fixture, so it is reset
    // before the fixture goes.
    void TearDown() override { tessel::Seam<tessel::IThemeSwitcher>::Reset(); }

    // Runs one frame of a 72 Hz device, which resumes routines waiting for the end of the frame
    // and completes pending destruction.
    void EndFrame() { device.Step(1.0 / 72); }

    // Looks at the value holders, which may be inside their points or already moved out to the
    // data area.
    int CountShownLabels(const ChartLines& chart) {
        return static_cast<int>(std::count_if(chart.DataPoints().begin(), chart.DataPoints().end(),
                                              [](const auto& p) { return Shown(p->_value.Get()); }));
    }

    platform::Device device;
    platform::ui::Canvas* canvas = nullptr;
    tessel::testing::FakeThemes themes;
};

TEST_F(ChartViews, LineChartHidesPlaceholdersAndWritesEveryShownValue) {
    ChartLines* chart = ChartLayouts::Lines(canvas->entity(), {700, 300});
    // With the axis minimum at 0, the four -1 values are below it and get hidden, while the 0 is
    // not below it and has to stay visible.
    chart->CreateChart(Config({{250, 0, 480, -1, -1, -1, -1}}, 7, 500));

    const auto& points = chart->DataPoints();
    ASSERT_EQ(points.size(), 7u);
    std::vector<bool> dots;
    std::vector<bool> lines;
    std::vector<std::string> labels;
    for (const auto& point : points) {
        dots.push_back(Shown(point->_dot.Get()));
        lines.push_back(Shown(point->_line.Get()));
        if (Shown(point->_value.Get())) {
            labels.push_back(point->_valueLabel->GetText());
        }
    }
    EXPECT_THAT(dots, ElementsAre(true, true, true, false, false, false, false));
    // The first dot has no dot before it. The points after the third are hidden as a whole, which
    // hides their lines even though ChartLines connects them too.
    EXPECT_THAT(lines, ElementsAre(false, true, true, false, false, false, false));
    EXPECT_THAT(labels, ElementsAre("250", "0", "480"));

    // Max 500 in a 300-high area: 250 stands at 150, over the centre of its 100-wide section.
    EXPECT_EQ(points[0]->AnchoredPosition(), glm::vec2(50, 150));
    // A value equal to the axis minimum stands on the bottom edge.
    EXPECT_EQ(points[1]->AnchoredPosition(), glm::vec2(150, 0));
    EXPECT_EQ(points[0]->_rect->Size(), glm::vec2(chart->_dotSize));
    EXPECT_EQ(points[2]->DotColor(), platform::Color(1, 0, 0, 1));
    // The points are direct children of the area, which the label release relies on when it moves
    // holders up one level.
    EXPECT_EQ(points[0]->entity()->Parent(), chart->_dataContainer->ElementParent());
}

TEST_F(ChartViews, ALineReachesBackToThePreviousDot) {
    ChartLines* chart = ChartLayouts::Lines(canvas->entity(), {300, 300});
    // Sections are 100 wide, so the dots stand at (50, 60), (150, 240) and (250, 150). One line
    // rises and the other falls, which covers both directions of turning.
    chart->CreateChart(Config({{100, 400, 250}}, 3, 500));
    const auto& points = chart->DataPoints();
    for (size_t i = 1; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        // For the second dot this is (-100, -180), about 205.9 long; for the third it is (-100,
        // 90), about 134.5 long.
        const glm::vec2 toPrevious = points[i - 1]->AnchoredPosition() - points[i]->AnchoredPosition();
        auto* line = points[i]->_line->GetComponent<RectTransform>();
        EXPECT_NEAR(line->Size().x, glm::length(toPrevious), 1e-3);
        // The line runs leftwards from the dot's centre: its far end, turned, lands on the previous dot.
        const glm::vec3 farEnd = line->entity()->LocalRotation() * glm::vec3(-line->Size().x, 0, 0);
        EXPECT_NEAR(farEnd.x, toPrevious.x, 1e-3);
        EXPECT_NEAR(farEnd.y, toPrevious.y, 1e-3);
    }
}

TEST_F(ChartViews, ValueLabelsMoveAboveEveryMarkAtTheEndOfTheFrame) {
    ChartLines* chart = ChartLayouts::Lines(canvas->entity(), {700, 300});
    chart->CreateChart(Config({{250, 0, 480, -1, -1, -1, -1}}, 7, 500));
    Entity* area = chart->_dataContainer->ElementParent();
    // Taken in world space, because the holder's parent changes and its local position would not
    // be comparable.
    const glm::vec3 before = chart->DataPoints()[0]->_value->entity()->Position();
    // The release waits for the end of the frame, so right after the drawing the holder still
    // belongs to its point.
    EXPECT_NE(chart->DataPoints()[0]->_value->entity()->Parent(), area);

    EndFrame();
    int lastMark = -1;
    for (const auto& point : chart->DataPoints()) {
        // The highest sibling index of the points. Later siblings draw on top, so each released
        // label has to come after this one.
        lastMark = std::max(lastMark, point->entity()->SiblingIndex());
    }
    // The values 250, 0 and 480 are shown; the four placeholders are not.
    EXPECT_EQ(CountShownLabels(*chart), 3);
    for (const auto& point : chart->DataPoints()) {
        Entity* holder = point->_value->entity();
        if (!point->IsEnabled()) {
            EXPECT_NE(holder->Parent(), area);  // hidden points keep theirs
            continue;
        }
        EXPECT_EQ(holder->Parent(), area);
        EXPECT_GT(holder->SiblingIndex(), lastMark);
    }
    const glm::vec3 after = chart->DataPoints()[0]->_value->entity()->Position();
    // Only the parent and the drawing order may change, not the place where the label appears.
    EXPECT_NEAR(glm::length(after - before), 0, 1e-4);

    // Clear removes the released labels too.
    chart->Clear();
    EndFrame();
    // Released holders are no longer children of their points, so destroying the points alone
    // would leave them behind here.
    EXPECT_TRUE(area->Children().empty());
}

// CreateChart has already started the label routine, which waits for the end of the frame. Clear
// empties the point list before that, so the routine has no label left to move.
TEST_F(ChartViews, ClearedInTheSameFrameTheLabelRoutineFindsNothing) {
    ChartLines* chart = ChartLayouts::Lines(canvas->entity(), {700, 300});
    chart->CreateChart(Config({{250, 100}}, 2, 500));
    chart->Clear();
    EXPECT_TRUE(chart->DataPoints().empty());
    // Lets the waiting routine's moment pass and the destroyed marks leave the child list.
    EndFrame();
    EXPECT_TRUE(chart->_dataContainer->ElementParent()->Children().empty());
}

TEST_F(ChartViews, SeveralSeriesAreAllClearedAndJoinedOnlyWithinThemselves) {
    ChartLines* chart = ChartLayouts::Lines(canvas->entity(), {300, 300});
    chart->CreateChart(Config({{100, 200, 300}, {50, 60, 70}}, 3, 500));
    const auto& points = chart->DataPoints();
    // Two series of three values each, stored series after series, so index 3 is the first dot of
    // the second one.
    ASSERT_EQ(points.size(), 6u);
    EXPECT_FALSE(Shown(points[3]->_line.Get()));  // the second series' first dot starts a new line
    EXPECT_TRUE(Shown(points[4]->_line.Get()));
    EXPECT_EQ(points[3]->DotColor(), platform::Color(0, 1, 0, 1));

    // A second drawing without Clear adds marks; Clear removes every one of them.
    chart->CreateChart(Config({{100, 200, 300}}, 3, 500));
    // Six marks of the first drawing plus three of the second. _dataPoints keeps them all, which
    // is how one Clear reaches both drawings.
    EXPECT_EQ(Marks<ChartLinePoint>(*chart).size(), 9u);
    chart->Clear();
    EndFrame();
    EXPECT_TRUE(Marks<ChartLinePoint>(*chart).empty());
}

TEST_F(ChartViews, LegendAndAxesFollowTheConfig) {
    ChartLines* chart = ChartLayouts::Lines(canvas->entity(), {300, 300});
    ChartConfig config = Config({{100, 200, 300}}, 3, 500);
    (*config.DataSeries)[0].Name = "best score";
    chart->CreateChart(config);

    Entity* legend = chart->_containerLabels->entity();
    ASSERT_EQ(legend->ChildCount(), 1);
    auto* entry = legend->GetChild(0)->GetComponent<SeriesLabel>();
    // The legend writes series names in capitals, whatever their case in the config.
    EXPECT_EQ(entry->Label(), "BEST SCORE");
    EXPECT_EQ(entry->IconColor(), platform::Color(1, 0, 0, 1));
    EXPECT_EQ(entry->LabelColor(), platform::Color(1, 0, 0, 1));
    EXPECT_TRUE(entry->Enabled());
    EXPECT_TRUE(chart->_quantityAxis->entity()->ActiveSelf());
    EXPECT_EQ(chart->_quantityAxis->_label->GetText(), "Score");
    EXPECT_EQ(chart->_categoryAxis->_label->GetText(), "Day");
    // Matches the DividersCount that Config sets.
    EXPECT_EQ(chart->_quantityAxis->Dividers().size(), 4u);

    chart->Clear();
    // The legend's child count is read only after the frame, when destroyed entries have left it.
    EndFrame();
    EXPECT_EQ(legend->ChildCount(), 0);
    EXPECT_FALSE(chart->_quantityAxis->entity()->ActiveSelf());

    // A legend that shows no labels takes none, and a config without series draws nothing at all.
    chart->_containerLabels->_showLabels = false;
    chart->CreateChart(config);
    EXPECT_EQ(legend->ChildCount(), 0);
    chart->Clear();
    EndFrame();
    // Categories and both axes are present, but with an empty list Config never adds a series.
    ChartConfig empty = Config({}, 3, 500);
    chart->CreateChart(empty);
    EXPECT_FALSE(chart->_quantityAxis->entity()->ActiveSelf());
    // A null list shows that drawing stopped before the sections were made. The cast holds because
    // the Lines layout has a DataSections area.
    EXPECT_FALSE(static_cast<DataSections*>(chart->_dataContainer.Get())->Sections);
    EXPECT_TRUE(chart->DataPoints().empty());
}

TEST_F(ChartViews, BarsShareTheirSectionUpToTheirMaximumWidth) {
    struct Case {
        int series;
        float sectionWidth;
        float expectedWidth;
        std::vector<float> expectedLefts;  // of category 0
    };
    // A bar takes its share of the section, at most 30, and the group is centred. Two bars in 100
    // could have 50 each but get 30, leaving (100 - 60) / 2 = 20 on the left, so they start at 20
    // and 50. One bar in 40 leaves 5 on each side. One in 20 is narrower than the maximum and
    // fills the section.
    const Case cases[] = {
        {2, 100, 30, {20, 50}},
        {1, 40, 30, {5}},
        {1, 20, 20, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sectionWidth);
        ChartBars* chart = ChartLayouts::Bars(canvas->entity(), {c.sectionWidth * 3, 300});
        chart->_barMaxSize = 30;
        // Each series carries the same three values, so only the horizontal layout differs between
        // them.
        chart->CreateChart(Config(std::vector<std::vector<float>>(c.series, {250, 500, 100}), 3, 500));

        const std::vector<ChartBarPoint*> bars = Marks<ChartBarPoint>(*chart);
        ASSERT_EQ(bars.size(), static_cast<size_t>(3 * c.series));
        std::vector<float> lefts;
        for (ChartBarPoint* bar : bars) {
            EXPECT_FLOAT_EQ(bar->_rect->Size().x, c.expectedWidth);
            EXPECT_TRUE(bar->entity()->ActiveSelf());
        }
        for (int d = 0; d < c.series; ++d) {
            // Bars come series after series with three categories each, so index d * 3 is the bar
            // of series d in category 0.
            lefts.push_back(bars[static_cast<size_t>(d * 3)]->_rect->AnchoredPosition().x);
        }
        EXPECT_EQ(lefts, c.expectedLefts);
        // In the 300-high area with a maximum of 500, the value 250 gives 150 and 500 fills the
        // height.
        EXPECT_FLOAT_EQ(bars[0]->_rect->Size().y, 150);
        EXPECT_FLOAT_EQ(bars[1]->_rect->Size().y, 300);
        EXPECT_EQ(bars[0]->_background->GetColor(), platform::Color(1, 0, 0, 1));
        // Removes this case's chart before the next one is built on the same canvas.
        platform::Destroy(chart->entity());
        EndFrame();
    }
}

TEST_F(ChartViews, SpiderDotsLieOnTheSpokesAndTheLastSeriesKeepsAFilledPolygon) {
    // Set before drawing, because the polygon takes the theme colour at the moment it is drawn.
    themes.primary = platform::Color(0.2f, 0.4f, 0.8f, 1);
    ChartSpider* chart = ChartLayouts::Spider(canvas->entity(), {300, 300});
    chart->_shapeMaterial = std::make_shared<platform::Material>("UI/Default");
    chart->CreateChart(Config({{100, 50, 0}}, 3, 100));

    ASSERT_EQ(chart->DataPoints().size(), 3u);
    for (const auto& point : chart->DataPoints()) {
        EXPECT_EQ(point->_rect->Size(), glm::vec2(16, 16));
        EXPECT_EQ(point->DotColor(), platform::Color(1, 0, 0, 1));
        EXPECT_TRUE(point->IsEnabled());
    }
    ASSERT_NE(chart->Shape(), nullptr);
    const auto& mesh = chart->Shape()->MeshHolder()->SharedMesh();
    ASSERT_NE(mesh, nullptr);
    // Three dots make three vertices, which is exactly one triangle.
    EXPECT_EQ(mesh->TriangleCount(), 1);
    const auto material =
        chart->Shape()->Instance()->GetComponent<platform::MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(material->MainColor(), *themes.primary);
    EXPECT_EQ(material->ShaderName(), "UI/Default");
    EXPECT_NE(material, chart->_shapeMaterial);  // a copy, the chart's own stays as it is
    EXPECT_EQ(chart->_shapeMaterial->MainColor(), platform::Color::White());

    // Two categories: two dots and no polygon.
    chart->Clear();
    EXPECT_EQ(chart->Shape(), nullptr);
    chart->CreateChart(Config({{100, 50}}, 2, 100));
    EXPECT_EQ(chart->DataPoints().size(), 2u);
    // The shape object exists after each drawing, but two vertices enclose no area, so it holds no
    // mesh.
    EXPECT_EQ(chart->Shape()->MeshHolder()->SharedMesh(), nullptr);

    // Without a theme the polygon is white.
    tessel::Seam<tessel::IThemeSwitcher>::Reset();
    chart->Clear();
    chart->CreateChart(Config({{100, 50, 0}}, 3, 100));
    EXPECT_EQ(
        chart->Shape()->Instance()->GetComponent<platform::MeshRenderer>()->SharedMaterial()->MainColor(),
        platform::Color::White());
}

TEST_F(ChartViews, SpiderValuesKeepTheirShareOfTheRadiusWhereverTheCanvasStands) {
    ChartSpider* chart = ChartLayouts::Spider(canvas->entity(), {300, 300});
    auto* slices = static_cast<DataSlices*>(chart->_dataContainer.Get());
    // Returns each dot's distance from the centre as a share of its spoke's length. Both are taken
    // in the area's local coordinates, so moving the canvas should leave the shares alone.
    auto fractions = [&] {
        std::vector<float> shares;
        for (size_t k = 0; k < chart->DataPoints().size(); ++k) {
            const glm::vec2 dot =
                glm::vec2(chart->DataPoints()[k]->entity()->LocalPosition()) - slices->Center();
            const glm::vec2 spoke =
                glm::vec2((*slices->Slices)[k]->entity()->LocalPosition()) - slices->Center();
            shares.push_back(glm::length(dot) / glm::length(spoke));
            // The dot product of two unit vectors is 1 only when they point the same way, so a dot
            // on the far side of the centre would fail here.
            EXPECT_NEAR(glm::dot(glm::normalize(dot), glm::normalize(spoke)), 1, 1e-4);
        }
        return shares;
    };
    chart->CreateChart(Config({{100, 0, 50}}, 3, 100));
    std::vector<float> here = fractions();
    ASSERT_EQ(here.size(), 3u);
    // 0.7 * 125 / 117.5 is about 0.745 for the value 100, and 0.7 * 25 / 117.5 about 0.149 for 0.
    EXPECT_NEAR(here[0], 0.745f, 1e-3);
    EXPECT_NEAR(here[1], 0.149f, 1e-3);

    // Moves the canvas off the origin on all three axes, so a mix-up of world and local positions
    // would change the shares.
    canvas->entity()->SetPosition({250, -40, 3});
    chart->Clear();
    chart->CreateChart(Config({{100, 0, 50}}, 3, 100));
    EXPECT_THAT(fractions(),
                ElementsAre(::testing::FloatNear(here[0], 1e-4), ::testing::FloatNear(here[1], 1e-4),
                            ::testing::FloatNear(here[2], 1e-4)));
    // The polygon runs through the dots, in the shape's space placed on the data area.
    const glm::vec3 first = chart->Shape()->MeshHolder()->SharedMesh()->Vertices()[0];
    EXPECT_NEAR(first.x, chart->DataPoints()[0]->entity()->LocalPosition().x, 1e-3);
    EXPECT_NEAR(first.y, chart->DataPoints()[0]->entity()->LocalPosition().y, 1e-3);
    // The vertices are local to the area, so the shape's object has to stand at the area's world
    // position for the polygon to meet the dots.
    EXPECT_NEAR(chart->Shape()->Instance()->Position().x, slices->entity()->Position().x, 1e-3);
}

TEST_F(ChartViews, AWrongDataAreaLogsAndDrawsNothing) {
    platform::testing::LogCapture log;
    ChartLines* lines = ChartLayouts::Lines(canvas->entity(), {300, 300});
    ChartSpider* spider = ChartLayouts::Spider(canvas->entity(), {300, 300});
    ChartBars* bars = ChartLayouts::Bars(canvas->entity(), {300, 300});
    // After the swap the line chart holds a DataSlices and the spider a DataSections; the bar
    // chart then shares the line chart's area, so all three have the wrong kind.
    std::swap(lines->_dataContainer, spider->_dataContainer);
    bars->_dataContainer = lines->_dataContainer;

    const ChartConfig config = Config({{100, 50, 0}}, 3, 100);
    for (ChartBase* chart : std::initializer_list<ChartBase*>{lines, spider, bars}) {
        chart->CreateChart(config);
        // The area is checked before anything is drawn, so not even the legend or the axes appear.
        EXPECT_EQ(chart->_containerLabels->entity()->ChildCount(), 0);
        EXPECT_FALSE(chart->_quantityAxis->entity()->ActiveSelf());
    }
    EXPECT_TRUE(lines->DataPoints().empty());
    EXPECT_TRUE(spider->DataPoints().empty());
    EXPECT_EQ(spider->Shape(), nullptr);
    // Two, from the line and the bar chart, which both need sections; the spider accounts for the
    // single message below.
    EXPECT_EQ(log.Count("Chart \"Chart\" draws nothing: its data area is not a DataSections"), 2);
    EXPECT_EQ(log.Count("Chart \"Chart\" draws nothing: its data area is not a DataSlices"), 1);
}

// Clear has to cope with marks, shape, legend and axes that no drawing ever made.
TEST_F(ChartViews, ClearOnAViewNeverDrawnIsHarmless) {
    ChartLines* lines = ChartLayouts::Lines(canvas->entity(), {300, 300});
    ChartSpider* spider = ChartLayouts::Spider(canvas->entity(), {300, 300});
    ChartBars* bars = ChartLayouts::Bars(canvas->entity(), {300, 300});
    for (ChartBase* chart : std::initializer_list<ChartBase*>{lines, spider, bars}) {
        chart->Clear();
    }
    // A view with no data area, legend or axes at all.
    platform::testing::LogCapture log;
    Entity* lone = Entity::Create("Lone");
    // These components are added by hand rather than through ChartLayouts, so their references are
    // all unset.
    lone->AddComponent<ChartSpider>()->Clear();
    lone->AddComponent<ChartLines>()->CreateChart(Config({{1}}, 1, 10));
    // A missing area is reported in the same words as one of the wrong type.
    EXPECT_TRUE(log.Contains("Chart \"Lone\" draws nothing: its data area is not a DataSections"));
    // The refused drawing returned before starting its label routine, so the frame has nothing to
    // release.
    EndFrame();
    EXPECT_EQ(spider->Shape(), nullptr);
    EXPECT_FALSE(lines->_quantityAxis->entity()->ActiveSelf());
}

}  // namespace
}  // namespace Mindloft::Charts::UI
