#include <ctime>

#include "richtext/model/document_platform.h"

namespace {

constexpr std::size_t kTextRoom = 64;

// The C library's locale formats stand for the system's.
std::string Now(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[kTextRoom];
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

class TPosixDocumentPlatform : public TDocumentPlatform {
 public:
  std::string ShortDate() override { return Now("%x"); }
  std::string LongTime() override { return Now("%X"); }
  std::string ShortTime() override { return Now("%R"); }
};

}  // namespace

TDocumentPlatform& DefaultDocumentPlatform() {
  static TPosixDocumentPlatform platform;
  return platform;
}
