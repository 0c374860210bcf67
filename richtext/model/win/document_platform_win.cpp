#include "base/win/windows_api.h"
#include "richtext/model/document_platform.h"

namespace {

constexpr int kTextRoom = 128;

std::string TimeOfDay(DWORD flags) {
  char text[kTextRoom];
  const int length = GetTimeFormatA(LOCALE_USER_DEFAULT, flags, nullptr, nullptr, text, kTextRoom);
  return length > 0 ? std::string(text, static_cast<std::size_t>(length - 1)) : std::string();
}

class TWindowsDocumentPlatform : public TDocumentPlatform {
 public:
  std::string ShortDate() override {
    char text[kTextRoom];
    const int length = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, kTextRoom);
    return length > 0 ? std::string(text, static_cast<std::size_t>(length - 1)) : std::string();
  }
  std::string LongTime() override { return TimeOfDay(0); }
  std::string ShortTime() override { return TimeOfDay(TIME_NOSECONDS); }
  void Beep() override { MessageBeep(MB_OK); }
};

}  // namespace

TDocumentPlatform& DefaultDocumentPlatform() {
  static TWindowsDocumentPlatform platform;
  return platform;
}
