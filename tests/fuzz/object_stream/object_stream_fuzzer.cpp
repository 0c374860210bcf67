// Object streams come from the clipboard and from documents, the bytes a reader is chosen by from
// any file, and form files carry documents as "Data": whatever the bytes, the choice must leave the
// stream where it was, an object must load or refuse without reading past its stream, and a
// document read from "Data" must keep the model's invariants.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/memory_stream.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/format_choice.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/text_fields.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void ChooseReader(std::string_view bytes) {
  TMemoryStream stream{bytes};
  const std::int64_t start = bytes.empty() ? 0 : bytes.size() / 2;
  stream.SetPosition(start);
  SniffReaderName(stream);
  if (stream.Position() != start) Fail("sniffing moved the stream");
}

void LoadObjects(std::string_view bytes) {
  TWPRTFTextIo doc;
  TMemoryStream stream{bytes};
  TWPTagField field;
  field.LoadObject(&stream);
  TWPObject plain;
  plain.LoadObject(&stream);
  stream.SetPosition(0);
  TStreamObjectFacts facts;
  std::unique_ptr<TWPObject> made = CreateObjectFromStream(&doc, stream, facts);
  if (made != nullptr) {
    made->Document = nullptr;
    std::unique_ptr<TWPObject> copy = made->Clone(nullptr);
    if (copy == nullptr) Fail("a loaded object could not be cloned");
  }
}

void ReadFormData(std::string_view bytes) {
  TWPRTFTextIo doc;
  TMemoryStream stream{bytes};
  try {
    doc.ReadData(stream);
  } catch (const std::exception&) {
    // A reader may raise on damaged data; the document must still be whole.
  }
  if (const std::string fault = CheckModelInvariants(doc); !fault.empty()) {
    std::fprintf(stderr, "invariant broken: %s\n", fault.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    RegisterFormatClasses();
    RegisterObjectClasses();
    return true;
  }();
  (void)registered;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ChooseReader(bytes);
  LoadObjects(bytes);
  ReadFormData(bytes);
  return 0;
}
