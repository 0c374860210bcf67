// Waits for the editor's main window (of another process) and writes a picture of the whole window, its
// title and menu bars with it, to the screenshot folder; the run command uses it to show what the editor
// looks like without a display of the user's. Prints the picture's path; exits 1 when no window came or no
// picture was made.
#include <cstdio>
#include <string>

#include "base/win/windows_api.h"
#include "tests/support/win/window_shot.h"

int main(int argc, char** argv) {
  const std::string name = argc > 1 ? argv[1] : "KestoEditor";
  HWND editor = nullptr;
  for (int attempt = 0; attempt < 300 && editor == nullptr; ++attempt) {
    editor = FindWindowA("TfrmKestoEditor", nullptr);
    if (editor == nullptr) Sleep(100);
  }
  if (editor == nullptr) {
    std::fprintf(stderr, "no editor window appeared\n");
    return 1;
  }
  // The editor paints its pages once its first messages are handled.
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(editor, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer);
  Sleep(1500);
  const std::string path = SaveWindowShot(editor, name, true);
  if (path.empty()) {
    std::fprintf(stderr, "the editor window could not be pictured\n");
    return 1;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}
