#pragma once

#include <cstdint>
#include <memory>

#include "richtext/editor/editor_document.h"
#include "richtext/editor/printer_engine.h"
#include "richtext/editor/win/wp_custom_rtf_edit_class.h"
#include "richtext/model/wp_events.h"
#include "win/picture.h"

// The editor control's own document, its background picture and its print parameters, beneath the
// editor window. The document exists for the control's whole life and the print parameters are
// attached to it from the start, so the document's print rules read and write through them before
// any property is loaded.
class TWPCustomRtfEditPrint : public TWPCustomRtfEditClass {
 public:
  explicit TWPCustomRtfEditPrint(TComponent* owner);
  ~TWPCustomRtfEditPrint() override;

  TWPRTFTextInput& Document() { return *Document_; }
  TWPPrinterEngine& PrintParameter() { return *PrintParameter_; }
  TPicture& Background() { return Background_; }

  // Applies `attr` to the selection: `options` (SelectionAttrOption bits) choose its parts and
  // how its style bits apply.
  void ChangeSelectionAttr(const TAttr& attr, std::uint8_t options);

  // Hands the editor's header and footer events to the print parameters, which call them with the
  // page's canvas (a printer's or a preview's).
  void HandOverPrintEvents(const TWPPrintEvent& header, const TWPPrintEvent& footer);

  virtual void SetWordWrap(bool value) = 0;
  // The background picture changed: the window shows the new one.
  virtual void BackgroundChanged() = 0;

 private:
  // Declared in the order of creation; freed picture first, then print parameters, then document.
  TEditorDocument Document_;
  std::unique_ptr<TWPPrinterEngine> PrintParameter_;
  TPicture Background_;
};
