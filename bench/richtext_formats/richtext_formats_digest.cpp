// Digests of what the RTF reader makes of documents and of what the writer writes back: two builds
// whose digests agree read and write those documents alike, to the last byte of every line record
// (its spare slots included) and every paragraph property the notation shows. A change that only
// makes reading or writing faster must leave every digest as it was.
//
//   richtext_formats_digest [--corpus=FOLDER] [FILE.rtf ...]
// Digests the bench's corpus document (one copy and four) and each file named, one line each:
// name, read result, model digest, written digest.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "base/memory_stream.h"
#include "bench/richtext_formats/corpus_rtf_document.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/corpus.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/format_io.h"

namespace {

// FNV-1a, 64 bits.
class TDigest {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) {
      State_ ^= static_cast<std::uint8_t>(c);
      State_ *= 0x100000001b3ULL;
    }
  }
  void Add(const void* data, std::size_t size) {
    Add(std::string_view(static_cast<const char*>(data), size));
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(State_));
    return text;
  }

 private:
  std::uint64_t State_ = 0xcbf29ce484222325ULL;
};

std::string ModelDigest(const TWPRTFText& doc) {
  TDigest digest;
  digest.Add(DumpChain(doc.FirstPar));
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      const std::uint16_t shape[] = {line->Length, line->Capacity, line->Flags};
      digest.Add(shape, sizeof shape);
      if (line->Text) digest.Add(line->Text.get(), line->Capacity);
      if (line->Attrs) digest.Add(line->Attrs.get(), sizeof(TAttr) * line->Capacity);
    }
    digest.Add("/");
  }
  return digest.Hex();
}

void PrintDigests(const std::string& name, const std::string& rtf) {
  TWPRTFText doc;
  const int result = ReadWhole<TWPRtfReader>(doc, rtf);
  const std::string model = ModelDigest(doc);
  TMemoryStream out;
  const int written = WriteWhole<TWPRTFWriter>(doc, out);
  TDigest bytes;
  bytes.Add(out.View());
  std::cout << name << " read=" << result << " model=" << model << " write=" << written
            << " written=" << bytes.Hex() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path corpus = DefaultCorpusFolder();
  const std::string_view option = "--corpus=";
  int first = 1;
  if (argc > 1 && std::string_view(argv[1]).substr(0, option.size()) == option) {
    corpus = std::string(std::string_view(argv[1]).substr(option.size()));
    first = 2;
  }
  try {
    const std::string document = CorpusRtfDocument(corpus);
    PrintDigests("corpus", document);
    PrintDigests("corpus-x4", CorpusRtfCopies(document, 4));
  } catch (const std::exception& e) {
    std::cerr << "richtext_formats_digest: " << e.what() << " (--corpus=FOLDER names another)\n";
    return 1;
  }
  for (int i = first; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << "richtext_formats_digest: cannot open " << argv[i] << '\n';
      return 1;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    PrintDigests(argv[i], bytes.str());
  }
  return 0;
}
