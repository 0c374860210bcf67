// HTML arrives from files, the clipboard and other programs: whatever a page holds, the reader must
// end, leave a document that keeps the model's invariants, and that document, written as HTML and
// read back, must show the same words.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/class_registry.h"
#include "richtext/formats/html_object.h"
#include "richtext/formats/rtf_picture_object.h"
#include "tests/richtext/formats/html_round_trip.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

// A form field that collects what follows its tag up to the tag that closes it, and writes nothing.
class TFuzzMemo : public TWPObjectBase, public TWPHTMLObject {
 public:
  bool ReadHTMLTag(std::string_view, TWPCustomTextReader&) override { return true; }
  void AddContentChar(char, TWPCustomTextReader&) override {}
  bool IsInsideTag(std::string_view tag, TWPCustomTextReader&) override { return tag != "</textarea>"; }
  bool WriteHTML(TStream&, const std::string&) override { return true; }
};

// A picture that writes nothing.
class TFuzzPicture : public TWPObjectBase, public TWPRtfPictureObject {
 public:
  bool ReadRTFPicture(const TRtfPictureState&) override { return true; }
};

// A tag field that writes its HTML back, as the real one does.
class TFuzzTagField : public TWPObjectBase, public TWPHTMLObject, public TWPHTMLTagField {
 public:
  void SetCode(const std::string& code) override { Code_ = code; }
  void SetTag(const std::string&) override {}
  void RemoveCorners(bool, bool) override {}
  bool ReadHTMLTag(std::string_view, TWPCustomTextReader&) override { return false; }
  void AddContentChar(char, TWPCustomTextReader&) override {}
  bool IsInsideTag(std::string_view, TWPCustomTextReader&) override { return false; }
  bool WriteHTML(TStream& stream, const std::string&) override {
    return stream.Write(Code_.data(), Code_.size()) == Code_.size();
  }

 private:
  std::string Code_;
};

const bool kClasses = [] {
  TClassRegistry& registry = TClassRegistry::Global();
  registry.RegisterOnce<TFuzzMemo>("TWPOMemo");
  registry.RegisterOnce<TFuzzPicture>("TWPOImage");
  registry.RegisterOnce<TFuzzTagField>("TWPTagField");
  return true;
}();

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

void Read(TWPRTFText& doc, std::string_view html, TStoreHTMLComment mode, bool insert) {
  TWPHTMLReader reader;
  reader.HTMLCommentMode = mode;
  ReadDocument(doc, reader, html, insert);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || !kClasses) return 0;
  // The first byte picks the comment mode, the colour mode, the memory format, inserting and
  // double-byte mode.
  const std::uint8_t switches = data[0];
  const std::string_view html(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto mode = static_cast<TStoreHTMLComment>(switches & 3);
  TWPRTFText doc;
  doc.ExtendedColorMode = switches & 4;
  if (switches & 8) doc.SetMemoryFormat(fmPlainText);
  const bool insert = switches & 16;
  if (switches & 32) doc.DBCSMode = wpdb_Enabled;
  Read(doc, html, mode, insert);
  if (insert) return 0;
  if (const std::string fault = CheckModelInvariants(doc); !fault.empty()) Fail("invariant broken", fault);
  if (doc.MemoryFormat() == fmPlainText) return 0;
  TWPRTFText copy;
  copy.ExtendedColorMode = doc.ExtendedColorMode;
  copy.DBCSMode = doc.DBCSMode;
  Read(copy, WriteHtml(doc), mode, false);
  if (VisibleWords(copy) != VisibleWords(doc)) Fail("words lost", "HTML round trip");
  return 0;
}
