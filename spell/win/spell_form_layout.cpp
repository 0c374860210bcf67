#include "spell/win/spell_form_layout.h"

void SetUpSpellForm(TCustomForm& Form, const char* Name, int ClientWidth, int ClientHeight) {
  Form.SetName(Name);
  Form.SetCaption(Name);
  Form.SetBorderStyle(bsDialog);
  Form.SetBorderIcons(biSystemMenu);
  Form.SetClientSize(ClientWidth, ClientHeight);
}
