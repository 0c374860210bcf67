#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/editor/win/wp_rich_text.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"

class TWPValueEdit;

// A rich-text component with a document on a shown form, the editor a formatting dialog works on;
// its Change events are counted.
class AttrDialogTest : public ::testing::Test {
 protected:
  AttrDialogTest();
  ~AttrDialogTest() override;

  // Replaces the document (in the notation of tests/support/richtext/document_notation.h) and lays
  // it out; the counted changes start at 0.
  void Load(std::string_view notation);
  // Replaces the document with one read from RTF, as a file opens, with the caret at its start.
  void LoadRtf(const std::string& rtf);
  std::string Dump();

  // Types text over the whole of a value edit, as a user does after clicking into it.
  static void TypeInto(TWPValueEdit& edit, const std::string& text);

  // Runs `open` (which shows a dialog modally) with `script` acting inside the dialog once it waits
  // for input.
  static void WhileOpen(const std::function<void()>& script, const std::function<void()>& open);

  // Opens the dialog in every interface language (with the language's code page and the decimal
  // separator of its locale) and checks the shown form's layout; `form` answers the open form. The
  // dialogs' lists hold fixed choices, each of which must show whole in its field.
  void ExpectGoodLayoutInEveryLanguage(const std::string& name, const std::function<void()>& open,
                                       const std::function<TCustomForm*()>& form,
                                       const std::vector<wintest::TAllowedKeyClash>& clashes = {});

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TWPRichText* Edit;
  int Changes = 0;
};
