#pragma once

#include "richtext/layout/editor_host.h"

// The editor control as the paint and editing layers see it in a window test: a client area of a
// set size, and refresh messages taken without a control to handle them.
struct TWindowHost : TEditorHost {
  TWindowHost(int width, int height) : Width(width), Height(height) {}
  int ClientWidth() const override { return Width; }
  int ClientHeight() const override { return Height; }
  bool PostChangeMessage() override { return true; }
  int Width;
  int Height;
};
