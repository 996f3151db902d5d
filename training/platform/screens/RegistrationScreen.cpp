/*
 * Leads the user through pages that slide sideways together. NextScreen validates the page in
 * view, GoToPage moves the scroll target and gives the keyboard the page's field, and Update eases
 * the row to the target. Choice lists are fetched when their page is reached and kept until
 * ResetForm. SubmitRegistration gathers the values of all pages, and OnRegistered sorts the answer
 * into success, an ended session or an error line. Callbacks hold a Ref to the screen and test it,
 * as they can arrive after it is gone.
 */
#include "training/platform/screens/RegistrationScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/calendar/DateTime.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/FormFieldValidator.h"
#include "training/platform/shell/DataManager.h"
#include "training/platform/shell/UserSessionManager.h"
#include "training/platform/ui/UIKit.h"

namespace tessel {

using Mindloft::Audio::SFX;
using Mindloft::Localization::LocaleManager;
using Mindloft::REST::ResponseCodeType;
using Mindloft::REST::RestService;
using Mindloft::UI::InteractiveTextField;
using Mindloft::UI::KeyboardManager;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

namespace {

constexpr int kMonthsInYear = 12;
constexpr int kLongestMonth = 31;
constexpr int kLeapFebruary = 29;
constexpr int kFebruary = 2;
// Used only for months other than February when no year is known; their lengths are the same in
// every year.
constexpr int kAnyCommonYear = 2001;
constexpr float kScrollArrival = 1.0f;  // canvas units

std::string TextOf(const InteractiveTextField* field) {
    return field ? field->Text() : std::string();
}

bool IsValidField(const InteractiveTextField* field) {
    return field && field->IsValid();
}

// Empty text and text that is no number both give nothing, so callers handle an unfilled field and
// a wrong one alike.
std::optional<int> NumberOf(const InteractiveTextField* field) {
    const std::string text = TextOf(field);
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<int32_t> number = platform::text::TryParseInt32(text);
    return number ? std::optional<int>(*number) : std::nullopt;
}

// 5 becomes "05" and 12 stays "12".
std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// Written back without raising the field's change event again.
void WriteBack(InteractiveTextField* field, const std::string& text) {
    if (platform::ui::InputField* input = field ? field->InputField() : nullptr) {
        if (input->GetText() != text) {
            input->SetTextWithoutNotify(text);
        }
    }
}

void SetShown(const platform::Ref<platform::ui::Button>& button, bool shown) {
    if (button) {
        button->entity()->SetActive(shown);
    }
}

// A request that came back without a response counts as failed.
bool Succeeded(const RestService::RequestPtr& request) {
    return request && request->Response && request->Response->Success();
}

// An empty list counts as not loaded, so it is asked for again instead of leaving a page with
// nothing to choose from.
template <class Record>
bool HasItems(const std::optional<std::vector<Record>>& list) {
    return list && !list->empty();
}

}  // namespace

void RegistrationScreen::Start() {
    _registrationStepsCount = static_cast<int32_t>(pages.size());
    if (pagesParent) {
        // The resting position and the width of a page are read before ResetForm, which moves the
        // row to initialFormPos. In the other order the row would be moved before its place in the
        // scene is known.
        initialFormPos = pagesParent->LocalPosition().x;
        if (auto* rect = pagesParent->GetComponent<platform::ui::RectTransform>()) {
            scrollStep = rect->Size().x;
        }
    }
    ResetForm();
    for (SelectionLayout* layout : {_layoutGenders.Get(), _layoutEducation.Get(), _layoutProfessions.Get()}) {
        if (layout) {
            platform::Ref<RegistrationScreen> self(this);
            layout->SelectionChanged = [self](SelectionLayout* changed, SelectableItem* item, bool selected) {
                if (self) {
                    self->OnSelectionChanged(changed, item, selected);
                }
            };
        }
    }
    UpdateCounter();
}

// Covers the fraction t of the remaining way in each frame, so the row slows down as it arrives:
// with 100 units left and t at 0.2 it moves 20, then 16. The upper bound of 1 keeps a long frame
// from carrying it past the target.
void RegistrationScreen::Update() {
    if (!pagesParent) {
        return;
    }
    glm::vec3 position = pagesParent->LocalPosition();
    const float t = std::clamp(static_cast<float>(platform::Time::DeltaTime()) * scrollSpeed, 0.0f, 1.0f);
    position.x += (targetScrollPos - position.x) * t;
    // The easing never quite arrives; within a unit the neighbouring page would hang in the edge.
    if (std::abs(targetScrollPos - position.x) < kScrollArrival) {
        position.x = targetScrollPos;
    }
    pagesParent->SetLocalPosition(position);
}

void RegistrationScreen::Enable(bool enable) {
    if (enable) {
        DateInput().Enable(true);
        entity()->SetActive(true);
        // After a reset this is the current page already, so nothing moves, but the keyboard opens
        // on the first field.
        GoToPage(0);
        return;
    }
    DateInput().Enable(false);
    // Before hiding: the reset empties only the fields that are shown.
    ResetForm();
    entity()->SetActive(false);
    // Comes last because ResetForm goes to page 0, which opens the keyboard on that page's field.
    if (KeyboardManager* keyboard = Keyboard()) {
        keyboard->CloseKeyboard();
    }
}

void RegistrationScreen::UI_ButtonExit_Click() {
    if (KeyboardManager* keyboard = Keyboard()) {
        keyboard->CloseKeyboard();
    }
    if (Back) {
        Back(this);
    }
}

// Searched for on first use and again whenever the reference is empty. Callers check for null, as
// a scene may have no keyboard.
KeyboardManager* RegistrationScreen::Keyboard() {
    if (!_keyboardManager) {
        _keyboardManager = platform::Ref<KeyboardManager>(platform::FindFirst<KeyboardManager>());
    }
    return _keyboardManager.Get();
}

IDateInput& RegistrationScreen::DateInput() const {
    return Seam<IDateInput>::Get();
}

// Null without a DataManager. The list loaders then offer their retry dialog, and
// SubmitRegistration shows the default error.
RestService* RegistrationScreen::Service() const {
    Mindloft::DataManager* manager = Mindloft::DataManager::Instance();
    return manager ? manager->Service() : nullptr;
}

// Pages

void RegistrationScreen::GoToPage(int32_t index) {
    // The target moves by whole pages relative to where it stands: with a scrollStep of 800, going
    // from page 1 to page 2 lowers it by 800 and going back raises it by the same. For the page
    // already in view only the keyboard and the counter are refreshed.
    if (index != currentRegistrationScreen) {
        const int32_t moved = index - currentRegistrationScreen;
        targetScrollPos -= scrollStep * static_cast<float>(moved);
        currentRegistrationScreen = index;
        if (moved > 0) {
            SetShown(previousPageButton, true);
            // Made unusable by a press on the first page; a page further on can go back again.
            if (previousPageButton) {
                previousPageButton->SetInteractable(true);
            }
            SetShown(backHomeButton, false);
        } else {
            // A step back leaves the last page, so Next takes the place of Join again.
            SetShown(nextPageButton, true);
            SetShown(joinButton, false);
        }
    }
    if (KeyboardManager* keyboard = Keyboard()) {
        platform::Ref<RegistrationScreen> self(this);
        // Set on every call, since the keyboard holds one Submit handler and another screen may
        // have put its own there.
        keyboard->Submit = [self](KeyboardManager* manager) {
            if (self) {
                self->OnKeyboardSubmit(manager);
            }
        };
        if (InteractiveTextField* field = FieldOfPage(index)) {
            keyboard->Open(field);
        } else {
            keyboard->CloseKeyboard();
        }
    }
    UpdateCounter();
}

// The index is read as a RegistrationStep, so the order of `pages` in the scene has to match that
// enum. Null stands for a page without text input, and GoToPage then closes the keyboard.
InteractiveTextField* RegistrationScreen::FieldOfPage(int32_t index) const {
    switch (static_cast<RegistrationStep>(index)) {
        case RegistrationStep::FirstName:
            return _inputNameFirst.Get();
        case RegistrationStep::LastName:
            return _inputNameLast.Get();
        case RegistrationStep::Email:
            return _inputEmail.Get();
        case RegistrationStep::Password:
            return _inputPassword.Get();
        case RegistrationStep::Birthday:
            return DateInput().FirstField();
        default:
            return nullptr;
    }
}

void RegistrationScreen::UpdateCounter() {
    if (_labelCounter) {
        _labelCounter->SetText(std::to_string(currentRegistrationScreen + 1) + "/" +
                               std::to_string(_registrationStepsCount));
    }
}

// An index out of range or an unset page gives an empty name, which matches none of the names
// looked for by the callers.
std::string RegistrationScreen::PageName(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(pages.size()) || !pages[static_cast<size_t>(index)]) {
        return {};
    }
    return pages[static_cast<size_t>(index)]->Name();
}

void RegistrationScreen::NextScreen() {
    if (!ValidateCurrentPage()) {
        return;
    }
    HideError();
    // Counted for a valid last page as well, before the return below.
    ++unlockedPages;
    Mindloft::UI::PlayUISound(SFX::UI::InputSuccess);
    if (currentRegistrationScreen + 1 >= _registrationStepsCount) {
        return;  // the last page submits through Join
    }
    Mindloft::UI::PlayUISound(SFX::UI::PageNext);
    GoToPage(currentRegistrationScreen + 1);
    // The lists and the Join button go by the name of the page's object, while validation and
    // keyboard fields go by its index. Renaming a page in the scene therefore affects what is
    // loaded, and moving it affects what is checked.
    const std::string name = PageName(currentRegistrationScreen);
    LoadListOfPage(name);
    if (name.find("Confirmation") != std::string::npos &&
        currentRegistrationScreen == _registrationStepsCount - 1) {
        SetShown(nextPageButton, false);
        SetShown(joinButton, true);
    }
}

void RegistrationScreen::PreviousScreen() {
    HideError();
    // There is no page before the first, so the button is only made unusable. Going back never
    // validates, and what was entered stays.
    if (currentRegistrationScreen == 0) {
        if (previousPageButton) {
            previousPageButton->SetInteractable(false);
        }
        return;
    }
    Mindloft::UI::PlayUISound(SFX::UI::PagePrevious);
    GoToPage(currentRegistrationScreen - 1);
    if (currentRegistrationScreen == 0) {
        SetShown(previousPageButton, false);
        SetShown(backHomeButton, true);
    }
}

// The submit key first walks through the fields of a page, from one date field to the next or from
// the password to its repetition. When no field is left it acts like the Next button, so the page
// is validated only then.
void RegistrationScreen::OnKeyboardSubmit(KeyboardManager* manager) {
    InteractiveTextField* active = manager ? manager->ActiveInput() : nullptr;
    const auto page = static_cast<RegistrationStep>(currentRegistrationScreen);
    if (page == RegistrationStep::Birthday) {
        if (InteractiveTextField* next = DateInput().GetNextField(active)) {
            manager->Open(next);
            return;
        }
    } else if (page == RegistrationStep::Password && active && active == _inputPassword.Get()) {
        manager->Open(_inputPasswordConfirm.Get());
        return;
    }
    NextScreen();
}

// Validation

const char* RegistrationScreen::PageError() const {
    switch (static_cast<RegistrationStep>(currentRegistrationScreen)) {
        case RegistrationStep::FirstName:
            return IsValidField(_inputNameFirst.Get()) ? nullptr : Keys::FORM_ERROR_NAME_FIRST_MIN_CHARS;
        case RegistrationStep::LastName:
            return IsValidField(_inputNameLast.Get()) ? nullptr : Keys::FORM_ERROR_NAME_LAST_MIN_CHARS;
        case RegistrationStep::Email:
            if (!IsValidField(_inputEmail.Get())) {
                return Keys::FORM_ERROR_EMAIL_EMPTY;
            }
            return FormFieldValidator::IsValidEmail(_inputEmail.Get()) ? nullptr
                                                                       : Keys::FORM_ERROR_EMAIL_NOT_VALID;
        case RegistrationStep::Password:
            // The password's own rule is tested before the comparison, so two equal entries that
            // break the rule get the rule's message and not the one about a mismatch.
            if (!FormFieldValidator::IsValidPassword(_inputPassword.Get())) {
                return Keys::FORM_ERROR_PASSWORD_NOT_VALID;
            }
            return IsValidField(_inputPasswordConfirm.Get()) &&
                           TextOf(_inputPasswordConfirm.Get()) == TextOf(_inputPassword.Get())
                       ? nullptr
                       : Keys::FORM_ERROR_PASSWORD_NO_MATCH;
        case RegistrationStep::Birthday:
            // The fields are checked one by one first; only together can they be tested as a date.
            return IsValidField(DateInput().InputDay()) && IsValidField(DateInput().InputMonth()) &&
                           IsValidField(DateInput().InputYear()) && BirthdayIsADate()
                       ? nullptr
                       : Keys::FORM_ERROR_BIRTHDAY_NOT_VALID;
        case RegistrationStep::Gender:
            // The Ref is empty until an item is chosen, and also once the chosen item no longer
            // exists.
            return _selectedGender ? nullptr : Keys::FORM_ERROR_GENDER_NOT_VALID;
        case RegistrationStep::Education:
            return _selectedEducation ? nullptr : Keys::FORM_ERROR_EDUCATION_NOT_VALID;
        case RegistrationStep::Job:
            return _selectedProfession ? nullptr : Keys::FORM_ERROR_JOB_NOT_VALID;
        case RegistrationStep::Confirmation:
            return userAgreementCheckbox && userAgreementCheckbox->Component() &&
                           userAgreementCheckbox->Component()->IsOn()
                       ? nullptr
                       : Keys::FORM_ERROR_USER_AGREEMENT;
    }
    return nullptr;
}

// A failure has visible and audible effects, the error line and a sound, so call this once per
// attempt. PageError answers the same question without them.
bool RegistrationScreen::ValidateCurrentPage() {
    const char* error = PageError();
    if (!error) {
        return true;
    }
    ShowError(error);
    Mindloft::UI::PlayUISound(SFX::UI::InputError);
    return false;
}

// A year still being typed ("19") or a day the clamps have not seen yet would otherwise go to the
// backend as another date than the one on the form.
bool RegistrationScreen::BirthdayIsADate() const {
    std::optional<int> year = NumberOf(DateInput().InputYear());
    std::optional<int> month = NumberOf(DateInput().InputMonth());
    std::optional<int> day = NumberOf(DateInput().InputDay());
    if (!year || !month || !day) {
        return false;
    }
    const platform::DateTime now = platform::DeviceCalendar::Current().UtcNow();
    // These are the same two bounds that ClampYear clamps to, so a year it has written back
    // passes.
    if (*year < now.AddYears(-MAX_AGE).Year() || *year > now.AddYears(-MIN_AGE).Year()) {
        return false;
    }
    // Gives nothing for a day that the month does not have, such as 30 February.
    return platform::DateTime::FromParts(*year, *month, *day).has_value();
}

void RegistrationScreen::ShowError(const char* key) {
    // The key is kept beside the localized text, so the current error can be told apart whatever
    // the language; HideError clears both.
    _errorKey = key;
    if (_errorLabel) {
        _errorLabel->Enable(LocaleManager::Localize(key));
    }
}

void RegistrationScreen::HideError() {
    _errorKey.clear();
    if (_errorLabel) {
        _errorLabel->Enable(false);
    }
}

// Choice lists

void RegistrationScreen::LoadListOfPage(const std::string& pageName) {
    if (pageName.find("Gender") != std::string::npos) {
        GetGenderList();
    } else if (pageName.find("Education") != std::string::npos) {
        GetEducationList();
    } else if (pageName.find("Profession") != std::string::npos) {
        GetProfessionsList();
    }
}

void RegistrationScreen::OnSelectionChanged(SelectionLayout* layout, SelectableItem* item, bool selected) {
    // A toggle going off neither drops the choice nor moves the form.
    if (!selected || !item) {
        return;
    }
    platform::Ref<SelectableItem> chosen(item);
    if (layout == _layoutGenders.Get()) {
        _selectedGender = chosen;
    } else if (layout == _layoutEducation.Get()) {
        _selectedEducation = chosen;
    } else if (layout == _layoutProfessions.Get()) {
        _selectedProfession = chosen;
    } else {
        return;
    }
    // The choice is stored by now, as it must be: NextScreen asks PageError, which refuses the
    // page while the selection is empty. Choosing an item therefore turns the page without a press
    // on Next.
    ++unlockedPages;
    NextScreen();
}

// `reload` is the loader that failed, and the retry button simply runs it again. Without a dialog
// the failure is only logged and the page stays without choices.
void RegistrationScreen::ShowListError(void (RegistrationScreen::*reload)()) {
    if (!_dialog) {
        platform::Log::Error("RegistrationScreen: a choice list failed and there is no dialog to retry it");
        return;
    }
    platform::Ref<RegistrationScreen> self(this);
    _dialog->WithDefaultError()
        .WithRetryButton([self, reload](Dialog*) {
            if (self) {
                (self.Get()->*reload)();
            }
        })
        .Enable(true);
}

void RegistrationScreen::GetGenderList() {
    // Coming back to the page keeps the items already built, and with them the user's choice.
    // ResetForm empties the list, after which the next visit fetches it again.
    if (HasItems(_gendersList)) {
        return;
    }
    RestService* service = Service();
    if (!service) {
        ShowListError(&RegistrationScreen::GetGenderList);
        return;
    }
    platform::Ref<RegistrationScreen> self(this);
    service->GetGenders([self](const RequestPtr& request, RestService::MaybeList<Data::Gender> genders) {
        if (!self) {
            return;
        }
        if (!Succeeded(request) || !HasItems(genders)) {
            self->ShowListError(&RegistrationScreen::GetGenderList);
            return;
        }
        // Stored only after the checks, so a failed load leaves no list behind and a retry gets
        // past the test at the top.
        self->_gendersList = genders;
        self->BuildGenders();
    });
}

void RegistrationScreen::GetEducationList() {
    if (HasItems(_educationsList)) {
        return;
    }
    RestService* service = Service();
    if (!service) {
        ShowListError(&RegistrationScreen::GetEducationList);
        return;
    }
    platform::Ref<RegistrationScreen> self(this);
    service->GetEducationLevels(
        [self](const RequestPtr& request, RestService::MaybeList<Data::Education> levels) {
            if (!self) {
                return;
            }
            // As with the genders, a successful answer with no entries also leads to the retry
            // dialog.
            if (!Succeeded(request) || !HasItems(levels)) {
                self->ShowListError(&RegistrationScreen::GetEducationList);
                return;
            }
            self->_educationsList = levels;
            self->BuildEducation();
        });
}

// Takes the same course as GetGenderList: skip when loaded, fetch, then store and build, or offer
// a retry.
void RegistrationScreen::GetProfessionsList() {
    if (HasItems(_professionsList)) {
        return;
    }
    RestService* service = Service();
    if (!service) {
        ShowListError(&RegistrationScreen::GetProfessionsList);
        return;
    }
    platform::Ref<RegistrationScreen> self(this);
    service->GetProfessions(
        [self](const RequestPtr& request, RestService::MaybeList<Data::Profession> professions) {
            if (!self) {
                return;
            }
            if (!Succeeded(request) || !HasItems(professions)) {
                self->ShowListError(&RegistrationScreen::GetProfessionsList);
                return;
            }
            self->_professionsList = professions;
            self->BuildProfessions();
        });
}

// The list is dereferenced without a test, so call this only once _gendersList has been filled.
// The same holds for the two builders below and their lists.
void RegistrationScreen::BuildGenders() {
    if (!_layoutGenders) {
        return;
    }
    // Without this a second build would add its items to those of the first.
    _layoutGenders->Clear();
    for (const Data::Gender& gender : *_gendersList) {
        SelectableItem* item = _layoutGenders->GetInstance();
        if (!item) {
            return;
        }
        item->SetId(gender.id);
        item->SetLabel(gender.name);
        item->entity()->SetName(gender.name + " Toggle");
        const platform::ui::SpritePtr icons[] = {genderMaleIcon, genderFemaleIcon, genderOtherIcon};
        // Ids 1 to 3 pick the icon one place lower in the array, so id 2 takes icons[1]. Another
        // id, or an icon not set in the scene, leaves the item as it came from the layout.
        if (gender.id >= 1 && gender.id <= 3 && icons[gender.id - 1]) {
            item->SetIcon(icons[gender.id - 1]);
        }
    }
}

void RegistrationScreen::BuildEducation() {
    if (!_layoutEducation) {
        return;
    }
    _layoutEducation->Clear();
    for (const Data::Education& level : *_educationsList) {
        if (SelectableItem* item = _layoutEducation->GetInstance()) {
            // This id is what SubmitRegistration later sends for the chosen item; the label is
            // only for display.
            item->SetId(level.id);
            item->SetLabel(level.name);
        }
    }
}

void RegistrationScreen::BuildProfessions() {
    if (!_layoutProfessions) {
        return;
    }
    _layoutProfessions->Clear();
    for (const Data::Profession& profession : *_professionsList) {
        if (SelectableItem* item = _layoutProfessions->GetInstance()) {
            item->SetId(profession.id);
            item->SetLabel(profession.name);
        }
    }
    // The number of rows follows from the length of the list, so this belongs after every rebuild.
    _layoutProfessions->FitGridRows(static_cast<int>(_professionsList->size()));
}

// Birthday

void RegistrationScreen::UI_InputField_Day_OnValueChanged(const std::string& text) {
    // A single digit may be the start of a longer number, as "3" is of "31", so clamping waits for
    // the second one. If none follows, the end of editing settles it and "3" becomes "03".
    if (text.size() >= 2) {
        ClampDay();
    }
}

void RegistrationScreen::UI_InputField_Day_OnEndEdit(const std::string& text) {
    if (!text.empty()) {
        ClampDay();
    }
}

void RegistrationScreen::UI_InputField_Month_OnValueChanged(const std::string& text) {
    // "13" is brought down to "12" and "00" up to "01", while a lone "1" waits because "12" may
    // follow.
    if (text.size() >= 2) {
        ClampMonth();
    }
}

void RegistrationScreen::UI_InputField_Month_OnEndEdit(const std::string& text) {
    if (!text.empty()) {
        ClampMonth();
    }
}

void RegistrationScreen::UI_InputField_Year_OnValueChanged(const std::string& text) {
    // Clamping earlier would replace a "1" or "19" still being typed with the oldest permitted
    // year.
    if (text.size() >= 4) {
        ClampYear();
    }
}

void RegistrationScreen::UI_InputField_Year_OnEndEdit(const std::string& text) {
    // Typing is over here, so a year left short is clamped as well: "19" turns into the oldest
    // permitted year.
    if (!text.empty()) {
        ClampYear();
    }
}

// Gives the most generous answer while parts of the date are missing: 31 without a month, and 29
// for February without a year. A day let through this way is looked at again, as ClampMonth and
// ClampYear both end in ClampDay.
int RegistrationScreen::LastDayOfMonth() const {
    std::optional<int> month = NumberOf(DateInput().InputMonth());
    if (!month) {
        return kLongestMonth;
    }
    const int clampedMonth = std::clamp(*month, 1, kMonthsInYear);
    std::optional<int> year = NumberOf(DateInput().InputYear());
    if (!year) {
        return clampedMonth == kFebruary ? kLeapFebruary
                                         : platform::DateTime::DaysInMonth(kAnyCommonYear, clampedMonth);
    }
    // The year field can hold an unfinished value such as "0"; the bounds keep the argument within
    // the years a calendar date can have.
    return platform::DateTime::DaysInMonth(std::clamp(*year, 1, 9999), clampedMonth);
}

void RegistrationScreen::ClampDay() {
    InteractiveTextField* field = DateInput().InputDay();
    std::optional<int> day = NumberOf(field);
    // An empty day stays empty, so filling in the month or the year first does not invent one.
    if (!day) {
        return;
    }
    WriteBack(field, TwoDigits(std::clamp(*day, 1, LastDayOfMonth())));
}

void RegistrationScreen::ClampMonth() {
    InteractiveTextField* field = DateInput().InputMonth();
    if (std::optional<int> month = NumberOf(field)) {
        WriteBack(field, TwoDigits(std::clamp(*month, 1, kMonthsInYear)));
    }
    // A change of month can shorten the range: day 31 becomes 30 once the month is "04".
    ClampDay();
}

void RegistrationScreen::ClampYear() {
    InteractiveTextField* field = DateInput().InputYear();
    if (std::optional<int> year = NumberOf(field)) {
        const platform::DateTime now = platform::DeviceCalendar::Current().UtcNow();
        // The greatest age gives the lowest year. If MAX_AGE were 100 and the current year 2025,
        // `oldest` would be 1925.
        const int oldest = now.AddYears(-MAX_AGE).Year();
        const int youngest = now.AddYears(-MIN_AGE).Year();
        WriteBack(field, std::to_string(std::clamp(*year, oldest, youngest)));
    }
    // The year decides about 29 February: with 2023 the day is written back as 28, with 2024 it
    // stays.
    ClampDay();
}

std::string RegistrationScreen::BirthdayText() const {
    const std::string year = TextOf(DateInput().InputYear());
    const std::string month = TextOf(DateInput().InputMonth());
    const std::string day = TextOf(DateInput().InputDay());
    // Year first, with single digits padded: 2000, 5 and 7 give "2000-05-07".
    return year + "-" + (month.size() < 2 ? "0" : "") + month + "-" + (day.size() < 2 ? "0" : "") + day;
}

// Submitting

void RegistrationScreen::SubmitRegistration() {
    // Covers only the page in view. The earlier pages were checked by NextScreen on the way here,
    // and their values are gathered and tested once more below, because Register needs all of
    // them.
    if (!ValidateCurrentPage()) {
        return;
    }
    std::optional<int> year = NumberOf(DateInput().InputYear());
    std::optional<int> month = NumberOf(DateInput().InputMonth());
    std::optional<int> day = NumberOf(DateInput().InputDay());
    std::optional<platform::DateTime> birthday =
        year && month && day ? platform::DateTime::FromParts(*year, *month, *day) : std::nullopt;
    RestService* service = Service();
    if (!birthday || !_selectedGender || !_selectedEducation || !_selectedProfession || !service) {
        platform::Log::Error("RegistrationScreen: the form is not complete; nothing is sent");
        ShowError(Keys::ERROR_DEFAULT);
        return;
    }
    HideError();
    if (loadingScreen) {
        // The screen is passed as the owner, and OnRegistered has to release the loading screen
        // with the same one.
        loadingScreen->Enable(LocaleManager::Localize(Keys::LOADING_REGISTRATION), this);
    }
    if (KeyboardManager* keyboard = Keyboard()) {
        keyboard->CloseKeyboard();
    }
    platform::Ref<RegistrationScreen> self(this);
    service->Register(TextOf(_inputNameFirst.Get()), TextOf(_inputNameLast.Get()), TextOf(_inputEmail.Get()),
                      TextOf(_inputPassword.Get()), *birthday, _selectedGender->Id(),
                      _selectedEducation->Id(), _selectedProfession->Id(), subscribeNewsletter,
                      [self](const RequestPtr& request, RestService::Maybe<Data::User> user) {
                          if (self) {
                              // Success needs both a good response and a user record in it; one
                              // without the other counts as a failure.
                              self->OnRegistered(request, Succeeded(request) && user.has_value());
                          }
                      });
}

void RegistrationScreen::OnRegistered(const RequestPtr& request, bool registered) {
    // Released before the outcome is looked at, so every path below leaves the loading screen
    // behind.
    if (loadingScreen) {
        loadingScreen->Disable(this);
    }
    if (registered) {
        // Stored before the handler runs, so whatever follows the registration can already read
        // the name. A failed attempt leaves the stored one as it was.
        platform::SettingsStore::Current().SetString(UserSessionManager::kUsernameKey,
                                                     TextOf(_inputEmail.Get()));
        if (UserRegistered) {
            UserRegistered(this);
        }
        return;
    }
    // Without a response the code is NotDefined, which ends in the default error below.
    const ResponseCodeType code =
        request && request->Response ? request->Response->Code() : ResponseCodeType::NotDefined;
    // This refusal is no mistake in the form, so it ends the session and puts nothing on the error
    // line.
    if (code == ResponseCodeType::ClientError_Unauthorized) {
        if (IUserSession* session = TrainingSeams::UserSession.Get()) {
            session->EndSession();
        } else {
            platform::Log::Error(
                "RegistrationScreen: the backend refused the client and there is no user session to end");
        }
        return;
    }
    ShowError(code == ResponseCodeType::ClientError_Conflict ? Keys::FORM_ERROR_EMAIL_EXISTS
                                                             : Keys::ERROR_DEFAULT);
}

// Agreement and newsletter

void RegistrationScreen::CheckAgreement() {
    const bool agreed = userAgreementCheckbox && userAgreementCheckbox->Component() &&
                        userAgreementCheckbox->Component()->IsOn();
    if (joinButton) {
        // Join can be pressed only while the box is on. PageError tests the box again on
        // submitting, so the rule does not rest on the button alone.
        joinButton->SetInteractable(agreed);
    }
}

void RegistrationScreen::CheckNewsletter() {
    // The box is copied into the flag that SubmitRegistration sends, so this has to run after each
    // change of the box. A missing box means no subscription.
    subscribeNewsletter =
        newsletterCheckbox && newsletterCheckbox->Component() && newsletterCheckbox->Component()->IsOn();
}

void RegistrationScreen::ShowUserAgreement() {
    if (userAgreementPanel) {
        userAgreementPanel->SetActive(true);
    }
}

void RegistrationScreen::CloseUserAgreement() {
    if (userAgreementPanel) {
        userAgreementPanel->SetActive(false);
    }
}

void RegistrationScreen::ShowPrivacyPolicy() {
    if (privacyPolicyPanel) {
        privacyPolicyPanel->SetActive(true);
    }
}

void RegistrationScreen::ClosePrivacyPolicy() {
    if (privacyPolicyPanel) {
        privacyPolicyPanel->SetActive(false);
    }
}

// Reset

void RegistrationScreen::ResetForm() {
    for (InteractiveTextField* field : entity()->GetComponentsInChildren<InteractiveTextField>(false)) {
        field->SetText({});
    }
    for (SelectionLayout* layout : {_layoutGenders.Get(), _layoutEducation.Get(), _layoutProfessions.Get()}) {
        if (layout) {
            layout->Clear();
        }
    }
    _selectedGender = {};
    _selectedEducation = {};
    _selectedProfession = {};
    // The items were removed by Clear above. A list kept here would make its loader return early
    // and leave the page empty.
    _gendersList.reset();
    _educationsList.reset();
    _professionsList.reset();
    for (SelectableItem* checkbox : {userAgreementCheckbox.Get(), newsletterCheckbox.Get()}) {
        if (checkbox) {
            checkbox->Toggle(false);
        }
    }
    subscribeNewsletter = false;
    SetShown(backHomeButton, true);
    SetShown(previousPageButton, false);
    GoToPage(0);
    // GoToPage shifts the target relative to its old value and leaves the row to Update. Setting
    // both outright makes the form jump to its first page instead of sliding back through the
    // others.
    targetScrollPos = initialFormPos;
    if (pagesParent) {
        glm::vec3 position = pagesParent->LocalPosition();
        position.x = initialFormPos;
        pagesParent->SetLocalPosition(position);
    }
    HideError();
    currentRegistrationScreen = 0;
    unlockedPages = 0;
    UpdateCounter();
}

}  // namespace tessel
