#include "tests/support/richtext/notation_document.h"

#include <string>

#include "base/stream.h"
#include "tests/support/richtext/document_notation.h"

namespace {

constexpr const char* kServedFormat = "RTF";

}  // namespace

bool TNotationDocument::SaveToStream(TStream& stream) {
  if (FailSaving || TextSaveFormat != kServedFormat) return false;
  const std::string text = DumpDocument(*this);
  return stream.Write(text.data(), text.size()) == text.size();
}

bool TNotationDocument::LoadFromStream(TStream& stream) {
  if (TextLoadFormat != kServedFormat) return false;
  std::string text(static_cast<std::size_t>(stream.Size() - stream.Position()), '\0');
  if (stream.Read(text.data(), text.size()) != text.size()) return false;
  BuildDocument(*this, text);
  return true;
}
