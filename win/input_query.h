#pragma once

#include <string>

// Asks the user for one line of text in a modal dialog with `caption`, `prompt` above the field
// and OK and Cancel buttons (their words from MsgDlgTexts). `value` fills the field first and
// takes the text on OK; Cancel, Escape or closing answer false and leave it alone.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
// The same, answering the text on OK and `defaultValue` otherwise.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
