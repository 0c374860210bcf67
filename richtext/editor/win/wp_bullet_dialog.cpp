#include "richtext/editor/win/wp_bullet_dialog.h"

#include <string>

#include "common/win/caption_fit.h"
#include "richtext/editor/component_text.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_tool_button.h"
#include "win/control_placement.h"

namespace {

constexpr int kCaptionId = 52085;
constexpr int kOkId = 52000;
constexpr int kCancelId = 52001;
constexpr int kChoiceGroup = 1;

constexpr int kButtonWidth = 66;
constexpr int kButtonHeight = 86;
constexpr int kColumns = 3;
constexpr int kGap = 10;
constexpr int kFrameOffset = 2;
constexpr int kFrameWidth = 71;
constexpr int kFrameHeight = 91;
constexpr int kMargin = 8;
constexpr int kPushWidth = 75;
constexpr int kPushHeight = 25;

// The pictures: three lines of text, each after the style's first three markers.
constexpr int kGlyphWidth = 52;
constexpr int kGlyphHeight = 66;
constexpr int kGlyphRows = 3;
constexpr int kRowPitch = 22;
constexpr int kTextStart = 20;
constexpr std::array<std::array<const char*, kGlyphRows>, 6> kMarkers = {{{"\x95", "\x95", "\x95"},
                                                                          {"1.", "2.", "3."},
                                                                          {"A.", "B.", "C."},
                                                                          {"a.", "b.", "c."},
                                                                          {"I.", "II.", "III."},
                                                                          {"i.", "ii.", "iii."}}};
constexpr std::array<const char*, 6> kNames = {"btnBullet", "btnDigit",   "btnLgLetter",
                                               "btnLetter", "btnLgRoman", "btnRoman"};

void DrawPicture(TBitmap& glyph, const std::array<const char*, kGlyphRows>& markers) {
  glyph.SetSize(kGlyphWidth, kGlyphHeight);
  TCanvas& canvas = glyph.Canvas();
  canvas.Brush.Color = clWhite;
  canvas.FillRect({0, 0, kGlyphWidth, kGlyphHeight});
  canvas.Font.SetColor(clBlack);
  canvas.Pen.Color = clBlack;
  for (int row = 0; row < kGlyphRows; ++row) {
    const int top = 2 + row * kRowPitch;
    canvas.TextOut(0, top, markers[static_cast<std::size_t>(row)]);
    const int line = top + canvas.TextHeight("X") / 2;
    canvas.MoveTo(kTextStart, line);
    canvas.LineTo(kGlyphWidth - 2, line);
  }
  glyph.SetTransparentColor(clWhite);
}

}  // namespace

TWPBulletDialog::TWPBulletDialog(TComponent* owner, TWPCustomRichText& editor)
    : TForm(owner), Editor_(editor) {
  SetName("WPBulletDialog");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  ButtonPanel =
      PlaceControl<TPanel>(this, this, "ButtonPanel", kMargin, kMargin,
                           kGap + kColumns * (kButtonWidth + kGap), kGap + 2 * (kButtonHeight + kGap));
  ButtonPanel->SetBevelOuter(bvLowered);
  shpBorder = PlaceControl<TShape>(this, ButtonPanel, "shpBorder", 0, 0, kFrameWidth, kFrameHeight);
  shpBorder->Brush().Color = clActiveCaption;
  shpBorder->SetEnabled(false);
  for (std::size_t i = 0; i < Buttons_.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    auto* button =
        PlaceControl<TWPToolButton>(this, ButtonPanel, kNames[i], kGap + column * (kButtonWidth + kGap),
                                    kGap + row * (kButtonHeight + kGap), kButtonWidth, kButtonHeight);
    button->Flat = true;
    button->SetGroupIndex(kChoiceGroup);
    DrawPicture(button->Glyph(), kMarkers[i]);
    button->OnClick = [this](TObject*) { PlaceFrame(); };
    Buttons_[i] = button;
  }
  btnBullet = Buttons_[0];
  btnDigit = Buttons_[1];
  btnLgLetter = Buttons_[2];
  btnLetter = Buttons_[3];
  btnLgRoman = Buttons_[4];
  btnRoman = Buttons_[5];
  btnOk = PlaceControl<TButton>(this, this, "btnOk", 0, 0, kPushWidth, kPushHeight);
  btnCancel = PlaceControl<TButton>(this, this, "btnCancel", 0, 0, kPushWidth, kPushHeight);
  btnOk->SetDefault(true);
  btnOk->OnClick = [this](TObject*) {
    Ctrl_.Apply(Editor_.GetModeControl(), ChosenStyle());
    SetModalResult(mrOk);
  };
  btnCancel->Cancel = true;
  btnCancel->ModalResult = mrCancel;
  SetCaption(ComponentText(kCaptionId, "Bullets"));
  btnOk->SetCaption(ComponentText(kOkId, "OK"));
  btnCancel->SetCaption(ComponentText(kCancelId, "Cancel"));
  Ctrl_.Load(Editor_.GetModeControl());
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
  shpBorder->SetBounds(chosen->Left() - kFrameOffset, chosen->Top() - kFrameOffset, kFrameWidth,
                       kFrameHeight);
}

void TWPBulletDialog::LayOut() {
  const int width = ButtonWidthFor({btnOk, btnCancel}, kPushWidth);
  const int right = ButtonPanel->Left() + ButtonPanel->Width();
  const int top = ButtonPanel->Top() + ButtonPanel->Height() + kMargin;
  btnCancel->SetBounds(right - width, top, width, kPushHeight);
  btnOk->SetBounds(right - 2 * width - kMargin, top, width, kPushHeight);
  SetClientSize(right + kMargin, top + kPushHeight + kMargin);
  SetClientWidth(ClientWidth() + TitleOverflow(*this));
}
