#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "training/platform/backend/ReferenceRecords.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/keyboard/InteractiveTextField.h"
#include "training/platform/keyboard/KeyboardManager.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/ErrorLabel.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/SelectionLayout.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/ui/SelectableItem.h"

namespace platform {
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

// A new account on a strip of pages slid sideways one at a time: names, e-mail, password, date of
// birth, gender, education, profession and the user agreement, checked before every step forward.
// The keyboard opens on each page's field; the three choice lists come from the backend when their
// page is reached. A good registration stores the e-mail as "username" and raises UserRegistered.
class RegistrationScreen : public platform::Behaviour {
public:
    using ScreenEvent = std::function<void(RegistrationScreen* screen)>;

    enum class RegistrationStep : int32_t {
        FirstName = 0,
        LastName = 1,
        Email = 2,
        Password = 3,
        Birthday = 4,
        Gender = 5,
        Education = 6,
        Job = 7,
        Confirmation = 8
    };

    static constexpr int MIN_AGE = 10;
    static constexpr int MAX_AGE = 120;

    // Set in the scene.
    platform::Ref<platform::Entity> pagesParent;
    std::vector<platform::Ref<platform::Entity>> pages;
    platform::Ref<platform::ui::Button> nextPageButton;
    platform::Ref<platform::ui::Button> previousPageButton;
    platform::Ref<platform::ui::Button> backHomeButton;
    platform::Ref<platform::ui::Button> joinButton;
    platform::Ref<Onboarding::LoadingScreen> loadingScreen;
    platform::Ref<ErrorLabel> _errorLabel;
    platform::Ref<platform::ui::Text> _labelCounter;
    platform::Ref<Dialog> _dialog;
    platform::Ref<SelectionLayout> _layoutGenders;
    platform::Ref<SelectionLayout> _layoutEducation;
    platform::Ref<SelectionLayout> _layoutProfessions;
    platform::Ref<Mindloft::UI::InteractiveTextField> _inputNameFirst;
    platform::Ref<Mindloft::UI::InteractiveTextField> _inputNameLast;
    platform::Ref<Mindloft::UI::InteractiveTextField> _inputEmail;
    platform::Ref<Mindloft::UI::InteractiveTextField> _inputPassword;
    platform::Ref<Mindloft::UI::InteractiveTextField> _inputPasswordConfirm;
    platform::Ref<platform::Entity> userAgreementPanel;
    platform::Ref<platform::Entity> privacyPolicyPanel;
    platform::Ref<SelectableItem> userAgreementCheckbox;
    platform::Ref<SelectableItem> newsletterCheckbox;
    platform::ui::SpritePtr genderMaleIcon;
    platform::ui::SpritePtr genderFemaleIcon;
    platform::ui::SpritePtr genderOtherIcon;
    float scrollSpeed = 7.0f;

    // Single handlers: setting one replaces the previous one.
    ScreenEvent UserRegistered;
    ScreenEvent Back;

    void Enable(bool enable);
    // Bound to the next, previous, join and back-home buttons.
    void NextScreen();
    void PreviousScreen();
    void SubmitRegistration();
    void UI_ButtonExit_Click();
    void ResetForm();

    // Load a choice list unless it is loaded and not empty.
    void GetGenderList();
    void GetEducationList();
    void GetProfessionsList();

    // The date input's field handlers.
    void UI_InputField_Day_OnValueChanged(const std::string& text);
    void UI_InputField_Day_OnEndEdit(const std::string& text);
    void UI_InputField_Month_OnValueChanged(const std::string& text);
    void UI_InputField_Month_OnEndEdit(const std::string& text);
    void UI_InputField_Year_OnValueChanged(const std::string& text);
    void UI_InputField_Year_OnEndEdit(const std::string& text);

    // Bound to the checkboxes and the agreement and privacy buttons.
    void CheckAgreement();
    void CheckNewsletter();
    void ShowUserAgreement();
    void CloseUserAgreement();
    void ShowPrivacyPolicy();
    void ClosePrivacyPolicy();

    // What the form holds, for its owner and the runner.
    int32_t CurrentPage() const { return currentRegistrationScreen; }
    int32_t UnlockedPages() const { return unlockedPages; }
    int32_t PageCount() const { return _registrationStepsCount; }
    float TargetScrollPos() const { return targetScrollPos; }
    float ScrollStep() const { return scrollStep; }
    bool SubscribesNewsletter() const { return subscribeNewsletter; }
    SelectableItem* SelectedGender() const { return _selectedGender.Get(); }
    SelectableItem* SelectedEducation() const { return _selectedEducation.Get(); }
    SelectableItem* SelectedProfession() const { return _selectedProfession.Get(); }
    // The key of the error line's text; none while the line is hidden.
    const std::string& ErrorKey() const { return _errorKey; }
    // "yyyy-MM-dd" from the date fields as typed.
    std::string BirthdayText() const;

protected:
    void Start() override;
    void Update() override;

private:
    using RequestPtr = Mindloft::REST::RestService::RequestPtr;

    Mindloft::UI::KeyboardManager* Keyboard();
    IDateInput& DateInput() const;
    Mindloft::REST::RestService* Service() const;
    void GoToPage(int32_t index);
    Mindloft::UI::InteractiveTextField* FieldOfPage(int32_t index) const;
    void OnKeyboardSubmit(Mindloft::UI::KeyboardManager* manager);
    // The error key of the current page, or none when it is filled in well.
    const char* PageError() const;
    bool ValidateCurrentPage();
    bool BirthdayIsADate() const;
    void ShowError(const char* key);
    void HideError();
    void UpdateCounter();
    std::string PageName(int32_t index) const;
    void LoadListOfPage(const std::string& pageName);
    void OnSelectionChanged(SelectionLayout* layout, SelectableItem* item, bool selected);
    void ShowListError(void (RegistrationScreen::*reload)());
    void BuildGenders();
    void BuildEducation();
    void BuildProfessions();
    void OnRegistered(const RequestPtr& request, bool registered);

    void ClampDay();
    void ClampMonth();
    void ClampYear();
    int LastDayOfMonth() const;

    float scrollStep = 0.0f;
    float initialFormPos = 0.0f;
    float targetScrollPos = 0.0f;
    int32_t currentRegistrationScreen = 0;
    int32_t unlockedPages = 0;
    int32_t _registrationStepsCount = 0;
    platform::Ref<SelectableItem> _selectedGender;
    platform::Ref<SelectableItem> _selectedEducation;
    platform::Ref<SelectableItem> _selectedProfession;
    bool subscribeNewsletter = false;
    std::optional<std::vector<Mindloft::REST::Data::Gender>> _gendersList;
    std::optional<std::vector<Mindloft::REST::Data::Education>> _educationsList;
    std::optional<std::vector<Mindloft::REST::Data::Profession>> _professionsList;
    platform::Ref<Mindloft::UI::KeyboardManager> _keyboardManager;
    std::string _errorKey;
};

}  // namespace tessel
