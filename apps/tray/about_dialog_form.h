#pragma once

#include <string>

// The About dialog as its controller drives it. The Windows form implements it; tests script it.
class TAboutDialogForm {
 public:
  virtual ~TAboutDialogForm() = default;

  // The firm edition's picture, or the program's.
  virtual void ShowGlyph(bool firmGlyph) = 0;
  virtual void SetAppTitle(const std::string& caption) = 0;
  virtual void PlaceAppTitle(int left) = 0;
  virtual void SetCopyright(const std::string& text) = 0;
  // The line naming the firm the edition was made for.
  virtual void ShowCompany(bool visible) = 0;
  virtual void PlaceEtchedLine(int left, int width) = 0;
  virtual void SetWebsite(const std::string& caption, const std::string& url) = 0;
  // `inFront`: the dialog takes the foreground as it shows.
  virtual void ShowModalDialog(bool inFront) = 0;
  // Frees the form once the messages already sent to it are handled.
  virtual void Release() = 0;
};
