#pragma once

#include <string>
#include <vector>

// The wordings of the main window's command captions in the interface languages, in the order of the
// dispatcher's languages (English first).

// The wordings of a caption, its key text after a tab kept after each; none for a caption without
// them. In a pop-up menu "&Insert" is the paste of the clipboard's text.
std::vector<std::string> CaptionWordings(const std::string& caption, bool inPopup);

// The wordings of a command's name as a tool tip or a hint shows it: its caption without the access
// key ("Find Next" for "Find &Next"); none for a name that is no command's.
std::vector<std::string> CommandNameWordings(const std::string& name);
