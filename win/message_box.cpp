#include "win/message_box.h"

#include "base/scoped_value.h"
#include "win/application.h"
#include "win/interface_text.h"

namespace {

// The code page of the box being shown when its caller gave one. The handlers that tests install
// answer boxes by their texts and need none, so it does not travel through their signature.
int& GivenCodePage() {
  static int codePage = 0;
  return codePage;
}

}  // namespace

TMessageBoxSeam::TValue TMessageBoxSeam::BuiltIn() {
  // Box texts are in the interface language, whose code page need not be the system's: through
  // the wide call a Russian box reads as Cyrillic on a Western system too.
  return [](HWND owner, const std::string& text, const std::string& caption, unsigned flags) {
    const int codePage = GivenCodePage() != 0 ? GivenCodePage() : WindowCodePage(owner);
    return MessageBoxW(owner, CodePageTextToWide(text, codePage).c_str(),
                       CodePageTextToWide(caption, codePage).c_str(), flags);
  };
}

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned flags,
                   int codePage) {
  // A box shown from inside this one (a nested message loop) gives its own.
  const TScopedValue<int> given(GivenCodePage(), codePage);
  return TPlatformSeam<TMessageBoxSeam>::Current()(owner, text, caption, flags);
}

void ShowMessage(const std::string& text) {
  Application.MessageBox(text, Application.Title, MB_OK);
}
