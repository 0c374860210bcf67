#pragma once

#include <string>
#include <vector>

class TWinControl;

// The texts a window shows a user in the interface language, and a check that a language other than
// English has its own wording for each of them.
namespace wintest {

// The texts of a form or control, read in one order: its caption, the captions of the buttons, check
// boxes, radio buttons, group boxes, labels and tab sheets inside it, and every control's hint. Edit
// fields, lists and panels hold data, not interface texts, and are left out.
std::vector<std::string> InterfaceTextsOf(const TWinControl& window);

// A wording a language shares with English on purpose: the text reads the same in it.
struct TSharedWording {
  std::string English;
  std::vector<std::string> Languages;
  std::string Why;
};

// The English texts that read the same (access keys and surrounding blanks aside) in `translated`, the same
// texts read in `language`: a text without a letter, and the wordings the language shares, apart.
std::vector<std::string> UntranslatedTexts(const std::vector<std::string>& english,
                                           const std::vector<std::string>& translated,
                                           const std::string& language,
                                           const std::vector<TSharedWording>& shared);

}  // namespace wintest
