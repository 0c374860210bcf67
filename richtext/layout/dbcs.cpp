#include "richtext/layout/dbcs.h"

#include "base/platform_services.h"

namespace {

constexpr int kJapanese = 932;
constexpr int kSimplifiedChinese = 936;
constexpr int kKorean = 949;
constexpr int kTraditionalChinese = 950;

}  // namespace

bool IsLeadByte(unsigned char c, int codePage) {
  switch (codePage) {
    case kJapanese:
      return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    case kSimplifiedChinese:
    case kKorean:
    case kTraditionalChinese:
      return c >= 0x81 && c <= 0xFE;
    default:
      return false;
  }
}

bool IsSystemLeadByte(unsigned char c) {
  return IsLeadByte(c, SystemLocale().AnsiCodePage);
}
