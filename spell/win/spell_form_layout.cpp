#include "spell/win/spell_form_layout.h"

void FitColumnToItems(TListColumn& Column, int Least) {
  Column.SetWidth(LVSCW_AUTOSIZE);
  if (Column.Width() < Least) Column.SetWidth(Least);
}

void SetUpSpellForm(TCustomForm& Form, const char* Name, int ClientWidth, int ClientHeight) {
  Form.SetName(Name);
  Form.SetCaption(Name);
  Form.SetBorderStyle(bsDialog);
  Form.SetBorderIcons(biSystemMenu);
  Form.SetClientSize(ClientWidth, ClientHeight);
}
