#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/win/windows_api.h"

// What the editor control's transfer tests put on the clipboard, hold on the keyboard and drop
// from the shell, as other programs and the user do.
namespace cliptest {

// Registers the object classes and the picture class files and clipboard pictures become, as the
// programs do at start-up.
void RegisterPictureObjects();

UINT RtfFormat();
UINT ObjectFormat();

// Empties the clipboard and puts each (format, bytes) block on it exactly as given, without a
// terminator the bytes do not have.
void PutOnClipboard(std::initializer_list<std::pair<UINT, std::string>> blocks);
// A text block as programs put it on the clipboard, with its terminating zero byte.
std::string Text(const std::string& text);
// Empties the clipboard and puts a bitmap of that size on it, as an image program does.
void PutBitmapOnClipboard(int width, int height);

// Presses one key with Ctrl held, for our code and for the translation into characters.
void PressWithCtrl(WORD key);

// A shell drop of one file at a client point, as the shell hands it to a window: a DROPFILES block
// with the name list, in memory the receiver releases with DragFinish.
void DropFile(HWND window, const std::string& fileName, POINT point);

// A folder of its own for the files a test drops, removed with them afterwards.
class TDropFolder {
 public:
  TDropFolder();
  ~TDropFolder();
  TDropFolder(const TDropFolder&) = delete;
  TDropFolder& operator=(const TDropFolder&) = delete;

  // Writes the file and answers its full name.
  std::string Write(const std::string& name, const std::string& bytes);
  std::string Name(const std::string& name) const { return Path_ + name; }

 private:
  std::string Path_;
  std::vector<std::string> Files_;
};

}  // namespace cliptest
