#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/object.h"

// Event signatures of the rich-text engine and the editor control. Sender is always the object that
// fires (for document events, the owning editor control); "var" arguments are references.

class TCanvas;
class TGraphic;
class TMemoryStream;
class TWPObjectBase;
class TWPCustomRtfEditClass;
struct TWPOPicture;

// Codes whose values the components that raise them fix (status items, undo kinds, tool-bar selections,
// word-check answers); they travel as small integers.
using TWPStatusItemCont = std::uint8_t;
using TWPUndoKind = std::uint8_t;
using TWpSelNr = std::uint8_t;
using TLexivetResult = std::uint8_t;
using TLexivetHyphen = std::array<std::uint8_t, 8>;

using TWPChangeBoxEvent = std::function<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Change)>;
using TWPOnGetPageGapText = std::function<std::string(TObject* Sender, int PageNumber)>;
using TWPCursorLeavesBoxEvent = std::function<void(TObject* Sender, bool up, TObject*& NextBox, char ch)>;
using TWPFlowTextOutOfBox = std::function<void(TObject* Sender, TMemoryStream& Stream)>;
using TWPFlowTextIntoBox = std::function<void(TObject* Sender, TObject*& Source)>;
using TWPPrintEvent = std::function<void(TObject* Sender, TCanvas* prCanvas, int x, int y, int w, int h,
                                         int PageNumber, int LineNumber)>;
using THyperLinkEvent =
    std::function<void(TObject* Sender, const std::string& text, const std::string& stamp, int LineNumber)>;
using TWPGetFieldTextEvent = std::function<std::string(TObject* Sender, TObject* Field, bool& done)>;
using TWPGetFieldBoundsEvent =
    std::function<void(TObject* Sender, TObject* Field, int& width, int& height, int& base)>;
using TMeasurePageEvent =
    std::function<void(TObject* Sender, int PageNr, int& PageH, int& MargT, int& MargB)>;
using TTextObjectCheckPropertiesEvent = std::function<void(TObject* Sender, bool& CallAgain)>;
using TWPSetGaugeValueEvent = std::function<void(TObject* Sender, int Value)>;
using TWPSetStatusStringEvent = std::function<void(TObject* Sender, TWPStatusItemCont typ,
                                                   const std::string& Text, const std::string& Value)>;
using THTMLBitmapRequestEvent =
    std::function<void(TObject* Sender, const std::string& SRC, TGraphic*& Bitmap)>;
// Names (and may write) the file of a picture a page shows: `path` is the page's folder, `filename`
// the name the IMG element takes (left empty, the picture is not shown), `Picture` the picture the
// object holds, empty when it has none.
using THTMLCreateImageEvent =
    std::function<void(TObject* Sender, TWPObjectBase* WPObject, const std::string& path,
                       std::string& filename, const TWPOPicture& Picture)>;
using TProtectedChangeEvent =
    std::function<void(TObject* Sender, const std::string& text, std::uint16_t Tag)>;
using TLexivetWordEvent =
    std::function<void(TObject* Sender, const std::string& word, TLexivetResult& res, TLexivetHyphen& hypen)>;
using TEditStateEvent = std::function<void(TObject* Sender, bool selection_marked, bool clipboard_not_empty)>;
using TWPSelectEvent = std::function<void(TObject* Sender, TWpSelNr& Typ, const std::string& str, int num)>;
using TWPIconSelectEvent = std::function<void(TObject* Sender, TWpSelNr& Typ, const std::string& str,
                                              int group, int num, int index)>;
using TNotifyRTFEditChangedEvent = std::function<void(TObject* Sender, TWPCustomRtfEditClass* NewRTFEdit)>;
using TWPNotifyUndoChange = std::function<void(TObject* Sender, TWPUndoKind kind)>;
using TWPTextObjectDestroyEvent = std::function<void(TObject* Sender, TWPObjectBase* wpobject)>;
