// The Insert menu's date and time: five forms of the moment the menu opens, inserted at the caret
// as they read when chosen.
#include "apps/editor/add_menu_item.h"
#include "apps/editor/date_time_items.h"
#include "apps/editor/frm_kesto_editor.h"
#include "win/main_menu.h"
#include "win/popup_menu.h"

void TfrmKestoEditor::InsertDateTime(int item) {
  const std::string text = DateTimeItems::Text(item, Now(), SystemLocale());
  if (!text.empty()) InsertText(text);
}

void TfrmKestoEditor::FillDateTimeMenu() {
  if (DateTimeMenu_ == nullptr) return;
  if (DateTimeMenu_->Count() == 0) {
    for (int item = 0; item < DateTimeItems::Count; ++item) {
      TMenuItem* entry = AddItem(DateTimeMenu_, "", [this, item] { InsertDateTime(item); });
      PageItems_.push_back(entry);
    }
  }
  const TDateTime now = Now();
  const TLocaleValues locale = SystemLocale();
  for (int item = 0; item < DateTimeItems::Count; ++item) {
    std::string caption = DateTimeItems::Caption(item, now, locale);
    caption += "\tCtrl+Shift+" + std::to_string(item + 1);
    DateTimeMenu_->Items(item)->Caption = caption;
  }
}

void TfrmKestoEditor::BuildInsertMenu() {
  TMenuItem* insert = AddItem(MainMenu->Items(), "&Insert");
  DateTimeMenu_ = AddItem(insert, "&Date/Time");
  FillDateTimeMenu();
  AddItem(insert, "-");
  PageItems_.push_back(AddItem(insert, "&Insert Character", [this] { InsertCharacter(); }));
}
