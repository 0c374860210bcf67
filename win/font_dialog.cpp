#include "win/font_dialog.h"

#include <string>

#include "win/canvas.h"
#include "win/printer.h"

namespace {

DWORD DeviceFlags(TFontDialogDevice device, bool hasPrinter) {
  if (!hasPrinter || device == fdScreen) return CF_SCREENFONTS;
  return device == fdPrinter ? CF_PRINTERFONTS : CF_BOTH;
}

int CALLBACK NoteFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(HDC dc, const char* face) {
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExA(dc, &wanted, &NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// A face the system lacks gives way to the face it is drawn with, so the dialog opens on the font the
// user sees rather than on whichever name heads its list.
void StartOnAnInstalledFace(LOGFONTA& lf) {
  if (lf.lfFaceName[0] == '\0') return;
  const HDC screen = GetDC(nullptr);
  if (!FaceInstalled(screen, lf.lfFaceName)) {
    const HFONT font = CreateFontIndirectA(&lf);
    const HGDIOBJ old = SelectObject(screen, font);
    char drawnWith[LF_FACESIZE] = {};
    if (GetTextFaceA(screen, LF_FACESIZE, drawnWith) > 0) lstrcpynA(lf.lfFaceName, drawnWith, LF_FACESIZE);
    SelectObject(screen, old);
    DeleteObject(font);
  }
  ReleaseDC(nullptr, screen);
}

}  // namespace

bool TFontDialog::RunSystemDialog() {
  LOGFONTA lf = LogFontOf(Font);
  StartOnAnInstalledFace(lf);
  const std::string openedOn = lf.lfFaceName;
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
  // The face stood in for one the system lacks: left as it was, the font keeps its own name.
  if (openedOn != lf.lfFaceName) Font.SetName(lf.lfFaceName);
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
