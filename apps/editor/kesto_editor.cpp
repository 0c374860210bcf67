// KestoEditor: unless several copies are allowed, a start while a copy runs hands the document
// named on the command line to that copy and ends; otherwise the main window opens with that
// document, or with a new untitled one.
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "apps/editor/editor_settings.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/previous_instance.h"
#include "common/win/show_error_box.h"
#include "richtext/formats/format_classes.h"
#include "win/application.h"
#include "win/reg_ini_file.h"

namespace {

constexpr char ProgramTitle[] = "KestoEditor";
constexpr char HelpFileName[] = "KestoEditor.hlp";

// The first command-line argument, or empty; the others are not used.
std::string FirstArgument() {
  return __argc > 1 ? std::string(__argv[1]) : std::string();
}

bool MultipleInstancesAllowed() {
  TRegIniFile program(EditorSettingsKey);
  return ReadMultipleInstance(program);
}

// The spooler's first answer takes a while (the printer service is looked up and asked); the page's
// layout asks for the printers before the window shows. Asked first on a thread of its own, the
// spooler answers meanwhile, while the window and its bars are made.
void WakeSpooler() {
  std::thread([] {
    DWORD needed = 0;
    DWORD count = 0;
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &needed, &count);
  }).detach();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const DWORD startTick = GetTickCount();
  const std::string document = FirstArgument();
  try {
    FindInstanceMessage();
    if (!MultipleInstancesAllowed()) {
      if (HWND running = FindPreviousInstance()) {
        HandOverToPreviousInstance(running, document);
        return 0;
      }
    }
    WakeSpooler();
    RegisterFormatClasses();
    Application.Title = ProgramTitle;
    Application.HelpFile = HelpFileName;
    Application.OnException = [](TObject*, const std::exception& error) {
      ShowErrorBox(error, ProgramTitle);
    };
    // The window goes before the program's globals do, with the loop that served it.
    const auto form = std::make_unique<TfrmKestoEditor>(nullptr, true);
    Application.SetMainForm(form.get());
    form->SetStartTick(startTick);
    Application.OnIdle = [&form](TObject*, bool&) { form->ApplicationIdle(); };
    form->MakeStartPage();
    // Painted, bars and all, before the document is read, which for a large file takes a while.
    form->ShowStartPage();
    if (document.empty()) {
      form->FileNew();
    } else {
      Application.Guard([&] { form->OpenFile(document); });
    }
    Application.Run();
    Application.OnIdle = nullptr;
    return Application.ExitCode();
  } catch (const std::exception& error) {
    ShowErrorBox(error, ProgramTitle);
    return 1;
  }
}
