// The typing font follows the keyboard's input language: a new language's character set picks the
// same font family's face for that script.
#include "base/win/windows_api.h"

#include <cstring>
#include <optional>
#include <string>

#include "base/ansi_string.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

namespace {

// Character sets up to this one (ANSI, default) name a face without its script.
constexpr BYTE kLastPlainCharset = DEFAULT_CHARSET;

struct TFamilySearch {
  const std::string* CurrentName;
  std::optional<std::string> FullName;
};

int CALLBACK FindFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  auto& search = *reinterpret_cast<TFamilySearch*>(data);
  const auto& described = *reinterpret_cast<const ENUMLOGFONTEXA*>(font);
  const std::string fullName(reinterpret_cast<const char*>(described.elfFullName));
  const std::string withScript = fullName + " " + reinterpret_cast<const char*>(described.elfScript);
  if (!SameText(fullName, *search.CurrentName) && !SameText(withScript, *search.CurrentName)) return 1;
  search.FullName = fullName;
  return 0;
}

int CALLBACK TakeFirstFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  auto& found = *reinterpret_cast<std::optional<std::string>*>(data);
  const auto& described = *reinterpret_cast<const ENUMLOGFONTEXA*>(font);
  std::string name(reinterpret_cast<const char*>(described.elfFullName));
  if (font->lfCharSet > kLastPlainCharset) {
    name += " ";
    name += reinterpret_cast<const char*>(described.elfScript);
  }
  found = std::move(name);
  return 0;
}

// The face of `family` that writes in `charset`, named as the font table keeps it.
std::optional<std::string> FaceForCharset(HDC dc, const std::string& family, BYTE charset) {
  LOGFONTA wanted{};
  // A face name the font description cannot hold is not asked for at all.
  if (family.size() >= sizeof(wanted.lfFaceName)) return std::nullopt;
  std::memcpy(wanted.lfFaceName, family.c_str(), family.size() + 1);
  wanted.lfCharSet = charset;
  std::optional<std::string> found;
  EnumFontFamiliesExA(dc, &wanted, &TakeFirstFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

void TWPCustomRtfEdit::SwitchFontCharset(int Charset) {
  if (Charset == InputCharset_ || !HandleAllocated()) return;
  if (Charset < 0 || Charset > 0xFF) return;
  InputCharset_ = Charset;
  TWPRTFTextInput& doc = Document();
  TTextHeader& header = doc.Header;
  const std::string current = header.Font(doc.CurrentAttr.Font).Name;
  HDC dc = GetDC(Handle_);
  TFamilySearch family{&current, std::nullopt};
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(dc, &all, &FindFamily, reinterpret_cast<LPARAM>(&family), 0);
  std::optional<std::string> face;
  if (family.FullName) face = FaceForCharset(dc, *family.FullName, static_cast<BYTE>(Charset));
  ReleaseDC(Handle_, dc);
  if (!face) return;
  const int slot = header.AddFontName(*face);
  // A full font table answers a slot holding another font: that font keeps its character set.
  if (!SameText(header.Font(slot).Name, *face)) return;
  header.Font(slot).Charset = Charset;
  doc.CurrentAttr.Font = static_cast<std::uint8_t>(slot);
  // Like a typing attribute set by hand, it holds until the cursor moves.
  AttrSetByHandAt_ = doc.Cursor;
}
