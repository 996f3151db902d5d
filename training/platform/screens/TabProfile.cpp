/*
 * Fills the profile tab from two backend answers in sequence: the user record gives the texts and
 * counts, then the game categories give the skills chart. Showing the tab clears the old content
 * and starts the first request; its success starts the second. The loading screen goes up with the
 * first request and comes down after the chart. Each request carries the showing it was made in,
 * and its answer is handled only if the tab still awaits that one.
 */
#include "training/platform/screens/TabProfile.h"

#include "platform/text/HtmlColor.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

using Mindloft::Localization::LocaleManager;
using Mindloft::REST::RestService;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

namespace {

void ShowProfileText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ShowProfileCount(const platform::Ref<ScoreBox>& box, int32_t value) {
    if (box) {
        box->SetValue(value);
    }
}

template <class Record>
std::string ProfileNameOrNotAvailable(const std::optional<Record>& record) {
    // A missing record and a record with an empty name are shown alike, so the field never stays
    // blank once a user has loaded.
    if (!record || record->name.empty()) {
        return TabProfile::kNotAvailable;
    }
    return LocaleManager::ToUpperByCulture(record->name);
}

}  // namespace

void TabProfile::Enable(bool enable) {
    Tab::Enable(enable);
    // Counts hiding as well as showing, so a request sent before the user left carries an old
    // number even when the tab is open again.
    ++m_Showing;
    if (enable) {
        // Clears the last content first, so earlier values aren't on screen while the new ones
        // load or if they fail.
        Reset();
        RequestProfile();
    }
}

void TabProfile::Reset() {
    for (auto* label : {&_inputName, &_inputAge, &_inputGender, &_inputEducation, &_inputProfession}) {
        ShowProfileText(*label, {});
    }
    for (auto* box : {&_index, &_timesPlayed, &_workoutsCompleted}) {
        ShowProfileCount(*box, 0);
    }
    if (_chart) {
        _chart->Clear();
    }
}

void TabProfile::RequestProfile() {
    RestService* service = Service();
    if (!service) {
        ShowError();
        return;
    }
    ShowLoading(LocaleManager::Localize(Keys::LOADING_PROFILE));
    platform::Ref<TabProfile> self(this);
    // Copied now, because m_Showing may have moved on by the time the answer arrives.
    const int32_t showing = m_Showing;
    service->GetUser(
        [self, showing](const RestService::RequestPtr& request, const std::optional<Data::User>& user) {
            if (self && self->Awaits(showing)) {
                self->OnUser(request, user);
            }
        });
}

void TabProfile::OnUser(const RestService::RequestPtr& request, const std::optional<Data::User>& user) {
    if (!user) {
        platform::Ref<TabProfile> self(this);
        ShowFailure(request, [self] {
            // The dialog may run this much later, so the tab must still exist and be visible. The
            // repeated request then takes the current showing number.
            if (self && self->IsEnabled()) {
                self->RequestProfile();
            }
        });
        return;
    }
    ShowDemographics(*user);
    // The loading screen stays up between the two requests; OnCategories takes it down.
    RequestCategories();
}

void TabProfile::ShowDemographics(const Data::User& user) {
    ShowProfileText(_inputName, LocaleManager::ToUpperByCulture(user.CompleteName()));
    const int32_t age = user.Age();
    // An age of -1 means that none is known and must not reach the screen as a number.
    ShowProfileText(_inputAge, age == -1 ? std::string(kNotAvailable) : std::to_string(age));
    ShowProfileText(_inputGender, ProfileNameOrNotAvailable(user.gender));
    ShowProfileText(_inputEducation, ProfileNameOrNotAvailable(user.education));
    ShowProfileText(_inputProfession, ProfileNameOrNotAvailable(user.profession));
    ShowProfileCount(_index, user.Index());
    ShowProfileCount(_timesPlayed, user.TotalGamesPlayed());
    ShowProfileCount(_workoutsCompleted, user.TotalWodsCompleted());
}

void TabProfile::RequestCategories() {
    RestService* service = Service();
    if (!service) {
        ShowError();
        return;
    }
    platform::Ref<TabProfile> self(this);
    const int32_t showing = m_Showing;
    service->GetGameCategories(
        [self, showing](const RestService::RequestPtr& request,
                        const std::optional<std::vector<Data::GameCategory>>& categories,
                        const std::optional<std::vector<Data::GameCategoryIndex>>& indices) {
            if (self && self->Awaits(showing)) {
                self->OnCategories(request, categories, indices);
            }
        });
}

void TabProfile::OnCategories(const RestService::RequestPtr& request,
                              const std::optional<std::vector<Data::GameCategory>>& categories,
                              const std::optional<std::vector<Data::GameCategoryIndex>>& indices) {
    if (!categories) {
        platform::Ref<TabProfile> self(this);
        ShowFailure(request, [self] {
            if (self && self->IsEnabled()) {
                // Repeats only the second request; the user's details are already shown and stay
                // as they are.
                self->RequestCategories();
            }
        });
        return;
    }
    if (_chart) {
        // Missing indices are no failure: the chart is still drawn, with each category at 0.
        _chart->CreateChart(SkillsChart(*categories, indices.value_or(std::vector<Data::GameCategoryIndex>{}),
                                        TrainingSeams::ThemePrimaryColor()));
    }
    HideLoading();
}

// Builds one series with a point per category, in the order of `categories`, and uses the same
// colour for the series and its labels.
Mindloft::Charts::ChartConfig TabProfile::SkillsChart(const std::vector<Data::GameCategory>& categories,
                                                      const std::vector<Data::GameCategoryIndex>& indices,
                                                      const platform::Color& color) {
    const std::string colorHex = "#" + platform::text::ToHtmlStringRGBA(color);
    Mindloft::Charts::ChartConfig config;
    config.CategoryAxis.emplace();
    Mindloft::Charts::DataSeries series;
    series.ColorHex = colorHex;
    for (size_t i = 0; i < categories.size(); ++i) {
        config.CategoryAxis->AddCategory(categories[i].title, colorHex);
        // Indices are matched by position, not by any id. Three categories with indices 40 and 55
        // give points 40, 55 and 0; surplus indices are ignored.
        const float value = i < indices.size() ? static_cast<float>(indices[i].index) : 0.0f;
        series.AddDataPoint(Mindloft::Charts::DataPoint(value));
    }
    // The series is moved into the config, so points have to be added before this.
    config.AddDataSeries(std::move(series));
    auto& axis = config.QuantityAxis.emplace();
    // A fixed range keeps charts comparable: a 50 stands at half height whatever the other values
    // are.
    axis.Min = 0;
    axis.Max = 100;
    axis.DividersCount = 1;
    return config;
}

}  // namespace tessel
