#include "tests/support/win/layout_check.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <map>
#include <set>
#include <string_view>
#include <typeinfo>

#include "tests/support/win/window_shot.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/form.h"
#include "win/gdi_cache.h"
#include "win/group_box.h"
#include "win/label.h"
#include "win/list_view.h"
#include "win/page_control.h"
#include "win/radio_button.h"
#include "win/scroll_box.h"
#include "win/speed_button.h"
#include "win/status_bar.h"

namespace wintest {

namespace {

// Room the platform's controls take around their text: a push button's border and focus
// rectangle on each side; a check box's box and the gap after it; a group box's caption indent and
// the gap on both sides of the caption.
constexpr int ButtonMargin = 4;
constexpr int CheckBoxGap = 4;
constexpr int GroupCaptionRoom = 16;
// The gap a combo box's field keeps between its text and its edges.
constexpr int ComboTextMargin = 2;
// The gap a status bar keeps between a panel's edges and its text.
constexpr int StatusTextMargin = 3;
// Room a report list takes around a text inside its label rectangle.
constexpr int ListLabelPadding = 4;
// Two push buttons side by side or one above the other read as one when closer than this.
constexpr int MinButtonGap = 3;

struct TScreenDC {
  HDC Handle = GetDC(nullptr);
  ~TScreenDC() { ReleaseDC(nullptr, Handle); }
};

// The rectangle `text` takes drawn with `control`'s font: one line, or wrapped at `wrapWidth`.
TSize Measure(const TControl& control, const std::string& text, bool prefix, int wrapWidth = 0) {
  const TScreenDC dc;
  const HGDIOBJ old = SelectObject(dc.Handle, TGdiCache::Instance().Font(control.Font()));
  std::wstring wide = control.ToWideText(text.empty() ? std::string(" ") : text);
  RECT r{0, 0, wrapWidth, 0};
  UINT format = DT_CALCRECT | DT_EXPANDTABS | (prefix ? 0 : DT_NOPREFIX);
  if (wrapWidth > 0) format |= DT_WORDBREAK;
  DrawTextW(dc.Handle, wide.data(), static_cast<int>(wide.size()), &r, format);
  SelectObject(dc.Handle, old);
  return {static_cast<int>(r.right), static_cast<int>(r.bottom)};
}

// How wide the caption's letters show when the platform draws them disabled: in black and white,
// into a bitmap only as wide as the caption measures, where letters can run wider than they measure.
int DisabledInkWidth(const TControl& control, const std::string& text) {
  constexpr int width = 1024;
  constexpr int height = 64;
  struct TMonochrome {
    HDC DC = CreateCompatibleDC(nullptr);
    HBITMAP Bitmap = CreateBitmap(width, height, 1, 1, nullptr);
    HGDIOBJ OldBitmap = SelectObject(DC, Bitmap);
    ~TMonochrome() {
      SelectObject(DC, OldBitmap);
      DeleteObject(Bitmap);
      DeleteDC(DC);
    }
  } mono;
  const HGDIOBJ old = SelectObject(mono.DC, TGdiCache::Instance().Font(control.Font()));
  RECT all{0, 0, width, height};
  FillRect(mono.DC, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  std::wstring wide = control.ToWideText(text);
  DrawTextW(mono.DC, wide.data(), static_cast<int>(wide.size()), &all, DT_SINGLELINE | DT_NOCLIP);
  SelectObject(mono.DC, old);
  int right = 0;
  for (int y = 0; y < height; ++y)
    for (int x = width - 1; x >= right; --x)
      if (GetPixel(mono.DC, x, y) == RGB(0, 0, 0)) {
        right = x + 1;
        break;
      }
  return right;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

class TLayoutWalk {
 public:
  TLayoutWalk(TCustomForm& form, const TLayoutCase& layoutCase) : Form_(form), Case_(layoutCase) {}

  std::vector<std::string> Run() {
    CheckTitle();
    Walk(Form_);
    CheckAccessKeys();
    return std::move(Defects_);
  }

 private:
  // A control by its name, or, unnamed, by its kind, caption and place.
  static std::string Describe(const TControl& control) {
    if (!control.Name().empty()) return control.Name();
    int status = 0;
    char* kind = abi::__cxa_demangle(typeid(control).name(), nullptr, nullptr, &status);
    std::string described = status == 0 && kind != nullptr ? kind : typeid(control).name();
    std::free(kind);
    if (!control.Caption().empty()) described += " " + Quoted(control.Caption());
    return described + " at " + std::to_string(control.Left()) + "," + std::to_string(control.Top());
  }

  void Defect(const TControl& control, const std::string& what) {
    Defects_.push_back("form " + Case_.Form + ", language " + Case_.Language + ", control " +
                       Describe(control) + ": " + what);
  }

  void Walk(TWinControl& parent) {
    std::vector<TControl*> shown;
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl* control = parent.Controls(i);
      if (!control->Visible()) continue;
      shown.push_back(control);
      CheckText(*control);
      if (auto* box = dynamic_cast<TScrollBox*>(&parent)) {
        CheckAcross(*box, *control);
      } else {
        CheckInside(parent, *control);
      }
      if (auto* pages = dynamic_cast<TPageControl*>(control)) CheckTabs(*pages);
      if (auto* list = dynamic_cast<TListView*>(control)) CheckColumns(*list);
      if (auto* child = dynamic_cast<TWinControl*>(control)) Walk(*child);
    }
    CheckOverlaps(shown);
    CheckButtonGaps(shown);
  }

  // A picked item shows whole in the combo box's field, beside its drop-down button. Owner-drawn
  // fields place their text themselves, so only the fields the system draws are measured.
  void CheckComboItems(TComboBox& combo) {
    if (combo.Style() != csDropDown && combo.Style() != csDropDownList) return;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!GetComboBoxInfo(combo.Handle(), &info)) return;
    // A typing field shows its text within the edit's own margins; a list field within the item.
    RECT field = info.rcItem;
    int margins = 2 * ComboTextMargin;
    if (info.hwndItem != nullptr && info.hwndItem != combo.Handle()) {
      SendMessageA(info.hwndItem, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&field));
      margins = 0;
    }
    const int room = static_cast<int>(field.right - field.left) - margins;
    for (int i = 0; i < combo.Items().Count(); ++i) {
      const std::string item = combo.Items().Get(i);
      const int needed = Measure(combo, item, false).cx;
      if (needed > room) {
        Defect(combo, "item " + Quoted(item) + " needs " + std::to_string(needed) + " px in the field, has " +
                          std::to_string(room));
        return;
      }
    }
  }

  // Each panel's text shows whole in its part of the bar (the last part runs to the bar's end).
  void CheckPanels(TStatusBar& bar) {
    if (bar.SimplePanel() || !bar.HandleAllocated()) return;
    for (int i = 0; i < bar.Panels().Count(); ++i) {
      const std::string& text = bar.Panels()[i].Text();
      RECT part{};
      if (text.empty() || !SendMessageA(bar.Handle(), SB_GETRECT, i, reinterpret_cast<LPARAM>(&part)))
        continue;
      const int needed = Measure(bar, text, false).cx + 2 * StatusTextMargin;
      const int room = static_cast<int>(part.right - part.left);
      if (needed > room)
        Defect(bar, "panel " + std::to_string(i) + " text " + Quoted(text) + " needs " +
                        std::to_string(needed) + " px, has " + std::to_string(room));
    }
  }

  void CheckText(TControl& control) {
    if (auto* bar = dynamic_cast<TStatusBar*>(&control)) {
      CheckPanels(*bar);
      return;
    }
    if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
      if (Case_.ListItemsFit) CheckComboItems(*combo);
      return;
    }
    const std::string text = control.Caption();
    const TSize room{control.Width(), control.Height()};
    if (auto* label = dynamic_cast<TCustomLabel*>(&control)) {
      const bool prefix = label->ShowAccelChar();
      const TSize needed = Measure(control, text, prefix, label->WordWrap() ? room.cx : 0);
      if (needed.cx > room.cx || needed.cy > room.cy)
        Defect(control, "text " + Quoted(text) + " needs " + Describe(needed) + ", has " + Describe(room));
      if (prefix) NoteAccessKey(control, text);
      return;
    }
    int horizontal = 0;
    if (dynamic_cast<TButton*>(&control) != nullptr || dynamic_cast<TSpeedButton*>(&control) != nullptr) {
      horizontal = 2 * ButtonMargin;
    } else if (dynamic_cast<TCheckBox*>(&control) != nullptr ||
               dynamic_cast<TRadioButton*>(&control) != nullptr) {
      horizontal = GetSystemMetrics(SM_CXMENUCHECK) + CheckBoxGap;
    } else if (dynamic_cast<TGroupBox*>(&control) != nullptr) {
      horizontal = GroupCaptionRoom;
    } else {
      return;
    }
    const TSize needed = Measure(control, text, true);
    const bool groupBox = dynamic_cast<TGroupBox*>(&control) != nullptr;
    if (needed.cx + horizontal > room.cx || (!groupBox && needed.cy > room.cy))
      Defect(control, "text " + Quoted(text) + " needs " + std::to_string(needed.cx + horizontal) +
                          " px across, has " + std::to_string(room.cx));
    if (PlatformDrawsDisabled(control)) {
      const int ink = DisabledInkWidth(control, text);
      if (ink > needed.cx)
        Defect(control, "disabled, text " + Quoted(text) + " shows " + std::to_string(ink) +
                            " px wide in the " + std::to_string(needed.cx) +
                            " px it measures: its end is cut");
    }
    NoteAccessKey(control, text);
  }

  // Check boxes and radio buttons the platform draws, also disabled; a push button draws its disabled
  // face itself.
  static bool PlatformDrawsDisabled(TControl& control) {
    auto* window = dynamic_cast<TWinControl*>(&control);
    return window != nullptr && window->HandleAllocated() && !IsWindowEnabled(window->Handle()) &&
           (dynamic_cast<TCheckBox*>(&control) != nullptr ||
            dynamic_cast<TRadioButton*>(&control) != nullptr);
  }

  // The caption shows whole between the title bar's icon and its close button.
  void CheckTitle() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return;
    const HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    const TScreenDC dc;
    const HGDIOBJ old = SelectObject(dc.Handle, font);
    std::wstring caption = Form_.ToWideText(Form_.Caption());
    RECT r{};
    DrawTextW(dc.Handle, caption.data(), static_cast<int>(caption.size()), &r,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc.Handle, old);
    DeleteObject(font);
    const int needed = static_cast<int>(r.right) + GetSystemMetrics(SM_CXSMICON) +
                       GetSystemMetrics(SM_CXSIZE) + 2 * GetSystemMetrics(SM_CXFIXEDFRAME);
    if (needed > Form_.Width())
      Defect(Form_, "title " + Quoted(Form_.Caption()) + " needs " + std::to_string(needed) +
                        " px, the form is " + std::to_string(Form_.Width()));
  }

  static std::string Describe(TSize size) { return std::to_string(size.cx) + "x" + std::to_string(size.cy); }

  void CheckInside(TWinControl& parent, const TControl& control) {
    const TRect client = parent.ClientRect();
    const TRect r = control.BoundsRect();
    if (r.Left < 0 || r.Top < 0 || r.Right > client.Width() || r.Bottom > client.Height())
      Defect(control, "lies outside its parent's client area (" + std::to_string(r.Left) + "," +
                          std::to_string(r.Top) + "-" + std::to_string(r.Right) + "," +
                          std::to_string(r.Bottom) + " in " + Describe({client.Width(), client.Height()}) +
                          ")");
  }

  // A scroll box may be taller than its window (it scrolls down), but a child wider than the box is
  // cut at the right unless the box scrolls sideways.
  void CheckAcross(TScrollBox& box, const TControl& control) {
    const bool scrollsSideways = (GetWindowLongW(box.Handle(), GWL_STYLE) & WS_HSCROLL) != 0;
    const int width = box.ClientRect().Width();
    if (!scrollsSideways && (control.Left() < 0 || control.BoundsRect().Right > width))
      Defect(control, "runs past its scroll box's width (" + std::to_string(control.Left()) + "-" +
                          std::to_string(control.BoundsRect().Right) + " in " + std::to_string(width) + ")");
  }

  // Every text of a report list shows whole in its column, or the list scrolls sideways to it.
  void CheckColumns(TListView& list) {
    if (list.ViewStyle() != vsReport) return;
    for (int item = 0; item < list.ItemCount(); ++item) {
      TListItem& row = *list.Item(item);
      for (int column = 0; column < list.ColumnCount(); ++column) {
        const std::string text = column == 0 ? row.Caption() : row.SubItems().Get(column - 1);
        const std::wstring wide = list.ToWideText(text);
        const int needed =
            static_cast<int>(list.Perform(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(wide.c_str())));
        RECT label{LVIR_LABEL, column, 0, 0};
        list.Perform(LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&label));
        if (needed + ListLabelPadding > label.right - label.left)
          Defect(list, "item " + Quoted(text) + " needs " + std::to_string(needed + ListLabelPadding) +
                           " px in column " + std::to_string(column) + ", has " +
                           std::to_string(label.right - label.left));
      }
    }
  }

  // The gap between two rectangles along one axis when they face each other across it, or -1.
  static int FacingGap(const TRect& a, const TRect& b) {
    const bool sideBySide = a.Top < b.Bottom && b.Top < a.Bottom;
    const bool stacked = a.Left < b.Right && b.Left < a.Right;
    if (sideBySide && !stacked) return std::max(b.Left - a.Right, a.Left - b.Right);
    if (stacked && !sideBySide) return std::max(b.Top - a.Bottom, a.Top - b.Bottom);
    return -1;
  }

  void CheckButtonGaps(const std::vector<TControl*>& shown) {
    std::vector<TControl*> buttons;
    for (TControl* control : shown)
      if (dynamic_cast<TButton*>(control) != nullptr) buttons.push_back(control);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const int gap = FacingGap(buttons[i]->BoundsRect(), buttons[j]->BoundsRect());
        if (gap >= 0 && gap < MinButtonGap)
          Defect(*buttons[i], "stands " + std::to_string(gap) + " px from " + Describe(*buttons[j]));
      }
    }
  }

  static bool Contains(const TRect& outer, const TRect& inner) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
  }

  // Speed buttons of one group stand as one bar of buttons, sharing their borders.
  static bool Grouped(const TControl& a, const TControl& b) {
    const auto* first = dynamic_cast<const TSpeedButton*>(&a);
    const auto* second = dynamic_cast<const TSpeedButton*>(&b);
    return first != nullptr && second != nullptr && first->GroupIndex() != 0 &&
           first->GroupIndex() == second->GroupIndex();
  }

  void CheckOverlaps(const std::vector<TControl*>& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const TRect a = shown[i]->BoundsRect();
        const TRect b = shown[j]->BoundsRect();
        const bool meet = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
        if (meet && !Contains(a, b) && !Contains(b, a) && !Grouped(*shown[i], *shown[j])) {
          Defect(*shown[i], "overlaps " + Describe(*shown[j]));
        }
      }
    }
  }

  void CheckTabs(TPageControl& pages) {
    HWND tabs = pages.Handle();
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int tab = 0; tab < count; ++tab) {
      RECT r{};
      SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r));
      if (r.right > pages.Width()) Defect(pages, "tab " + std::to_string(tab + 1) + " runs past the tab row");
    }
    for (int i = 0; i < pages.PageCount(); ++i) {
      TTabSheet* page = pages.Pages(i);
      if (page->TabVisible()) NoteAccessKey(*page, page->Caption());
    }
  }

  // Notes the caption's key for the clash check. A key under a letter's descender shows no line to see,
  // and a control reached by its key in one language is reached by one in every language.
  void NoteAccessKey(const TControl& control, const std::string& caption) {
    const std::wstring wide = control.ToWideText(caption);
    bool keyed = false;
    for (std::size_t i = 0; i + 1 < wide.size() && !keyed; ++i) {
      if (wide[i] != L'&') continue;
      if (wide[i + 1] == L'&') {
        ++i;
        continue;
      }
      if (std::wstring_view(L"gjpqy\x0440\x0443\x0444").find(wide[i + 1]) != std::wstring_view::npos &&
          !Listed(Case_.AllowedDescenderKeys, caption))
        Defect(control, "access key of " + Quoted(caption) + " sits under a descender");
      Keys_[static_cast<wchar_t>(std::towupper(wide[i + 1]))].push_back({&control, caption});
      keyed = true;
    }
    CheckKeyedInEveryLanguage(control, caption, keyed);
  }

  static bool Listed(const std::vector<std::string>& captions, const std::string& caption) {
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
  }

  // Where each control of each form checked so far had an access key, by language: the control is
  // known by its place among its parents' children, which is the same in every language.
  static std::map<std::string, std::map<std::string, bool>>& KeyedByLanguage() {
    static std::map<std::string, std::map<std::string, bool>> keyed;
    return keyed;
  }

  // The form as the languages of one test program share it: a fresh form object per language is the
  // same form, but two forms of different classes checked under one name are not.
  std::string FormIdentity() const { return Case_.Form + "|" + typeid(Form_).name(); }

  // A control's name, or, unnamed, its kind and place among its parent's children after its named
  // parent: the same in every language, as long as no one reorders the children.
  std::string PlaceInForm(const TControl& control) const {
    std::string place;
    for (const TControl* c = &control; c != nullptr && c != &Form_; c = c->Parent()) {
      if (!c->Name().empty()) return FormIdentity() + "/" + c->Name() + place;
      const TWinControl* parent = c->Parent();
      int index = -1;
      for (int i = 0; parent != nullptr && i < parent->ControlCount(); ++i)
        if (parent->Controls(i) == c) index = i;
      place = "/" + std::string(typeid(*c).name()) + "#" + std::to_string(index) + place;
    }
    return FormIdentity() + place;
  }

  void CheckKeyedInEveryLanguage(const TControl& control, const std::string& caption, bool keyed) {
    static std::set<std::string> reported;
    const std::string place = PlaceInForm(control);
    auto& languages = KeyedByLanguage()[place];
    languages[Case_.Language] = keyed;
    for (const auto& [language, hasKey] : languages) {
      if (hasKey == keyed) continue;
      const std::string& without = keyed ? language : Case_.Language;
      const std::string& with = keyed ? Case_.Language : language;
      if (reported.insert(place + "|" + without).second)
        Defect(control, Quoted(caption) + ": has an access key in " + with + " but none in " + without);
    }
  }

  bool Allowed(const std::vector<std::pair<const TControl*, std::string>>& owners) const {
    return std::any_of(
        Case_.AllowedClashes.begin(), Case_.AllowedClashes.end(), [&](const TAllowedKeyClash& clash) {
          return clash.Form == Case_.Form &&
                 std::all_of(owners.begin(), owners.end(), [&](const auto& owner) {
                   return std::find(clash.Captions.begin(), clash.Captions.end(), owner.second) !=
                          clash.Captions.end();
                 });
        });
  }

  void CheckAccessKeys() {
    for (const auto& [key, owners] : Keys_) {
      if (owners.size() < 2 || Allowed(owners)) continue;
      std::string captions;
      for (const auto& owner : owners) captions += " " + Quoted(owner.second);
      Defect(*owners.front().first,
             "access key " + Form_.FromWideText(std::wstring(1, key)) + " is shared by" + captions);
    }
  }

  TCustomForm& Form_;
  const TLayoutCase& Case_;
  std::vector<std::string> Defects_;
  std::map<wchar_t, std::vector<std::pair<const TControl*, std::string>>> Keys_;
};

}  // namespace

std::vector<std::string> LayoutDefects(TCustomForm& form, const TLayoutCase& layoutCase) {
  return TLayoutWalk(form, layoutCase).Run();
}

void ExpectGoodLayout(TCustomForm& form, const TLayoutCase& layoutCase, const std::string& suffix) {
  for (const std::string& defect : LayoutDefects(form, layoutCase)) ADD_FAILURE() << defect;
  std::string name = layoutCase.Form + "-" + layoutCase.Language;
  if (!suffix.empty()) name += "-" + suffix;
  std::replace(name.begin(), name.end(), ' ', '_');
  SaveWindowShot(form.Handle(), name);
}

}  // namespace wintest
