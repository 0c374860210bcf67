#include "win/color_dialog.h"

#include "win/canvas.h"

bool TColorDialog::RunSystemDialog() {
  CHOOSECOLORA choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = OwnerWindow();
  choose.rgbResult = ColorToRGB(Color);
  choose.lpCustColors = CustomColors.data();
  choose.Flags = CC_RGBINIT | (FullOpen ? CC_FULLOPEN : 0);
  if (!ChooseColorA(&choose)) return false;
  Color = static_cast<TColor>(choose.rgbResult & 0xFFFFFF);
  return true;
}
