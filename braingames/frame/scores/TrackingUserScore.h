#pragma once

#include <cstdint>

#include "braingames/frame/scores/ThriveloData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tessel {

// The account panel's progress page: per cognitive category the user's points against the
// category's maximum and a ring with the user's rank percentile, and overall the share of all points
// and the mean percentile. It is refreshed every frame while the user is logged in.
class TrackingUserScore : public platform::Behaviour {
public:
    using Category = ThriveloData::ThriveloCognitiveCategory;

    int32_t totalCategoryPoints = 0;
    int32_t totalUserPoints = 0;
    platform::Ref<platform::ui::Slider> sLanguage, sSpeed, sLogic, sFocus, sMemory, sVisual;
    platform::Ref<platform::ui::Text> uLanguageText, uSpeedText, uLogicText, uFocusText, uMemoryText,
        uVisualText;
    platform::Ref<platform::ui::Text> gLanguageText, gSpeedText, gLogicText, gFocusText, gMemoryText,
        gVisualText;
    platform::Ref<platform::ui::Text> userTotalPoints;
    platform::Ref<platform::ui::Text> catergoryTotalPoints;
    platform::Ref<platform::ui::Image> circularSLanguage, circularSSpeed, circularSLogic, circularSFocus,
        circularSMemory, circularSVisual;
    platform::Ref<platform::ui::Text> circularLanguageText, circularSpeedText, circularLogicText,
        circularFocusText, circularMemoryText, circularVisualText;
    platform::Ref<platform::ui::Image> overallImage;
    platform::Ref<platform::ui::Text> userTotalPercentage;

    // Refreshes the whole page from the programme's category records.
    void TrackBtnPressed();
    // Fills one category's widgets; a number outside the six categories is refused with a log line.
    void SetupCategory(Category category, int32_t maximum, int32_t points, int64_t rank, int64_t count);
    // (count − rank + 1) / count × 100, rounded half to even; 0 without entries.
    static float CalculateRankPercentage(int64_t rank, int64_t count);
    void CategoryPoints(int32_t maxima, int32_t points);
    void LanguageData(int32_t maximum, int32_t points) { PointsData(Category::Language, maximum, points); }
    void SpeedData(int32_t maximum, int32_t points) { PointsData(Category::Speed, maximum, points); }
    void LogicData(int32_t maximum, int32_t points) { PointsData(Category::Logic, maximum, points); }
    void FocusData(int32_t maximum, int32_t points) { PointsData(Category::Focus, maximum, points); }
    void MemoryData(int32_t maximum, int32_t points) { PointsData(Category::Memory, maximum, points); }
    void VisualData(int32_t maximum, int32_t points) { PointsData(Category::Visual, maximum, points); }

protected:
    void Update() override;

private:
    struct Widgets {
        platform::ui::Slider* bar = nullptr;
        platform::ui::Text* points = nullptr;
        platform::ui::Text* maximum = nullptr;
        platform::ui::Image* ring = nullptr;
        platform::ui::Text* ringText = nullptr;
    };
    // The widgets named after the category; none for a number outside the six.
    bool WidgetsOf(Category category, Widgets& widgets) const;
    void PointsData(Category category, int32_t maximum, int32_t points);
    static void FillBar(const Widgets& widgets, int32_t maximum, int32_t points);
    static void FillRing(platform::ui::Image* ring, platform::ui::Text* text, float percent);
};

}  // namespace tessel
