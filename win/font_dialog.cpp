#include "win/font_dialog.h"

#include "win/canvas.h"
#include "win/printer.h"

namespace {

DWORD DeviceFlags(TFontDialogDevice device, bool hasPrinter) {
  if (!hasPrinter || device == fdScreen) return CF_SCREENFONTS;
  return device == fdPrinter ? CF_PRINTERFONTS : CF_BOTH;
}

}  // namespace

bool TFontDialog::RunSystemDialog() {
  LOGFONTA lf = LogFontOf(Font);
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = OwnerWindow();
  choose.hDC = PrinterContext != nullptr || Device == fdScreen ? PrinterContext : Printer().Handle();
  choose.lpLogFont = &lf;
  choose.rgbColors = ColorToRGB(Font.Color());
  choose.Flags = CF_INITTOLOGFONTSTRUCT | DeviceFlags(Device, choose.hDC != nullptr);
  if (Options & fdEffects) choose.Flags |= CF_EFFECTS;
  if (Options & fdNoFaceSel) choose.Flags |= CF_NOFACESEL;
  if (Options & fdNoSizeSel) choose.Flags |= CF_NOSIZESEL;
  if (Options & fdLimitSize) {
    choose.Flags |= CF_LIMITSIZE;
    choose.nSizeMin = MinFontSize;
    choose.nSizeMax = MaxFontSize;
  }
  if (!ChooseFontA(&choose)) return false;
  Font.SetName(lf.lfFaceName);
  Font.SetHeight(lf.lfHeight);
  TFontStyles style = 0;
  if (lf.lfWeight >= FW_BOLD) style |= fsBold;
  if (lf.lfItalic) style |= fsItalic;
  if (lf.lfUnderline) style |= fsUnderline;
  if (lf.lfStrikeOut) style |= fsStrikeOut;
  Font.SetStyle(style);
  Font.SetCharset(lf.lfCharSet);
  if (Options & fdEffects) Font.SetColor(static_cast<TColor>(choose.rgbColors & 0xFFFFFF));
  return true;
}
