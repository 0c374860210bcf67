#include "apps/spelllib/check_edit_handle.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "apps/spelllib/check_text.h"
#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/handle_control_parser.h"
#include "apps/spelllib/library_dictionaries.h"
#include "apps/spelllib/library_ini.h"
#include "apps/spelllib/line_breaks.h"
#include "apps/spelllib/lx_remote_text.h"
#include "apps/spelllib/viewer_check.h"
#include "base/scoped_value.h"
#include "spell/win/dictionary_code_page.h"

namespace {

bool NothingSelected(HWND handle) {
  return GetEditSelLength(handle) <= 0;
}

}  // namespace

// The text is checked in the code page of the dictionary it is checked with, which the ini file the
// check applies may change; a text that code page cannot hold without loss is left as it is.
std::int32_t CheckEditHandle(std::string_view options, HWND handle, bool checkSelectedOnly) {
  if (checkSelectedOnly && NothingSelected(handle)) return CheckCancelledOrEmpty;
  const bool whole = !checkSelectedOnly;
  TViewerCheck check(options);
  const int codePage = DictionaryCodePage(*DataSpell().WPVerbaSpell);
  const std::optional<std::string> original = GetEditText(handle, whole, codePage);
  if (!original) return CheckFailed;
  check.LoadPlainText(*original);
  if (check.Check()) return CheckCancelledOrEmpty;
  const std::string checked = check.PlainText();
  if (checked != FixLineBreaks(*original) && !ReplaceEditText(handle, checked, whole, codePage))
    return CheckFailed;
  return CheckedToTheEnd;
}

// A control that closes or stops answering ends the walk before the end of its text: the check then
// failed, and says nothing of having completed.
std::int32_t CheckEditHandleDirect(HWND handle, bool checkSelectedOnly, bool silent, UINT answerLimitMs) {
  if (checkSelectedOnly && NothingSelected(handle)) return CheckCancelledOrEmpty;
  auto parser = std::make_unique<THandleControlParser>();
  parser->SetTimeout(answerLimitMs);
  parser->AttachTo(handle);
  if (!parser->Attached()) return CheckFailed;
  TDataSpell& data = DataSpell();
  data.RestoreOwnSettings();
  LoadIniOptions(data);
  TWPKitVerbaSpell& spell = *data.WPVerbaSpell;
  RequireMainDictionary(spell);
  parser->TextCodePage = DictionaryCodePage(spell);
  const TScopedValue endMessage(spell.EndMessage, silent ? TSpellEndMessage::emNever : spell.EndMessage);
  bool lost = false;
  parser->OnWindowLost = [&] {
    lost = true;
    spell.EndMessage = TSpellEndMessage::emNever;
  };
  // The check takes the parser over and frees it when it ends.
  spell.CheckNewParser(std::move(parser),
                       checkSelectedOnly ? TWPKitVerbaSpell::cmSelection : TWPKitVerbaSpell::cmWholeText);
  const bool cancelled = spell.CheckCancelled;
  LetCheckDialogGo();
  if (lost) return CheckFailed;
  return cancelled ? CheckCancelledOrEmpty : CheckedToTheEnd;
}
