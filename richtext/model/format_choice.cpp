#include "richtext/model/format_choice.h"

#include <array>
#include <cstdint>

#include "base/ansi_string.h"
#include "base/class_registry.h"
#include "base/exception.h"
#include "base/stream.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/default_reader_writer.h"
#include "richtext/model/wp_defs.h"

namespace {

enum class TRole { Text, Rtf, Html, None };

// The role a file extension stands for; None decides nothing.
TRole RoleOfExtension(std::string_view extension) {
  if (SameText(extension, ".RTF") || SameText(extension, ".DOC")) return TRole::Rtf;
  if (SameText(extension, ".HTM") || SameText(extension, ".HTML")) return TRole::Html;
  if (SameText(extension, ".TXT")) return TRole::Text;
  return TRole::None;
}

TRole RoleOfFormat(std::string_view format) {
  if (SameText(format, "RTF")) return TRole::Rtf;
  if (SameText(format, "HTML")) return TRole::Html;
  if (SameText(format, "ANSI")) return TRole::Text;
  return TRole::None;
}

bool IsAuto(std::string_view format) {
  return SameText(format, "AUTO");
}

const std::string& WriterOfRole(TRole role) {
  const TDefaultReaderWriter& names = DefaultReaderWriter();
  return role == TRole::Rtf    ? names.RTFWriterName
         : role == TRole::Html ? names.HTMLWriterName
                               : names.TextWriterName;
}

const std::string& ReaderOfRole(TRole role) {
  const TDefaultReaderWriter& names = DefaultReaderWriter();
  return role == TRole::Rtf    ? names.RTFReaderName
         : role == TRole::Html ? names.HTMLReaderName
                               : names.TextReaderName;
}

// The English texts of the messages, for programs that have no string resources loaded.
std::string MessageText(int id) {
  std::string text;
  LoadOffsetString(id, text);
  if (!text.empty()) return text;
  switch (id) {
    case kWriterNotFoundMessage:
      return "Text-Writer class not found ";
    case kReaderNotFoundMessage:
      return "Text-Reader class not found ";
    default:
      return "Incorrect IO Class :";
  }
}

// The registered class of the expected kind; raises the engine's message otherwise.
template <class Base>
std::unique_ptr<Base> CreateIoClass(std::string_view className, int notFoundMessage) {
  const TClassInfo* info = TClassRegistry::Global().Find(className);
  if (info == nullptr) throw Exception(MessageText(notFoundMessage) + std::string(className));
  if (!info->InheritsFrom<Base>() || !info->Create)
    throw Exception(MessageText(kIncorrectIOClassMessage) + std::string(className));
  return TClassRegistry::Global().Create<Base>(className);
}

// Restores a stream's position when the sniffing is done, whatever it read.
class TPositionKeeper {
 public:
  explicit TPositionKeeper(TStream& stream) : Stream_(stream), Saved_(stream.Position()) {}
  ~TPositionKeeper() { Stream_.SetPosition(Saved_); }
  TPositionKeeper(const TPositionKeeper&) = delete;
  TPositionKeeper& operator=(const TPositionKeeper&) = delete;

 private:
  TStream& Stream_;
  std::int64_t Saved_;
};

int ReadOne(TStream& stream) {
  std::uint8_t c = 0;
  return stream.Read(&c, 1) == 1 ? c : -1;
}

bool IsLeadingBlank(int c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == 8;
}

bool LooksLikeRtf(TStream& stream) {
  TPositionKeeper keep(stream);
  int c = ReadOne(stream);
  while (IsLeadingBlank(c)) c = ReadOne(stream);
  if (c != '{') return false;
  std::array<char, 4> next{};
  return stream.Read(next.data(), next.size()) == next.size() && std::string_view(next.data(), 4) == "\\rtf";
}

bool IsHtmlTagName(std::string_view name) {
  static constexpr std::array<std::string_view, 7> kNames = {"html", "b", "p", "br", "title", "body", "h1"};
  for (std::string_view known : kNames)
    if (SameText(name, known)) return true;
  return false;
}

// A tag attempt collects bytes after "<" until ">"; a CR, a tenth byte or an empty name ends it.
bool LooksLikeHtml(TStream& stream) {
  TPositionKeeper keep(stream);
  constexpr std::size_t kMaxName = 9;
  std::array<char, kHtmlSniffLimit> bytes{};
  const std::size_t count = stream.Read(bytes.data(), bytes.size());
  bool inTag = false;
  std::string name;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = bytes[i];
    if (c == '\0') return false;
    if (!inTag) {
      if (c == '<') {
        inTag = true;
        name.clear();
      }
      continue;
    }
    if (c == '>') {
      if (!name.empty() && IsHtmlTagName(name)) return true;
      inTag = false;
    } else if (c == '\r' || name.size() == kMaxName) {
      inTag = false;
    } else {
      name += c;
    }
  }
  return false;
}

}  // namespace

std::string ChooseWriterName(std::string_view format, std::string_view extension, bool richAndFilled) {
  if (!extension.empty() && IsAuto(format)) {
    const TRole role = RoleOfExtension(extension);
    if (role != TRole::None) return WriterOfRole(role);
  }
  const TRole role = RoleOfFormat(format);
  if (role != TRole::None) return WriterOfRole(role);
  if (!format.empty() && !IsAuto(format)) return std::string(format);
  return WriterOfRole(richAndFilled ? TRole::Rtf : TRole::Text);
}

std::string ChooseReaderName(std::string_view format, std::string_view extension) {
  if (!extension.empty() && IsAuto(format)) {
    const TRole role = RoleOfExtension(extension);
    if (role != TRole::None) return ReaderOfRole(role);
  }
  const TRole role = RoleOfFormat(format);
  if (role != TRole::None) return ReaderOfRole(role);
  if (!format.empty() && !IsAuto(format)) return std::string(format);
  return {};
}

std::string SniffReaderName(TStream& stream) {
  if (LooksLikeRtf(stream)) return ReaderOfRole(TRole::Rtf);
  if (LooksLikeHtml(stream)) return ReaderOfRole(TRole::Html);
  return ReaderOfRole(TRole::Text);
}

std::unique_ptr<TWPCustomTextReader> CreateReaderByName(std::string_view className) {
  return CreateIoClass<TWPCustomTextReader>(className, kReaderNotFoundMessage);
}

std::unique_ptr<TWPCustomTextWriter> CreateWriterByName(std::string_view className) {
  return CreateIoClass<TWPCustomTextWriter>(className, kWriterNotFoundMessage);
}
