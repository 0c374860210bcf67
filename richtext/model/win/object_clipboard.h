#pragma once

#include <memory>

#include "base/win/windows_api.h"

class TWPObject;
class TWPRTFText;

// The clipboard format in-text objects travel in: the object stream (class name, properties, data).
constexpr const char* kObjectClipboardFormatName = "Kesto In-Text Object";

// Puts the object on the clipboard as its object stream; false on any failure.
bool CopyObjectToClipboard(TWPObject& object);
// The object the clipboard holds, made only from an object class and read whole; its owning text is
// the document. Null when the clipboard holds none or its stream is damaged.
std::unique_ptr<TWPObject> PasteObjectFromClipboard(TWPRTFText* document);

// What a picture object gives other programs: a copy of its bitmap (CF_BITMAP) or metafile
// (CF_ENHMETAFILE), which the caller or the clipboard then owns. False, with format and handle 0,
// for objects without a picture.
bool ObjectClipboardData(TWPObject& object, UINT& format, HANDLE& handle);
