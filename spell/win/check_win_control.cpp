#include "spell/win/check_win_control.h"

#include <memory>

#include "common/win/win_api_control_parser.h"
#include "spell/verba_spell3_base.h"
#include "spell/win/dictionary_code_page.h"

void CheckWinControl(TVerbaSpell3Base& Spell, HWND Control, std::int32_t Mode) {
  auto parser = std::make_unique<TWinAPIControlParser>();
  parser->AttachTo(Control);
  parser->TextCodePage = DictionaryCodePage(Spell);
  Spell.CheckNewParser(std::move(parser), Mode);
}
