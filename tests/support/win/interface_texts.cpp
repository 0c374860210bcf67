#include "tests/support/win/interface_texts.h"

#include <algorithm>
#include <cctype>

#include "win/button.h"
#include "win/group_box.h"
#include "win/label.h"
#include "win/page_control.h"
#include "win/radio_button.h"
#include "win/speed_button.h"
#include "win/win_control.h"

namespace wintest {
namespace {

bool ShowsInterfaceCaption(const TControl& control) {
  return dynamic_cast<const TButton*>(&control) != nullptr ||
         dynamic_cast<const TCheckBox*>(&control) != nullptr ||
         dynamic_cast<const TRadioButton*>(&control) != nullptr ||
         dynamic_cast<const TGroupBox*>(&control) != nullptr ||
         dynamic_cast<const TCustomLabel*>(&control) != nullptr ||
         dynamic_cast<const TTabSheet*>(&control) != nullptr ||
         dynamic_cast<const TSpeedButton*>(&control) != nullptr;
}

void AddTexts(const TWinControl& parent, std::vector<std::string>& texts) {
  for (int index = 0; index < parent.ControlCount(); ++index) {
    const TControl& control = *parent.Controls(index);
    if (ShowsInterfaceCaption(control) && !control.Caption().empty()) texts.push_back(control.Caption());
    if (!control.Hint.empty()) texts.push_back(control.Hint);
    if (const auto* window = dynamic_cast<const TWinControl*>(&control)) AddTexts(*window, texts);
  }
}

// A text as it reads: without its access key and the blanks around it (a group box's caption has them).
std::string Plain(const std::string& text) {
  const std::string shown = StripHotkey(text);
  const std::size_t first = shown.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return shown.substr(first, shown.find_last_not_of(' ') - first + 1);
}

bool HasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

}  // namespace

std::vector<std::string> InterfaceTextsOf(const TWinControl& window) {
  std::vector<std::string> texts;
  if (!window.Caption().empty()) texts.push_back(window.Caption());
  AddTexts(window, texts);
  return texts;
}

std::vector<std::string> UntranslatedTexts(const std::vector<std::string>& english,
                                           const std::vector<std::string>& translated,
                                           const std::string& language,
                                           const std::vector<TSharedWording>& shared) {
  const auto sharedWording = [&](const std::string& text) {
    return std::any_of(shared.begin(), shared.end(), [&](const TSharedWording& wording) {
      return wording.English == text && std::find(wording.Languages.begin(), wording.Languages.end(),
                                                  language) != wording.Languages.end();
    });
  };
  std::vector<std::string> untranslated;
  for (std::size_t index = 0; index < std::min(english.size(), translated.size()); ++index) {
    const std::string plain = Plain(english[index]);
    if (HasLetter(plain) && Plain(translated[index]) == plain && !sharedWording(plain))
      untranslated.push_back(english[index]);
  }
  return untranslated;
}

}  // namespace wintest
