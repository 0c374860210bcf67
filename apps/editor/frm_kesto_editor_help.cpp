// The Help menu of the main window: the About box, the one the tray program shows, with the
// editor's name and version and the main window's interface language.
#include "apps/editor/frm_kesto_editor.h"
#include "apps/tray/show_about_box.h"
#include "win/application.h"

namespace {

constexpr char AboutTitle[] = "KestoEditor";
constexpr char AboutVersion[] = "4.0";
constexpr char AboutCopyright[] = "Copyright (c) Quillmere. All rights reserved.";
constexpr char MakerWebAddress[] = "https://quillmere.example";

}  // namespace

void TfrmKestoEditor::About() {
  HICON icon = Application.Icon().Empty() ? LoadIconA(nullptr, IDI_APPLICATION) : Application.Icon().Handle();
  ShowAboutBox(AboutTitle, AboutVersion, AboutCopyright, icon, false, MakerWebAddress, LangDispatcher,
               TAboutBoxStyle::AsDesigned);
}
