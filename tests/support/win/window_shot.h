#pragma once

#include <string>

#include "base/win/windows_api.h"

class TBitmap;

// Writes what the client area of a window shows, its child windows included, to a 24-bit .bmp file
// in the build tree's screenshot folder; answers the file's path, or an empty string when it could
// not be made. With the frame, the whole window as the system draws it, caption and all.
std::string SaveWindowShot(HWND window, const std::string& name, bool withFrame = false);

// Writes a bitmap to a .bmp file of that folder the same way; answers its path, or an empty string.
std::string SaveBitmapShot(const TBitmap& bitmap, const std::string& name);
