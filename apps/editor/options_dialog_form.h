#pragma once

#include <string>
#include <vector>

#include "richtext/model/wp_types.h"

// What the Options dialog's controls hold, in the controls' own terms: lengths in twips, the font
// size in twips (points x 20), the recent-files limit as shown (the stored limit plus one).
struct TOptionsValues {
  bool StatusBarVisible = true;
  bool MultilineTabs = true;
  // 0 top, 1 bottom, 2 left, 3 right; -1 when nothing is chosen.
  int TabPosition = 0;
  int MruLimit = 10;
  bool LimitMruWidth = true;
  int MaxMruWidth = 200;
  // 0 English, 1 metric, -1 neither chosen.
  int Measurement = 0;
  int TabStop = 720;
  // The chosen entry of the font list; empty when nothing is chosen.
  std::string FontName;
  int FontSize = 200;
  std::string QuoteChars;
  int PageWidth = 12240;
  int PageHeight = 15840;
  bool Landscape = false;
  int MarginLeft = 720;
  int MarginRight = 720;
  int MarginTop = 720;
  int MarginBottom = 720;
};

// Which of the filter buttons apply to the list as it is.
struct TFilterButtons {
  bool Remove = false;
  bool Edit = false;
  bool Up = false;
  bool Down = false;
};

// The Options dialog as its controller drives it. The Windows form implements it; tests script it.
class TOptionsDialogForm {
 public:
  virtual ~TOptionsDialogForm() = default;

  virtual void SetValues(const TOptionsValues& values) = 0;
  virtual TOptionsValues Values() const = 0;
  // The names the font list offers.
  virtual std::vector<std::string> FontNames() const = 0;

  // The unit the seven length fields show.
  virtual void SetLengthUnit(TWPEditUnit unit) = 0;
  // The paper-size list's entry (an index of the page table) and the page's width and height, which
  // the user may type only for custom paper.
  virtual int PaperSize() const = 0;
  virtual void SetPaperSize(int index) = 0;
  virtual void SetPageSize(int width, int height) = 0;
  virtual void EnablePageSize(bool enabled) = 0;

  virtual void SetFilterEntries(const std::vector<std::string>& entries, int selected) = 0;
  virtual int SelectedFilter() const = 0;
  virtual void EnableFilterButtons(const TFilterButtons& buttons) = 0;

  virtual void SetAssociations(const std::vector<std::string>& extensions) = 0;
  // The selected extension; empty when none is selected.
  virtual std::string SelectedAssociation() const = 0;
  virtual void EnableUnassociate(bool enabled) = 0;

  // A modal input box with the text prefilled; false when the user cancelled.
  virtual bool AskText(const std::string& caption, const std::string& prompt, std::string& text) = 0;
  // A refusal of what the user entered; "%s" in the text stands for `entered`.
  virtual void ShowRefusal(const std::string& text, const std::string& entered) = 0;

  // True when the user chose OK.
  virtual bool ShowModalDialog() = 0;
  // Frees the form once the messages already sent to it are handled.
  virtual void Release() = 0;
};
