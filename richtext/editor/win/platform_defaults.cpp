// The editor's printing reaches the class library's printer in every program that links this
// library (its build asks the linker for the anchor below). The default wrapper lives until the
// program ends; a wrapper put in its place for a while does not replace it.
#include "richtext/editor/win/system_printer_wrapper.h"

extern "C" {
extern const int kesto_richtext_editor_win_defaults;
const int kesto_richtext_editor_win_defaults = 0;
}

namespace {

TWPSystemPrinterWrapper DefaultWrapper;
const TPlatformSeam<TWPPrinterWrapperSeam>::TPlatformDefault Wrapper(&DefaultWrapper);

}  // namespace
