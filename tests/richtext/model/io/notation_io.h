#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/class_registry.h"
#include "base/stream.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/document_notation.h"

// A reader and writer of the document notation that stand in for the RTF pair, so loads and saves
// run through the whole format choice without a real format. What they were handed and whether
// they should fail is set through the static members below; each test resets them.

struct TNotationIoScript {
  // Reader: throw after the text went in (whole read: into the document; insert: into the chain).
  bool ReaderThrows = false;
  std::uint8_t ReaderResult = 0;
  // Writer: the results of head, body and tail; throw in the body.
  std::uint8_t HeadResult = 0;
  std::uint8_t BodyResult = 0;
  bool WriterThrows = false;
  bool WantsBaseAttr = false;

  // What the last reader and writer saw.
  std::string ReaderRole;
  std::string WriterRole;
  std::string ReaderBasePath;
  bool ReaderInsertMode = false;
  bool ReaderHadTarget = false;
  int InitCalls = 0;
  bool WriterNoNullChar = false;
  bool WriterDocIsEmpty = false;
  int WriterBaseFont = -1;
  int WriterBaseSize = -1;
  const TParagraph* WriterFromPar = nullptr;
  const TParagraph* WriterToPar = nullptr;
  int WriterFromPos = 0;
  int WriterToPos = 0;
  std::vector<std::string> Log;

  static TNotationIoScript& Current() {
    static TNotationIoScript script;
    return script;
  }
  static void Reset() { Current() = TNotationIoScript{}; }
};

class TNotationReader : public TWPCustomTextReader {
 public:
  virtual const char* Role() const { return "rtf"; }
  void HandleEscapeChar(std::uint8_t) override {}
  bool HandleChar(std::uint8_t) override { return false; }
  void AddChar(std::uint8_t) override {}
  void AddRawChar(std::uint8_t) override {}
  void SetStream(TStream*) override {}
  int Parse(TStream& stream, TParagraph*& first) override {
    TNotationIoScript& script = TNotationIoScript::Current();
    script.ReaderRole = Role();
    script.ReaderBasePath = BasePath;
    script.ReaderInsertMode = InsertMode;
    script.ReaderHadTarget = CurPar != nullptr;
    script.Log.push_back("parse");
    // A NUL ends the text, as it ends a document stored in a form file.
    std::string text = stream.ReadToEnd();
    text.resize(std::min(text.size(), text.find('\0')));
    if (CurPar != nullptr) {
      BuildDocument(*RtfText, text);
      first = RtfText->FirstPar;
    } else {
      first = BuildChain(text, RtfText->PlainText).Release();
    }
    Result = script.ReaderResult;
    if (script.ReaderThrows) throw std::runtime_error("reader failed halfway");
    return 0;
  }
};

class TNotationWriter : public TWPCustomTextWriter {
 public:
  virtual const char* Role() const { return "rtf"; }
  void WriteNumber(std::string&, std::int32_t) override {}
  void WriteHexByte(std::string&, std::uint8_t) override {}
  std::uint8_t WriteHexData(std::span<const std::uint8_t>) override { return 0; }
  std::string WriteEscaped(std::string_view text) override { return std::string(text); }
  void Init() override {
    TNotationIoScript& script = TNotationIoScript::Current();
    ++script.InitCalls;
    script.WriterRole = Role();
    NeedBaseAttr = script.WantsBaseAttr;
  }
  std::uint8_t WriteHead(TStream&) override {
    TNotationIoScript& script = TNotationIoScript::Current();
    script.WriterNoNullChar = NoNullChar;
    script.WriterDocIsEmpty = DocIsEmpty;
    script.WriterBaseFont = BaseFont;
    script.WriterBaseSize = BaseSize;
    script.WriterFromPar = FromPar;
    script.WriterToPar = ToPar;
    script.WriterFromPos = FromPos;
    script.WriterToPos = ToPos;
    script.Log.push_back("head");
    return script.HeadResult;
  }
  std::uint8_t WriteBody(TStream& stream) override {
    TNotationIoScript& script = TNotationIoScript::Current();
    script.Log.push_back("body");
    // The RTF writer drops control characters it has no control word for, so a NUL in the text
    // never ends what it wrote.
    std::string dump = DumpChain(RtfText->FirstPar);
    std::erase(dump, '\0');
    stream.WriteString(dump);
    if (script.WriterThrows) throw std::runtime_error("writer failed halfway");
    return script.BodyResult;
  }
  std::uint8_t WriteTail(TStream&) override {
    TNotationIoScript::Current().Log.push_back("tail");
    return 0;
  }
};

// The plain-text roles get the same behaviour under their own names, so a test can tell which role
// the choice took.
class TPlainNotationReader : public TNotationReader {
 public:
  const char* Role() const override { return "text"; }
};
class TPlainNotationWriter : public TNotationWriter {
 public:
  const char* Role() const override { return "text"; }
};

// Registers the pairs under the names of the RTF and plain-text classes (this test program links no
// real format) and resets the script.
inline void RegisterNotationIo() {
  TClassRegistry::Global().RegisterOnce<TNotationReader>("TWPRTFReader");
  TClassRegistry::Global().RegisterOnce<TNotationWriter>("TWPRTFWriter");
  TClassRegistry::Global().RegisterOnce<TPlainNotationReader>("TWPTextReader");
  TClassRegistry::Global().RegisterOnce<TPlainNotationWriter>("TWPTextWriter");
  TNotationIoScript::Reset();
}
