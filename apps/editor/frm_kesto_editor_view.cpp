// The View menu of the main window: the active page's layout and zoom, kept for new pages in the
// settings, and the rulers of every page.
#include "apps/editor/add_menu_item.h"
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/zoom_text.h"
#include "richtext/editor/win/wp_ruler.h"
#include "richtext/editor/win/wp_vert_ruler.h"
#include "win/bars/bar_combo.h"
#include "win/main_menu.h"
#include "win/page_control.h"
#include "win/popup_menu.h"
#include "win/reg_ini_file.h"

namespace {

using enum TEditorCommand;

// Holds the flag that says the program, not the user, is writing the zoom list's text.
class TProgramZoomText {
 public:
  explicit TProgramZoomText(bool& flag) : Flag_(flag), Was_(flag) { Flag_ = true; }
  ~TProgramZoomText() { Flag_ = Was_; }
  TProgramZoomText(const TProgramZoomText&) = delete;
  TProgramZoomText& operator=(const TProgramZoomText&) = delete;

 private:
  bool& Flag_;
  bool Was_;
};

}  // namespace

void TfrmKestoEditor::BuildViewMenu() {
  TMenuItem* view = AddItem(MainMenu->Items(), "&View");
  AddCommand(view, "&Normal", LayoutNormal);
  AddCommand(view, "N&ormal (with page breaks)", LayoutPageGap);
  AddCommand(view, "&Print Layout", LayoutPrint);
  AddItem(view, "-");
  ToolbarsMenu_ = AddItem(view, "&Toolbars");
  AddItem(view, "-");
  AddCommand(view, "Zoom &In", ZoomIn);
  AddCommand(view, "Zoom O&ut", ZoomOut);
  AddItem(view, "-");
  AddCommand(view, "&Horizontal Ruler", HorizontalRuler);
  AddCommand(view, "&Vertical Ruler", VerticalRuler);
}

void TfrmKestoEditor::SetLayoutMode(TWPLayoutMode mode) {
  TEditorClass& editor = *ActiveEditor();
  editor.SetLayoutMode(mode);
  Settings_.LayoutMode = static_cast<std::int32_t>(editor.LayoutMode());
  TRegIniFile(EditorSettingsKey).WriteInteger(OptionsSection, OptionNames::LayoutMode, Settings_.LayoutMode);
  editor.ShowCursor();
}

void TfrmKestoEditor::ZoomStep(bool in) {
  SetZoomListText(ZoomText::Of(ZoomSteps_.Step(ActiveEditor()->Zooming(), in)));
}

void TfrmKestoEditor::ZoomListItemChosen(int item) {
  if (item < 0 || item >= static_cast<int>(std::size(ZoomText::Items))) return;
  // The user's choice ends a fit to the page; the item may ask for one again.
  ActiveEditor()->SetAutoZoom(wpAutoZoomOff);
  ZoomListText_ = ZoomText::Items[item];
  ApplyZoomText();
}

void TfrmKestoEditor::ZoomTextEntered(const std::string& text) {
  const std::optional<int> requested = ZoomText::Requested(text);
  if (requested && *requested == ZoomText::Clamped(*requested)) {
    SetZoomListText(text);
    return;
  }
  // A zoom outside the range is refused rather than cut to its nearest end, which the user did not
  // ask for either; the page keeps its zoom and the list shows it again.
  ShowZoomText(ZoomText::Of(ActiveEditor()->Zooming()));
  if (requested) ShowBox(MessageText(TEditorMessage::ZoomRange), MB_OK | MB_ICONWARNING);
}

void TfrmKestoEditor::SetZoomListText(const std::string& text) {
  const TProgramZoomText programs(SettingZoomText_);
  ZoomListText_ = text;
  ApplyZoomText();
}

// The zoom the list's text asks for goes to the active page and into the settings; the list then
// shows the zoom as a percentage. "Page Width" and "Full Page" fit the page and stay fitted.
void TfrmKestoEditor::ApplyZoomText() {
  const std::optional<int> requested = ZoomText::Requested(ZoomListText_);
  if (!requested) return;
  TEditorClass& editor = *ActiveEditor();
  int zoom = *requested;
  if (ZoomListText_.find('%') == std::string::npos) {
    if (ZoomListText_ == ZoomText::Items[ZoomText::PageWidthItem]) {
      editor.SetAutoZoom(wpAutoZoomWidth);
      zoom = editor.Zooming();
    } else if (ZoomListText_ == ZoomText::Items[ZoomText::FullPageItem]) {
      editor.SetAutoZoom(wpAutoZoomFullPage);
      zoom = editor.Zooming();
    }
  }
  zoom = ZoomText::Clamped(zoom);
  const std::string shown = ZoomText::Of(zoom);
  if (shown != ZoomListText_) ShowZoomText(shown);
  editor.SetZooming(zoom);
  if (editor.ScreenResMode() != rm1440) editor.RecalcMetrics();
  Settings_.ZoomSetting = editor.Zooming();
  Settings_.AutoZoom = static_cast<std::int32_t>(editor.AutoZoom());
  TRegIniFile program(EditorSettingsKey);
  program.WriteInteger(OptionsSection, OptionNames::ZoomSetting, Settings_.ZoomSetting);
  program.WriteInteger(OptionsSection, OptionNames::AutoZoom, Settings_.AutoZoom);
}

void TfrmKestoEditor::ShowZoomText(const std::string& text) {
  const TProgramZoomText programs(SettingZoomText_);
  ZoomListText_ = text;
  if (dxbcZoom != nullptr) dxbcZoom->SetText(text);
}

void TfrmKestoEditor::UpdateRulers() {
  const TWPRulerUnit units = Settings_.EnglishUnits ? wrInch : wrCentimeter;
  for (int index = 0; index < PageCount(); ++index) {
    TEditorClass& editor = *EditorOfPage(index);
    for (auto [ruler, visible] : {std::pair{editor.WPRuler(), Settings_.HorizRuler},
                                  std::pair{editor.WPVertRuler(), Settings_.VertRuler}}) {
      auto* shown = dynamic_cast<TWPCustomRuler*>(ruler);
      if (shown == nullptr) continue;
      shown->SetUnits(units);
      shown->SetVisible(visible);
    }
  }
}
