#pragma once

#include <string>

#include "win/windows_api.h"

class TBitmap;

// Writes what the client area of a window shows, its child windows included, to a 24-bit .bmp file
// in the build tree's screenshot folder; answers the file's path, or an empty string when it could
// not be made. (Under a virtual display without a window manager no frame or caption is drawn.)
std::string SaveWindowShot(HWND window, const std::string& name);

// Writes a bitmap to a .bmp file of that folder the same way; answers its path, or an empty string.
std::string SaveBitmapShot(const TBitmap& bitmap, const std::string& name);
