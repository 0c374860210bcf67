#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/component.h"
#include "base/strings.h"
#include "common/control_parser.h"
#include "reference/thesaurus_entry.h"

class TThesaurus3Base;

// The thesaurus dialog as the thesaurus component drives it: a modal form that the component
// creates (or is handed) for one look-up, shows, closes with OK or Cancel and releases. The Windows
// dialog's form implements it beside its own class.
class TThesaurusDialogForm {
 public:
  virtual ~TThesaurusDialogForm() = default;

  // The form as a component: its dialog controller is among the components it owns.
  virtual TComponent& FormComponent() = 0;
  virtual void SetHelp(const std::string& HelpFile, std::int32_t HelpContext) = 0;
  // The handler the form calls when it is first on screen. The component puts its own in for the
  // time of a look-up and then gives the form its own back.
  virtual std::function<void(TObject* Sender)>& ShowHandler() = 0;
  virtual void CenterOnOwner() = 0;
  // Beside the screen rectangle of the word: left-aligned with it, below it, or above it when there
  // is no room below, and kept on the monitor.
  virtual void PlaceNearRect(const TScreenRect& R) = 0;
  // Runs the form's modal loop until it is closed.
  virtual void ShowModal() = 0;
  virtual void CloseModal(bool Ok) = 0;
  // Frees the form once the messages already sent to it are processed.
  virtual void Release() = 0;
};

// The non-visual controller the dialog's form carries. The component binds the first one the form
// owns when the dialog opens, and tells it about every look-up and every chosen context after its
// own events of the same names.
class TThesaurusDialogBinding {
 public:
  virtual ~TThesaurusDialogBinding() = default;
  virtual void Bind(TThesaurus3Base& Thesaurus) = 0;
  virtual void PromptLookup(const std::string& Word, const TThesaurusContextList& Contexts) = 0;
  virtual void PromptContext(const TStrings& Words) = 0;
};
