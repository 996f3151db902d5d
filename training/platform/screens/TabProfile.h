#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/GameCategory.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/backend/User.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartSpider.h"
#include "training/platform/screens/ScoreBox.h"
#include "training/platform/screens/Tab.h"

namespace tessel {

// Who the user is (name, age, gender, education, profession), three counters and a spider chart of the
// user's index in each cognitive category. Every showing clears the tab and asks the backend again,
// first for the user, then for the categories; the loading screen stays up until the chart is drawn.
class TabProfile : public Tab {
public:
    static constexpr const char* kNotAvailable = "NA";

    // Set in the scene; the chart may be absent.
    platform::Ref<platform::ui::Text> _inputName;
    platform::Ref<platform::ui::Text> _inputAge;
    platform::Ref<platform::ui::Text> _inputGender;
    platform::Ref<platform::ui::Text> _inputEducation;
    platform::Ref<platform::ui::Text> _inputProfession;
    platform::Ref<ScoreBox> _index;
    platform::Ref<ScoreBox> _timesPlayed;
    platform::Ref<ScoreBox> _workoutsCompleted;
    platform::Ref<Mindloft::Charts::UI::ChartSpider> _chart;

    void Enable(bool enable) override;
    void Reset() override;

    // The chart of the categories' indices, paired by position (0 where the indices run out).
    static Mindloft::Charts::ChartConfig SkillsChart(
        const std::vector<Mindloft::REST::Data::GameCategory>& categories,
        const std::vector<Mindloft::REST::Data::GameCategoryIndex>& indices, const platform::Color& color);

private:
    void RequestProfile();
    void RequestCategories();
    void OnUser(const Mindloft::REST::RestService::RequestPtr& request,
                const std::optional<Mindloft::REST::Data::User>& user);
    void OnCategories(const Mindloft::REST::RestService::RequestPtr& request,
                      const std::optional<std::vector<Mindloft::REST::Data::GameCategory>>& categories,
                      const std::optional<std::vector<Mindloft::REST::Data::GameCategoryIndex>>& indices);
    void ShowDemographics(const Mindloft::REST::Data::User& user);
    // Whether an answer to the request of `showing` is still wanted.
    bool Awaits(int32_t showing) const { return IsEnabled() && showing == m_Showing; }

    int32_t m_Showing = 0;
};

}  // namespace tessel
