#pragma once

#include <string_view>

#include "richtext/editor/char_table.h"
#include "richtext/editor/key_table.h"

class TEditorInputHost;
class TTextAccess;
class TWPRTFTextInput;

// Carries key and character commands out on the document, asking the control (the host) before
// every edit it makes itself and telling it afterwards. The control's KeyDown and KeyPress
// handlers are, after their own checks (focus, visibility, a key of 0):
//
//   RunKeyCommand(KeyCommand(key, shift, KeyContextOf(doc, CtrlTabPressed != nullptr)), text, host)
//   RunCharCommand(CharCommand(ch, shift, CharContextOf(doc)), text, host)
//
// (`text` being the control's TTextAccess over the document, whose positions hear of the edits made
// here)
//
// and both answer whether the key or character is consumed (becomes 0).

TKeyContext KeyContextOf(const TWPRTFTextInput& doc, bool hasCtrlTabHandler);
TCharContext CharContextOf(const TWPRTFTextInput& doc);

bool RunKeyCommand(const TKeyCommand& command, TTextAccess& text, TEditorInputHost& host);
bool RunCharCommand(const TCharCommand& command, TTextAccess& text, TEditorInputHost& host);

// Types the two bytes of a double-byte character (one typed as Unicode, placed in a double-byte font)
// as one edit, where the character command of its first byte would type it.
void RunTypedPair(std::string_view pair, TTextAccess& text, TEditorInputHost& host);
