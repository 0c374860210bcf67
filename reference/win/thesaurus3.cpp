#include "reference/win/thesaurus3.h"

#include "common/win/win_api_control_parser.h"
#include "reference/win/thes_dialog.h"
#include "win/screen.h"

TThesaurus3::TThesaurus3(TComponent* owner) : TThesaurus3Base(owner) {}

bool TThesaurus3::LookupWinControl(HWND Control) {
  if (Control == nullptr || !IsWindow(Control)) return false;
  TWinAPIControlParser parser;
  parser.AttachTo(Control);
  return LookupParser(&parser);
}

void TThesaurus3::CreateDialog() {
  auto* form = new TThesDialog(this);
  // The component's texts are in the code page of its own language, whatever the program's is.
  form->SetTextCodePage(LanguageCodePage(UILanguage));
  DialogForm = form;
}

std::int32_t TThesaurus3::BeginHourglass() {
  const TCursor saved = Screen.Cursor();
  Screen.SetCursor(crHourGlass);
  return saved;
}

void TThesaurus3::RestoreCursor(std::int32_t Saved) {
  Screen.SetCursor(Saved);
}
