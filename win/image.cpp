#include "win/image.h"

#include "win/canvas.h"

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  Picture_.OnChange = [this] { Invalidate(); };
}

// Only a canvas on a device context can show an icon; any other canvas is left as it is.
void TImage::Paint(TCustomCanvas& canvas) {
  auto* windowsCanvas = dynamic_cast<TCanvas*>(&canvas);
  if (!windowsCanvas || Picture_.Empty()) return;
  DrawIconEx(windowsCanvas->Handle(), 0, 0, Picture_.Handle(), Width(), Height(), 0, nullptr, DI_NORMAL);
}
