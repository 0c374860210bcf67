#include "richtext/editor/win/wp_bullet_dialog.h"

#include <string>

#include "common/win/caption_fit.h"
#include "richtext/editor/component_text.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_tool_button.h"
#include "win/control_placement.h"

namespace {

constexpr int kBulletCaptionId = 52085;
constexpr int kBulletOkId = 52000;
constexpr int kBulletCancelId = 52001;
constexpr int kBulletChoiceGroup = 1;

constexpr int kBulletButtonWidth = 66;
constexpr int kBulletButtonHeight = 86;
constexpr int kBulletColumns = 3;
constexpr int kBulletGap = 10;
constexpr int kBulletFrameOffset = 2;
constexpr int kBulletFrameWidth = 71;
constexpr int kBulletFrameHeight = 91;
constexpr int kBulletMargin = 8;
constexpr int kBulletPushWidth = 75;
constexpr int kBulletPushHeight = 25;

// The pictures: three lines of text, each after the style's first three markers.
constexpr int kBulletGlyphWidth = 52;
constexpr int kBulletGlyphHeight = 66;
constexpr int kBulletGlyphRows = 3;
constexpr int kBulletRowPitch = 22;
constexpr int kBulletTextStart = 20;
constexpr std::array<std::array<const char*, kBulletGlyphRows>, 6> kBulletMarkers = {
    {{"\x95", "\x95", "\x95"},
     {"1.", "2.", "3."},
     {"A.", "B.", "C."},
     {"a.", "b.", "c."},
     {"I.", "II.", "III."},
     {"i.", "ii.", "iii."}}};
constexpr std::array<const char*, 6> kBulletNames = {"btnBullet", "btnDigit",   "btnLgLetter",
                                                     "btnLetter", "btnLgRoman", "btnRoman"};

void DrawPicture(TBitmap& glyph, const std::array<const char*, kBulletGlyphRows>& markers) {
  glyph.SetSize(kBulletGlyphWidth, kBulletGlyphHeight);
  TCanvas& canvas = glyph.Canvas();
  canvas.Brush.Color = clWhite;
  canvas.FillRect({0, 0, kBulletGlyphWidth, kBulletGlyphHeight});
  canvas.Font.SetColor(clBlack);
  canvas.Pen.Color = clBlack;
  for (int row = 0; row < kBulletGlyphRows; ++row) {
    const int top = 2 + row * kBulletRowPitch;
    canvas.TextOut(0, top, markers[static_cast<std::size_t>(row)]);
    const int line = top + canvas.TextHeight("X") / 2;
    canvas.MoveTo(kBulletTextStart, line);
    canvas.LineTo(kBulletGlyphWidth - 2, line);
  }
  glyph.SetTransparentColor(clWhite);
}

}  // namespace

TWPBulletDialog::TWPBulletDialog(TComponent* owner, TWPCustomRichText& editor)
    : TForm(owner), Editor_(editor) {
  SetName("WPBulletDialog");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  ButtonPanel = PlaceControl<TPanel>(this, this, "ButtonPanel", kBulletMargin, kBulletMargin,
                                     kBulletGap + kBulletColumns * (kBulletButtonWidth + kBulletGap),
                                     kBulletGap + 2 * (kBulletButtonHeight + kBulletGap));
  ButtonPanel->SetBevelOuter(bvLowered);
  shpBorder =
      PlaceControl<TShape>(this, ButtonPanel, "shpBorder", 0, 0, kBulletFrameWidth, kBulletFrameHeight);
  shpBorder->Brush().Color = clActiveCaption;
  shpBorder->SetEnabled(false);
  for (std::size_t i = 0; i < Buttons_.size(); ++i) {
    const int column = static_cast<int>(i) % kBulletColumns;
    const int row = static_cast<int>(i) / kBulletColumns;
    auto* button = PlaceControl<TWPToolButton>(
        this, ButtonPanel, kBulletNames[i], kBulletGap + column * (kBulletButtonWidth + kBulletGap),
        kBulletGap + row * (kBulletButtonHeight + kBulletGap), kBulletButtonWidth, kBulletButtonHeight);
    button->Flat = true;
    button->SetGroupIndex(kBulletChoiceGroup);
    DrawPicture(button->Glyph(), kBulletMarkers[i]);
    button->OnClick = [this](TObject*) { PlaceFrame(); };
    Buttons_[i] = button;
  }
  btnBullet = Buttons_[0];
  btnDigit = Buttons_[1];
  btnLgLetter = Buttons_[2];
  btnLetter = Buttons_[3];
  btnLgRoman = Buttons_[4];
  btnRoman = Buttons_[5];
  btnOk = PlaceControl<TButton>(this, this, "btnOk", 0, 0, kBulletPushWidth, kBulletPushHeight);
  btnCancel = PlaceControl<TButton>(this, this, "btnCancel", 0, 0, kBulletPushWidth, kBulletPushHeight);
  btnOk->SetDefault(true);
  btnOk->OnClick = [this](TObject*) {
    Ctrl_.Apply(Editor_.GetModeControl(), ChosenStyle());
    SetModalResult(mrOk);
  };
  btnCancel->Cancel = true;
  btnCancel->ModalResult = mrCancel;
  SetCaption(ComponentText(kBulletCaptionId, "Bullets"));
  btnOk->SetCaption(ComponentText(kBulletOkId, "OK"));
  btnCancel->SetCaption(ComponentText(kBulletCancelId, "Cancel"));
  Ctrl_.Load(Editor_.GetModeControl(), Editor_.Document());
  ButtonOf(Ctrl_.Choice())->SetDown(true);
  PlaceFrame();
  LayOut();
}

int TWPBulletDialog::ChosenStyle() const {
  for (std::size_t i = 0; i < Buttons_.size(); ++i)
    if (Buttons_[i]->Down()) return static_cast<int>(i);
  return 0;
}

void TWPBulletDialog::PlaceFrame() {
  const TWPToolButton* chosen = ButtonOf(ChosenStyle());
  shpBorder->SetBounds(chosen->Left() - kBulletFrameOffset, chosen->Top() - kBulletFrameOffset,
                       kBulletFrameWidth, kBulletFrameHeight);
}

void TWPBulletDialog::LayOut() {
  const int width = ButtonWidthFor({btnOk, btnCancel}, kBulletPushWidth);
  const int right = ButtonPanel->Left() + ButtonPanel->Width();
  const int top = ButtonPanel->Top() + ButtonPanel->Height() + kBulletMargin;
  btnCancel->SetBounds(right - width, top, width, kBulletPushHeight);
  btnOk->SetBounds(right - 2 * width - kBulletMargin, top, width, kBulletPushHeight);
  SetClientSize(right + kBulletMargin, top + kBulletPushHeight + kBulletMargin);
  SetClientWidth(ClientWidth() + TitleOverflow(*this));
}
