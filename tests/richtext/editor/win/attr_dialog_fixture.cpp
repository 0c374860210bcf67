#include "tests/richtext/editor/win/attr_dialog_fixture.h"

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/component_strings.h"
#include "richtext/model/wp_defs.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/interface_languages.h"
#include "win/interface_text.h"

namespace {

// Languages whose locales write a decimal point; the others write a comma.
bool UsesDecimalPoint(std::size_t language) {
  const std::string_view name = wintest::kInterfaceLanguageNames[language];
  return name == "English";
}

}  // namespace

AttrDialogTest::AttrDialogTest() : Edit(new TWPRichText(&Form)) {
  RegisterFormatClasses();
  Form.SetBounds(40, 40, 560, 300);
  Edit->SetParent(&Form);
  Edit->SetBounds(0, 0, 540, 260);
  Edit->Document().DefaultFont().SetName(TEditorForm::kFont);
  Edit->OnChange = [this](TObject*) { ++Changes; };
  Form.Show();
  wintest::Pump();
}

AttrDialogTest::~AttrDialogTest() {
  DialogEditUnit = euInch;
}

void AttrDialogTest::Load(std::string_view notation) {
  LoadNotation(*Edit, notation);
  Edit->SetFocus();
  wintest::Pump();
  Changes = 0;
}

void AttrDialogTest::LoadRtf(const std::string& rtf) {
  Edit->SetAsString(rtf);
  Edit->Document().SetCursorPosition(0);
  Edit->SetFocus();
  wintest::Pump();
  Changes = 0;
}

std::string AttrDialogTest::Dump() {
  return DumpDocument(Edit->Document());
}

void AttrDialogTest::TypeInto(TWPValueEdit& edit, const std::string& text) {
  edit.SetFocus();
  edit.SelectAll();
  wintest::TypeText(text);
}

void AttrDialogTest::WhileOpen(const std::function<void()>& script, const std::function<void()>& open) {
  wintest::WhenIdle(script);
  open();
}

void AttrDialogTest::ExpectGoodLayoutInEveryLanguage(const std::string& name,
                                                     const std::function<void()>& open,
                                                     const std::function<TCustomForm*()>& form,
                                                     const std::vector<wintest::TAllowedKeyClash>& clashes) {
  const char savedSeparator = DecimalChar;
  for (std::size_t language = 0; language < wintest::kInterfaceLanguageCount; ++language) {
    SetInterfaceCodePage(wintest::InterfaceCodePageOf(language));
    StringOffset = ComponentStringOffset(static_cast<TSpellLanguageType>(language));
    DecimalChar = UsesDecimalPoint(language) ? '.' : ',';
    DialogEditUnit = UsesDecimalPoint(language) ? euInch : euCm;
    WhileOpen(
        [&] {
          TCustomForm* shown = form();
          ASSERT_NE(shown, nullptr);
          wintest::ExpectGoodLayout(*shown,
                                    {name, wintest::kInterfaceLanguageNames[language], clashes, true});
          shown->SetModalResult(mrCancel);
        },
        open);
  }
  DecimalChar = savedSeparator;
  StringOffset = 0;
  SetInterfaceCodePage(1252);
}
