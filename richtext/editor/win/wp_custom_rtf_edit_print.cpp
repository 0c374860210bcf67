#include "richtext/editor/win/wp_custom_rtf_edit_print.h"

TWPCustomRtfEditPrint::TWPCustomRtfEditPrint(TComponent* owner)
    : TWPCustomRtfEditClass(owner),
      Document_(NewEditorDocument()),
      PrintParameter_(std::make_unique<TWPPrinterEngine>()) {
  TWPPrinterEngine& engine = *PrintParameter_;
  engine.PrintHeaderFooterOnLastPage = wprHeader | wprFooter;
  engine.Owner = this;
  engine.NumberOfCopies = 1;
  engine.RespectPhysicalMargins = true;
  engine.Document = Document_.get();
}

TWPCustomRtfEditPrint::~TWPCustomRtfEditPrint() = default;

void TWPCustomRtfEditPrint::ChangeSelectionAttr(const TAttr& attr, std::uint8_t options) {
  ::ChangeSelectionAttr(*Document_, attr, options);
}
