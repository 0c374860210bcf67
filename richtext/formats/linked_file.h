#pragma once

#include <string>
#include <string_view>

// Where a file a document links to (a picture) is looked for. A name the document holds is outside
// input: a network location or a device (IsNetworkOrDevicePath) is never opened, and a relative name means
// the document's own folder, never the folder the program happens to run in. Empty when the file is not to be
// opened.
std::string ResolveLinkedFile(std::string_view documentFolder, std::string_view fileName);
