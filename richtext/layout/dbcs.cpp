#include "richtext/layout/dbcs.h"

#include "base/double_byte_code_page.h"
#include "base/platform_services.h"

bool IsLeadByte(unsigned char c, int codePage) {
  const TDoubleByteCodePage* page = TDoubleByteCodePage::Find(codePage);
  return page != nullptr && page->IsLeadByte(c);
}

bool IsSystemLeadByte(unsigned char c) {
  return IsLeadByte(c, SystemLocale().AnsiCodePage);
}
