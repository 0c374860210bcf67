#include "apps/editor/document_format.h"

#include "base/ansi_string.h"
#include "base/file_name.h"

bool IsRtfExtension(std::string_view extension) {
  return SameText(extension, ".RTF");
}

bool IsHtmlExtension(std::string_view extension) {
  return SameText(extension, ".HTM") || SameText(extension, ".HTML");
}

std::string LoadFormatFor(std::string_view path) {
  return IsRtfExtension(ExtractFileExt(path)) ? AutoFormat : AnsiFormat;
}

std::string SaveFormatFor(std::string_view path) {
  return IsRtfExtension(ExtractFileExt(path)) ? RtfFormat : AnsiFormat;
}
