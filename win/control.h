#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/component.h"
#include "base/custom_canvas.h"
#include "base/font.h"
#include "base/geometry.h"
#include "win/key_state.h"

class TWinControl;
class TCustomForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TScrollBarKind { sbHorizontal, sbVertical };

// Cursor numbers: the negative ones are the system's, positive ones are the program's own
// (see TScreen::SetCursors).
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;

// How a control is dragged inside the program: by the program's BeginDrag, or by any left press.
enum TDragMode { dmManual, dmAutomatic };
// Where a drag stands over a control: it came in, it moves over it, it left it.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = std::function<void(TObject* sender, unsigned short& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
// Drag events: `source` is the dragged control, `target` the control it was dropped on (null when
// the drag was cancelled or refused); points are in the client coordinates of the control asked.
using TDragOverEvent =
    std::function<void(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, int x, int y)>;
using TEndDragEvent = std::function<void(TObject* sender, TObject* target, int x, int y)>;

// A visual element of a form: bounds relative to its parent's client area, visibility, caption,
// font and colour, alignment inside the parent and mouse events. Controls without a window of their
// own (TGraphicControl) are drawn and fed mouse input by their parent.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return Parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return Left_; }
  int Top() const { return Top_; }
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  void SetLeft(int value) { SetBounds(value, Top_, Width_, Height_); }
  void SetTop(int value) { SetBounds(Left_, value, Width_, Height_); }
  void SetWidth(int value) { SetBounds(Left_, Top_, value, Height_); }
  void SetHeight(int value) { SetBounds(Left_, Top_, Width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(Left_, Top_, Width_, Height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }

  // The area children and drawing use, in the control's own coordinates.
  virtual TRect ClientRect() const { return {0, 0, Width_, Height_}; }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  // Screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  bool Visible() const { return Visible_; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to the form visible too.
  virtual bool Showing() const;

  bool Enabled() const { return Enabled_; }
  virtual void SetEnabled(bool value);

  // Caption and Text are the same string, as in the class library the forms are designed for.
  virtual std::string Text() const { return Text_; }
  virtual void SetText(const std::string& value);
  std::string Caption() const { return Text(); }
  // The code page of this control's texts (its caption, its hint, its items): that of the form it
  // stands on, which may speak another language than the program (TWinControl::SetTextCodePage).
  virtual int EffectiveCodePage() const;
  // A text of this control to and from UTF-16, in that code page.
  std::wstring ToWideText(std::string_view text) const;
  std::string FromWideText(std::wstring_view text) const;
  void SetCaption(const std::string& value) { SetText(value); }

  // The room the caption takes on one line in the control's font (its accelerator mark not counted),
  // for forms that size controls to their texts.
  TSize CaptionExtent() const;

  TFont& Font() { return Font_; }
  const TFont& Font() const { return Font_; }
  void SetFont(const TFont& font) { Font_.Assign(font); }
  bool ParentFont() const { return ParentFont_; }
  void SetParentFont(bool value);

  TColor Color() const { return Color_; }
  void SetColor(TColor value);
  bool ParentColor() const { return ParentColor_; }
  void SetParentColor(bool value);

  TAlign Align() const { return Align_; }
  void SetAlign(TAlign value);
  TAnchors Anchors() const { return Anchors_; }
  void SetAnchors(TAnchors value) { Anchors_ = value; }

  TCursor Cursor() const { return Cursor_; }
  virtual void SetCursor(TCursor value) { Cursor_ = value; }

  std::string Hint;
  bool ShowHint = false;
  TPopupMenu* PopupMenu = nullptr;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;

  virtual void Click();
  virtual void DblClick();
  virtual void Invalidate();
  // Paints what is invalid now, without waiting for the message loop.
  virtual void Update();
  void Repaint() {
    Invalidate();
    Update();
  }
  void BringToFront();

  TCustomForm* ParentForm() const;

  // Mouse input, in the control's own coordinates; windowed controls get it from their window,
  // graphic controls from their parent.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  // The mouse entered or left the control.
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}

  // An accelerator key typed on the form; true when this control took it.
  virtual bool DialogChar(char key);
  // Enter or Escape on the form; `focused` tells whether this control has the focus. True when the
  // control acted on it (a default or cancel button clicks itself).
  virtual bool DialogKey(unsigned short, bool) { return false; }

  int HelpContext = 0;

  // Dragging inside the program. BeginDrag starts at once or once the mouse has moved more than
  // `threshold` pixels (the system's drag distance when negative) with the button still down; the
  // release drops the control on the one under the mouse when that one accepts it, Escape or
  // another button cancels. EndDrag ends this control's drag the same ways.
  TDragMode DragMode = dmManual;
  TCursor DragCursor = crDrag;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;
  void BeginDrag(bool immediate, int threshold = -1);
  void EndDrag(bool drop);
  bool Dragging() const;
  // A drag passes over this control; the default lets OnDragOver decide, and a control without
  // that event accepts nothing.
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  // An accepted drag was dropped on this control.
  virtual void DragDrop(TObject* source, int x, int y);
  // This control's drag is over (dropped on `target`, or on nothing).
  virtual void DoEndDrag(TObject* target, int x, int y);

  void Loaded() override;

 protected:
  virtual void TextChanged() { Invalidate(); }
  virtual void FontChanged() { Invalidate(); }
  virtual void ColorChanged() { Invalidate(); }
  virtual void EnabledChanged() { Invalidate(); }
  virtual void VisibleChanged();
  // Bounds were changed by SetBounds (not yet by the window).
  virtual void BoundsChanged() {}
  // The parent's font or colour changed; controls that follow it take it over.
  void ParentFontChanged(const TFont& font);
  void ParentColorChanged(TColor color);
  void Resize();

  // Sets visibility without the effects of SetVisible (for constructors).
  void SetVisibleFlag(bool value) { Visible_ = value; }

  // The canvas that measures this control's texts for automatic sizing (the screen's).
  TCustomCanvas& MeasureCanvas() const;

  int Left_ = 0;
  int Top_ = 0;
  int Width_ = 0;
  int Height_ = 0;
  bool MouseDownInside_ = false;
  // A left click inside the control makes Click; controls over system windows get clicks from
  // their window's notifications instead.
  bool ClickEvents_ = true;

 private:
  friend class TWinControl;

  TWinControl* Parent_ = nullptr;
  bool Visible_ = true;
  bool Enabled_ = true;
  std::string Text_;
  TFont Font_;
  bool ParentFont_ = true;
  TColor Color_ = clBtnFace;
  bool ParentColor_ = false;
  TAlign Align_ = alNone;
  TAnchors Anchors_ = akLeft | akTop;
  TCursor Cursor_ = crDefault;
  bool ChangingParentFont_ = false;
};

// A control drawn by its parent on the parent's canvas.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;

  // The parent calls this while painting: the canvas origin is the control's top-left corner.
  void PaintTo(TCustomCanvas& canvas) { Paint(canvas); }

 protected:
  virtual void Paint(TCustomCanvas&) {}
};

// True when `key` is the accelerator of `caption` (the character after a single "&").
bool IsAccel(char key, const std::string& caption);
// The caption without its accelerator marks ("&&" stays as one "&").
std::string StripHotkey(const std::string& caption);
