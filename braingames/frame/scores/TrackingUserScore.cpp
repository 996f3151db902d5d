/*
 * Fills the progress page from the category records in ThriveloScoresController::TrackDictionary.
 * While the user is logged in, Update calls TrackBtnPressed, which passes each record to
 * SetupCategory and then works out the overall numbers. SetupCategory shows the rank percentile in
 * a category's ring, whereas PointsData, reached through the per-category calls, shows the share
 * of points there. Both find their widgets through WidgetsOf and write them through FillBar and
 * FillRing, which skip a widget that is not set.
 */
#include "braingames/frame/scores/TrackingUserScore.h"

#include <cmath>
#include <string>

#include "braingames/frame/account/Web.h"
#include "braingames/frame/results/ResultNumbers.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ThriveloScoresController.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace tessel {
namespace {

// Rounded to the nearest whole number, halves to even (the default rounding mode).
float RoundedPercent(float value) {
    // 12.5 becomes 12 and 37.5 becomes 38; std::round would give 13 for the first.
    return std::nearbyint(value);
}

template <typename T>
T* PageWidget(const platform::Ref<T>& ref) {
    return ref.Get();
}

}  // namespace

// Returning early leaves the widgets alone, so after a logout the page keeps the last numbers it
// showed.
void TrackingUserScore::Update() {
    Main* main = Main::Instance();
    if (!main || !main->Web || !main->Web->login) {
        return;
    }
    if (TrackingUserScore* page = platform::FindFirst<TrackingUserScore>()) {
        page->TrackBtnPressed();
    }
}

// Rank 3 of 4 gives (4 - 3 + 1) / 4 = 50. The + 1 counts the user too, so first place is 100 and
// the last of ten is still 10. A count of 0 is answered first, as it would be the divisor.
float TrackingUserScore::CalculateRankPercentage(int64_t rank, int64_t count) {
    if (count == 0) {
        return 0.0f;
    }
    const float share = static_cast<float>(count - rank + 1) / static_cast<float>(count);
    return RoundedPercent(share * 100.0f);
}

// Each list follows the field order of Widgets: bar, points, maximum, ring, ring text. The "u"
// texts hold the points and the "g" texts the maximum; swapping them would compile unnoticed. For
// a number outside the six, widgets is left as it was.
bool TrackingUserScore::WidgetsOf(Category category, Widgets& widgets) const {
    switch (category) {
        case Category::Language:
            widgets = {PageWidget(sLanguage), PageWidget(uLanguageText), PageWidget(gLanguageText),
                       PageWidget(circularSLanguage), PageWidget(circularLanguageText)};
            return true;
        case Category::Speed:
            widgets = {PageWidget(sSpeed), PageWidget(uSpeedText), PageWidget(gSpeedText),
                       PageWidget(circularSSpeed), PageWidget(circularSpeedText)};
            return true;
        case Category::Logic:
            widgets = {PageWidget(sLogic), PageWidget(uLogicText), PageWidget(gLogicText),
                       PageWidget(circularSLogic), PageWidget(circularLogicText)};
            return true;
        case Category::Focus:
            widgets = {PageWidget(sFocus), PageWidget(uFocusText), PageWidget(gFocusText),
                       PageWidget(circularSFocus), PageWidget(circularFocusText)};
            return true;
        case Category::Memory:
            widgets = {PageWidget(sMemory), PageWidget(uMemoryText), PageWidget(gMemoryText),
                       PageWidget(circularSMemory), PageWidget(circularMemoryText)};
            return true;
        case Category::Visual:
            widgets = {PageWidget(sVisual), PageWidget(uVisualText), PageWidget(gVisualText),
                       PageWidget(circularSVisual), PageWidget(circularVisualText)};
            return true;
    }
    return false;
}

// The maximum is set before the value, so that the value meets the new range and not the previous
// one.
void TrackingUserScore::FillBar(const Widgets& widgets, int32_t maximum, int32_t points) {
    if (widgets.bar) {
        widgets.bar->SetMaxValue(static_cast<float>(maximum));
        widgets.bar->SetValue(static_cast<float>(points));
    }
    if (widgets.maximum) {
        widgets.maximum->SetText(" / " + ResultNumberText(maximum));
    }
    if (widgets.points) {
        widgets.points->SetText(ResultNumberText(points));
    }
}

// Takes a percentage from 0 to 100 while the ring wants a fraction: 50 fills it by 0.5. The text
// is not rounded here, so callers that want whole numbers round first.
void TrackingUserScore::FillRing(platform::ui::Image* ring, platform::ui::Text* text, float percent) {
    if (ring) {
        ring->SetFillAmount(percent / 100.0f);
    }
    if (text) {
        text->SetText(ResultNumberText(percent) + "%");
    }
}

void TrackingUserScore::SetupCategory(Category category, int32_t maximum, int32_t points, int64_t rank,
                                      int64_t count) {
    Widgets widgets;
    // The check comes before anything is filled, so a refused category changes no widget.
    if (!WidgetsOf(category, widgets)) {
        platform::Log::Error("SetupCategory: category " + std::to_string(static_cast<int32_t>(category)) +
                             " is none of the six");
        return;
    }
    FillRing(widgets.ring, widgets.ringText, CalculateRankPercentage(rank, count));
    FillBar(widgets, maximum, points);
}

// Unlike SetupCategory, the ring shows points against the maximum, 100 of 400 being 25%, and an
// unknown category is passed over without a log line.
void TrackingUserScore::PointsData(Category category, int32_t maximum, int32_t points) {
    Widgets widgets;
    if (!WidgetsOf(category, widgets)) {
        return;
    }
    FillBar(widgets, maximum, points);
    const float share =
        points == 0 || maximum == 0
            ? 0.0f
            : RoundedPercent(static_cast<float>(points) / static_cast<float>(maximum) * 100.0f);
    FillRing(widgets.ring, widgets.ringText, share);
}

// Shows the share on a scale of 100 and not the raw sums: 1300 of 2600 points reads as 50 beside
// the fixed "100". The zero check avoids dividing by a maximum of 0.
void TrackingUserScore::CategoryPoints(int32_t maxima, int32_t points) {
    const float share =
        points == 0 || maxima == 0
            ? 0.0f
            : RoundedPercent(static_cast<float>(points) / static_cast<float>(maxima) * 100.0f);
    if (catergoryTotalPoints) {
        catergoryTotalPoints->SetText("100");
    }
    if (userTotalPoints) {
        userTotalPoints->SetText(ResultNumberText(static_cast<int32_t>(share)));
    }
    FillRing(overallImage.Get(), userTotalPercentage.Get(), share);
}

void TrackingUserScore::TrackBtnPressed() {
    const ThriveloScoresController::TrackMap& tracks = *ThriveloScoresController::TrackDictionary;
    for (Category category : {Category::Language, Category::Focus, Category::Visual, Category::Memory,
                              Category::Speed, Category::Logic}) {
        // A category without a record in the list is skipped, and its widgets keep their content.
        for (const auto& [listed, track] : tracks) {
            if (listed == category) {
                SetupCategory(category, track.cognitiveTotalPoints, track.userTotalPoints, track.userRank,
                              static_cast<int64_t>(track.totalUserCount));
            }
        }
    }
    // The totals are members and this runs every frame, so without the reset they would keep
    // growing.
    totalCategoryPoints = 0;
    totalUserPoints = 0;
    float percentiles = 0.0f;
    int records = 0;
    for (const auto& [category, track] : tracks) {
        totalCategoryPoints += track.cognitiveTotalPoints;
        totalUserPoints += track.userTotalPoints;
        percentiles += CalculateRankPercentage(track.userRank, static_cast<int64_t>(track.totalUserCount));
        ++records;
    }
    CategoryPoints(totalCategoryPoints, totalUserPoints);
    // The percentiles were rounded one by one but their mean is not: 100 and 67 among six records
    // give 27.83333.
    const float mean = records == 0 ? 0.0f : percentiles / static_cast<float>(records);
    // Has to follow CategoryPoints, which writes the points share to the same ring and text; the
    // later call decides what stays visible.
    FillRing(overallImage.Get(), userTotalPercentage.Get(), mean);
}

}  // namespace tessel
