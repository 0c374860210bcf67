#include "richtext/model/wprtf_text_io.h"

#include <memory>

#include "base/ansi_string.h"
#include "base/class_registry.h"
#include "base/file_name.h"
#include "base/file_stream.h"
#include "base/memory_stream.h"
#include "base/property_block.h"
#include "base/safe_save.h"
#include "base/scoped_value.h"
#include "base/stream.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/format_choice.h"
#include "richtext/model/text_fields.h"

TWPRTFTextIo::TWPRTFTextIo() : NumberingField_(std::make_unique<TWPNumberingField>()) {
  NumberingField_->Document = this;
  Cursor = {FirstPar, FirstPar->FirstLine, 0};
  PrepareMaps(nullptr);
}

TWPRTFTextIo::~TWPRTFTextIo() = default;

bool& TWPRTFTextIo::Ready() {
  static bool ready = true;
  return ready;
}

bool TWPRTFTextIo::Clear() {
  TScopedValue gauges(GaugesOff, true);
  Printing = false;
  // The selected object's record is about to be freed: nothing may keep pointing at it.
  SelectObject(nullptr);
  Cursor.Clear();
  ClearSelection();
  const bool cleared = TWPRTFText::Clear();
  Cursor = {FirstPar, FirstPar->FirstLine, 0};
  CurrentAttr = TAttr{};
  FirstPar->SpaceBefore = 0;
  FirstPar->SpaceAfter = 0;
  FirstPar->Flags |= parNeedsReformat;
  LayoutComplete_ = false;
  PageTops_.clear();
  MarkedCellCount = 0;
  return cleared;
}

bool TWPRTFTextIo::LoadFromStream(TStream& stream) {
  LastIOResult = kReadFailed;
  std::string name = ChooseReaderName(TextLoadFormat, FileExtension);
  if (name.empty()) name = SniffReaderName(stream);
  std::unique_ptr<TWPCustomTextReader> reader = CreateReaderByName(name);
  try {
    ReadWithReader(&stream, reader.get());
    LastIOResult = reader->Result;
  } catch (const std::exception&) {
    LastIOResult = kReadFailed;
  }
  return LastIOResult == kReadDone;
}

bool TWPRTFTextIo::SaveToStream(TStream& stream) {
  LastIOResult = kWriteFailed;
  const bool richAndFilled = MemoryFormat() == fmRichText && !IsEmpty();
  std::unique_ptr<TWPCustomTextWriter> writer =
      CreateWriterByName(ChooseWriterName(TextSaveFormat, FileExtension, richAndFilled));
  writer->Init();
  LastIOResult = WriteWithWriter(stream, writer.get());
  return LastIOResult == kWriteDone;
}

bool TWPRTFTextIo::SaveSelectionToStream(TStream& stream) {
  LastIOResult = kWriteFailed;
  const bool richAndFilled = MemoryFormat() == fmRichText && !IsEmpty();
  std::unique_ptr<TWPCustomTextWriter> writer =
      CreateWriterByName(ChooseWriterName(TextSaveFormat, FileExtension, richAndFilled));
  writer->Init();
  // An object selected alone is written as its placeholder character.
  const bool objectOnly = !TWPRTFText::HasSelection() && SelectedObjectRecord != nullptr;
  struct TObjectSelection {
    TWPRTFTextIo& Doc;
    bool Active;
    ~TObjectSelection() {
      if (Active) Doc.ClearSelection();
    }
  } objectSelection{*this, objectOnly};
  if (objectOnly) SelectObjectChar(SelectedObjectRecord->Id);
  LastIOResult = WriteSelection(stream, writer.get());
  return LastIOResult == kWriteDone;
}

std::uint8_t TWPRTFTextIo::WriteRangeWithFormat(const std::string& format, TStream& stream,
                                                TParagraph* fromPar, TLine* fromLine, int fromPos,
                                                TParagraph* toPar, TLine* toLine, int toPos) {
  LastIOResult = kWriteFailed;
  const bool richAndFilled = MemoryFormat() == fmRichText && !IsEmpty();
  std::unique_ptr<TWPCustomTextWriter> writer =
      CreateWriterByName(ChooseWriterName(format, {}, richAndFilled));
  writer->Init();
  LastIOResult = WriteRange(stream, writer.get(), fromPar, fromLine, fromPos, toPar, toLine, toPos);
  return LastIOResult;
}

namespace {

// Sets a document's file-call state for the duration of one file load or save.
class TFileCallState {
 public:
  TFileCallState(TWPRTFTextIo& doc, const std::string& fileName)
      : Doc_(doc), Extension_(doc.FileExtension, UpperCase(ExtractFileExt(fileName))) {
    if (Doc_.HTMLFilePath.empty()) {
      Doc_.HTMLFilePath = ExtractFilePath(fileName);
      SetPath_ = true;
    }
  }
  ~TFileCallState() {
    if (SetPath_) Doc_.HTMLFilePath.clear();
  }
  TFileCallState(const TFileCallState&) = delete;
  TFileCallState& operator=(const TFileCallState&) = delete;

 private:
  TWPRTFTextIo& Doc_;
  TScopedValue<std::string> Extension_;
  bool SetPath_ = false;
};

}  // namespace

void TWPRTFTextIo::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFileContent(file, fileName);
}

void TWPRTFTextIo::LoadFileContent(TStream& content, const std::string& fileName) {
  TFileCallState state(*this, fileName);
  LoadedFilePath = ExtractFilePath(fileName);
  LoadFromStream(content);
}

// The original file is replaced only by a complete save the writer reported as done.
void TWPRTFTextIo::SaveToFile(const std::string& fileName) {
  TFileCallState state(*this, fileName);
  TScopedValue saving(SavingToFile, true);
  TSafeSaveStream file(fileName);
  if (SaveToStream(file)) file.Commit();
}

namespace {

constexpr const char* kFormRtfWriter = "TWPRTFWriter";
constexpr const char* kFormRtfReader = "TWPRTFReader";
constexpr std::uint32_t kDataTerminator = 0;

// The named class when it is registered as one of the kind, else null.
template <class Base>
std::unique_ptr<Base> CreateIfRegistered(std::string_view name) {
  const TClassInfo* info = TClassRegistry::Global().Find(name);
  if (info == nullptr || !info->Create || !info->InheritsFrom<Base>()) return nullptr;
  return TClassRegistry::Global().Create<Base>(name);
}

}  // namespace

void TWPRTFTextIo::WriteData(TStream& stream) {
  std::unique_ptr<TWPCustomTextWriter> writer = CreateIfRegistered<TWPCustomTextWriter>(kFormRtfWriter);
  if (writer == nullptr) return;
  writer->Init();
  WriteWithWriter(stream, writer.get());
  stream.WriteBuffer(&kDataTerminator, sizeof kDataTerminator);
}

void TWPRTFTextIo::ReadData(TStream& stream) {
  TScopedValue loading(LoadingFromForm, true);
  Clear();
  std::unique_ptr<TWPCustomTextReader> reader = CreateIfRegistered<TWPCustomTextReader>(kFormRtfReader);
  if (reader == nullptr) return;
  try {
    ReadWithReader(&stream, reader.get());
    LastIOResult = reader->Result;
  } catch (...) {
    Clear();
    throw;
  }
}

void TWPRTFTextIo::DefineProperties(TPropertyTable& table, const std::string& prefix) {
  table.Binary(
      prefix + "Data",
      [this] {
        TMemoryStream stream;
        WriteData(stream);
        return std::string(stream.View());
      },
      [this](const std::string& bytes) {
        TMemoryStream stream(bytes);
        ReadData(stream);
      },
      [this] { return HasDataProperty(); });
}
