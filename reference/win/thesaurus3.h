#pragma once

#include <cstdint>

#include "base/win/windows_api.h"
#include "reference/thesaurus3_base.h"

// Whichever came first, the component's CreateDialog is not the platform's macro here.
#ifdef CreateDialog
#undef CreateDialog
#endif

// The thesaurus component of the Windows programs: it shows its own dialog for each look-up, the
// system's hourglass while a look-up starts, and looks up the word at the caret of edit windows.
class TThesaurus3 : public TThesaurus3Base {
 public:
  explicit TThesaurus3(TComponent* owner = nullptr);

  // Looks up the word at the caret (or selection) of a multi-line edit or rich-edit window and
  // writes the chosen replacement over it. False when there is no word there.
  virtual bool LookupWinControl(HWND Control);

 protected:
  void CreateDialog() override;
  std::int32_t BeginHourglass() override;
  void RestoreCursor(std::int32_t Saved) override;
};
