#pragma once

#include <string>

#include "base/win/windows_api.h"

// What the Wine timing programs share: their window, fonts and text.

// A visible popup window of the benchmarks' window size at the screen's top left, its first paint
// messages handled, to paint into; null without a display.
HWND CreateTimingWindow(const char* className, const char* title);

// The face for font slot n of the benchmark document: fonts-dejavu-core (which setup installs) has
// three faces, dealt out to the slots in turn. The metrics cache keys on the slot, so every slot
// is a font of its own to the document.
std::string TimingFace(int n);

// The corpus file on the host's drive as a Windows path (Wine maps drive Z: to the host's root).
std::string TimingCorpusPath();
