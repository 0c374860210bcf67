#include "richtext/formats/charset_decoder.h"

#include <array>

#include "base/ansi_string.h"
#include "base/code_page.h"

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kLastBmp = 0xFFFF;
constexpr std::uint8_t kUnknown = '?';

struct TCharsetName {
  std::string_view Name;
  TCharsetDecoder::TCharset Charset;
};

// Latin-1 and ASCII pages are read as Windows-1252, as browsers do: it holds both.
constexpr std::array<TCharsetName, 11> kNames = {{
    {"utf-8", TCharsetDecoder::csUtf8},
    {"utf8", TCharsetDecoder::csUtf8},
    {"windows-1252", TCharsetDecoder::csWestern},
    {"cp1252", TCharsetDecoder::csWestern},
    {"iso-8859-1", TCharsetDecoder::csWestern},
    {"latin1", TCharsetDecoder::csWestern},
    {"us-ascii", TCharsetDecoder::csWestern},
    {"windows-1251", TCharsetDecoder::csCyrillic},
    {"cp1251", TCharsetDecoder::csCyrillic},
    {"x-cp1251", TCharsetDecoder::csCyrillic},
    {"ansi_1251", TCharsetDecoder::csCyrillic},
}};

}  // namespace

TCharsetDecoder::TCharset TCharsetDecoder::FromName(std::string_view name) {
  for (const TCharsetName& entry : kNames)
    if (SameText(name, entry.Name)) return entry.Charset;
  return csActive;
}

bool TCharsetDecoder::ByteOf(char32_t codePoint, std::uint8_t& out) {
  char c = static_cast<char>(kUnknown);
  const bool found =
      codePoint <= kLastBmp && ActiveCodePage().FromUnicode(static_cast<char16_t>(codePoint), c);
  out = found ? static_cast<std::uint8_t>(c) : kUnknown;
  return found;
}

void TCharsetDecoder::SetCharset(TCharset charset) {
  Charset_ = charset;
  Needed_ = 0;
}

bool TCharsetDecoder::FeedCodePoint(char32_t codePoint, std::uint8_t& out) {
  if (codePoint == kByteOrderMark) return false;
  if (!ByteOf(codePoint, out)) Lossy_ = true;
  return true;
}

bool TCharsetDecoder::Feed(std::uint8_t byte, std::uint8_t& out) {
  switch (Charset_) {
    case csUtf8:
      return FeedUtf8(byte, out);
    case csWestern:
    case csCyrillic: {
      const int page = Charset_ == csWestern ? TCodePage::cpWestern : TCodePage::cpCyrillic;
      if (byte < 0x80 || page == ActiveCodePage().Id()) break;
      return FeedCodePoint(TCodePage::Get(page).ToUnicode(static_cast<char>(byte)), out);
    }
    case csActive:
      break;
  }
  out = byte;
  return true;
}

bool TCharsetDecoder::FeedUtf8(std::uint8_t byte, std::uint8_t& out) {
  if (Needed_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      Pending_ = Pending_ << 6 | (byte & 0x3F);
      if (--Needed_ > 0) return false;
      // Overlong forms and surrogates name no character.
      if (Pending_ < Least_ || (Pending_ >= 0xD800 && Pending_ <= 0xDFFF)) {
        Lossy_ = true;
        out = kUnknown;
        return true;
      }
      return FeedCodePoint(Pending_, out);
    }
    // A sequence cut short is lost; the byte that cut it starts afresh.
    Needed_ = 0;
    Lossy_ = true;
  }
  if (byte < 0x80) {
    out = byte;
    return true;
  }
  if (byte >= 0xC2 && byte <= 0xDF) {
    Needed_ = 1;
    Pending_ = byte & 0x1F;
    Least_ = 0x80;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    Needed_ = 2;
    Pending_ = byte & 0x0F;
    Least_ = 0x800;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    Needed_ = 3;
    Pending_ = byte & 0x07;
    Least_ = 0x10000;
  } else {
    Lossy_ = true;
    out = kUnknown;
    return true;
  }
  return false;
}
