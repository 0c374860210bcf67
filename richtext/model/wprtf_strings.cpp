#include "richtext/model/wprtf_strings.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/file_stream.h"
#include "base/safe_save.h"
#include "base/scoped_value.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/format_choice.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr const char* kPlainWriter = "TWPTextWriter";
constexpr int kTextBufferReserve = 4;

}  // namespace

int TWPRtfStrings::Count() const {
  return Document_.CountParagraphs();
}

std::string TWPRtfStrings::Get(int index) const {
  const int length = Document_.ParagraphLengthByIndex(index);
  if (length <= 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(length + kTextBufferReserve));
  const int kept = Document_.GetParagraphText(index, buffer);
  return std::string(buffer.data(), static_cast<std::size_t>(kept));
}

void TWPRtfStrings::Put(int index, std::string s) {
  Document_.SetParagraphText(index, s, &Document_.CurrentAttr);
}

// The document's own insert puts a text after the paragraph it is given (a new first paragraph for
// 0, the end past the last); a line in between goes after its predecessor, so it lands at `index` as
// a string list promises.
void TWPRtfStrings::Insert(int index, std::string s) {
  if (index <= 0 || index >= Count()) {
    Document_.InsertParagraphText(std::max(index, 0), s, &Document_.CurrentAttr);
    return;
  }
  TParagraph* before = Document_.ParagraphByIndex(index - 1);
  Document_.InsertParagraph(before, kNewParagraphRoom);
  Document_.SetParagraphText(index, s, &Document_.CurrentAttr);
  Document_.Reformat(1);
}

void TWPRtfStrings::Delete(int index) {
  Document_.DeleteParagraphByIndex(index);
}

void TWPRtfStrings::Clear() {
  Document_.Clear();
}

void TWPRtfStrings::SetUpdateState(bool updating) {
  if (!updating) Document_.Reformat(1);
}

void TWPRtfStrings::LoadFromStream(TStream& stream) {
  TScopedValue format(Document_.TextLoadFormat, std::string("AUTO"));
  Document_.Clear();
  Document_.LoadFromStream(stream);
}

std::uint8_t TWPRtfStrings::WritePlain(TStream& stream) const {
  std::unique_ptr<TWPCustomTextWriter> writer = CreateWriterByName(kPlainWriter);
  writer->Init();
  return Document_.WriteWithWriter(stream, writer.get());
}

void TWPRtfStrings::SaveToStream(TStream& stream) const {
  WritePlain(stream);
}

void TWPRtfStrings::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

// The file is replaced only when the writer finished its work.
void TWPRtfStrings::SaveToFile(const std::string& fileName) const {
  TSafeSaveStream file(fileName);
  TScopedValue saving(Document_.SavingToFile, true);
  if (WritePlain(file) == kWriteDone) file.Commit();
}
