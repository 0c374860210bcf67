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

  // ---- Printing ----
  // Handed to the print parameters for every job and page painting.
  TWPPrintEvent PrintHeader;
  TWPPrintEvent PrintFooter;
  // Every page, from page 1.
  TWPPrintOutcome Print();
  // One job of pages First..Last (1-based, 0 counts as 1), by page painting for an rm1440 document
  // and by formatting for the printer otherwise. The window is made first when it can be; it does
  // not paint while the document is laid out for the printer, and shows the text again after.
  TWPPrintOutcome PrintPages(int First, int Last);
  // Paints page PageIndex (from 0) into Rect of the canvas (see the print parameters'
  // PaintPageOnCanvas); the canvas keeps the mapping mode it had. True when text follows.
  bool PrintPageOnCanvas(TCanvas& Canvas, const TRect& Rect, int Zoom, TPrintPageMode Mode, int PageIndex);

  virtual void SetWordWrap(bool value) = 0;
  // The background picture changed: the window shows the new one.
  virtual void BackgroundChanged() = 0;

 private:
  // The print parameters take the events, the document and the control's name as the job's.
  void PrepareEngine();

  // Declared in the order of creation; freed picture first, then print parameters, then document.
  TEditorDocument Document_;
  std::unique_ptr<TWPPrinterEngine> PrintParameter_;
  TPicture Background_;
};
