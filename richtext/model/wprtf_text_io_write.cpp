#include <algorithm>
#include <array>
#include <cstdint>

#include "base/memory_stream.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

// Room a memory stream gets before a writer runs, so most writes need no reallocation.
constexpr std::int64_t kMemoryStreamGrowth = 10000;

// Grows a memory stream for the writer and trims it to what was written, also when the writer
// raises.
class TOutputRoom {
 public:
  explicit TOutputRoom(TStream& stream) : Memory_(dynamic_cast<TMemoryStream*>(&stream)) {
    if (Memory_ != nullptr) Memory_->SetSize(Memory_->Size() + kMemoryStreamGrowth);
  }
  ~TOutputRoom() {
    if (Memory_ != nullptr) Memory_->SetSize(Memory_->Position());
  }
  TOutputRoom(const TOutputRoom&) = delete;
  TOutputRoom& operator=(const TOutputRoom&) = delete;

 private:
  TMemoryStream* Memory_;
};

void MarkColor(TTextHeader& header, int index) {
  if (index >= 0 && index < kColorEntries) header.ColorEntry(index).Used = true;
}

// A colour byte holds one index in the extended colour mode, else two four-bit indexes.
void MarkColorByte(TTextHeader& header, std::uint8_t value, bool extended) {
  if (extended) {
    MarkColor(header, value);
  } else {
    MarkColor(header, value & 0xF);
    MarkColor(header, value >> 4);
  }
}

void MarkParagraphColors(TTextHeader& header, const TParagraph& par, bool extended) {
  MarkColorByte(header, par.ShadingColor, extended);
  for (int i = 0; i < kBorderColorBytes; ++i)
    MarkColorByte(header, par.Border.Data[kBorderColorByte + i], extended);
}

// The index with the highest count; the lower index on equal counts.
int MostFrequent(const std::array<int, 256>& counts) {
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace

void CountFontAndColourUse(TWPRTFTextIo& doc, TWPCustomTextWriter* writer) {
  const bool marks = doc.UseColorMarks;
  const bool extended = doc.ExtendedColorMode;
  if (marks)
    for (int i = 0; i < kColorEntries; ++i) doc.Header.ColorEntry(i).Used = false;
  std::array<int, 256> fonts{};
  std::array<int, 256> sizes{};
  doc.ForEachChain([&](TParagraph* first) {
    for (TParagraph* par = first; par != nullptr; par = par->Next) {
      if (marks) MarkParagraphColors(doc.Header, *par, extended);
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
        if (!line->Attrs) continue;
        for (int i = 0; i < line->Length; ++i) {
          const TAttr& attr = line->Attrs[static_cast<std::size_t>(i)];
          ++fonts[attr.Font];
          ++sizes[attr.Size];
          if (marks) {
            MarkColor(doc.Header, TextColorOf(attr, extended));
            MarkColor(doc.Header, BackgroundColorOf(attr, extended));
          }
        }
      }
    }
  });
  if (writer != nullptr && writer->NeedBaseAttr) {
    writer->BaseFont = MostFrequent(fonts);
    writer->BaseSize = MostFrequent(sizes);
  }
}

void TWPRTFTextIo::HandOver(TWPCustomTextWriter& writer) {
  writer.RtfText = this;
  writer.BitmapMode = WriteBitmapMode;
  writer.HTMLFilePath = HTMLFilePath;
  writer.ClipboardCopy = ClipboardCopy;
  writer.SavingToFile = SavingToFile;
  writer.CopyInsideCell = CopyInsideCell;
  writer.NoNullChar = SavingToFile || (Header.StoreOptions & soNoNULLChar) != 0;
  writer.SkipInsertPoints = HideInsertPoints;
  writer.SkipAutomaticText = HideAutomaticText;
  writer.DocIsEmpty = IsEmpty();
  writer.FromPar = FirstPar;
  writer.FromLine = nullptr;
  writer.FromPos = 0;
  writer.ToPar = nullptr;
  writer.ToLine = nullptr;
  writer.ToPos = 0;
}

std::uint8_t TWPRTFTextIo::RunWriter(TStream& stream, TWPCustomTextWriter& writer) {
  TOutputRoom room(stream);
  writer.Stream = &stream;
  std::uint8_t result = writer.WriteHead(stream);
  if (result == kWriteDone) result = writer.WriteBody(stream);
  if (result == kWriteDone) result = writer.WriteTail(stream);
  return result;
}

std::uint8_t TWPRTFTextIo::WriteWithWriter(TStream& stream, TWPCustomTextWriter* writer) {
  if (writer == nullptr) return kWriteFailed;
  HandOver(*writer);
  writer->Init();
  if (writer->NeedBaseAttr || UseColorMarks) CountFontAndColourUse(*this, writer);
  return RunWriter(stream, *writer);
}

std::uint8_t TWPRTFTextIo::WriteRange(TStream& stream, TWPCustomTextWriter* writer, TParagraph* fromPar,
                                      TLine* fromLine, int fromPos, TParagraph* toPar, TLine* toLine,
                                      int toPos) {
  if (writer == nullptr) return kWriteFailed;
  HandOver(*writer);
  writer->NoNullChar = writer->NoNullChar || LayoutNoNullChar;
  if (fromPar == nullptr && toPar != nullptr) {
    fromPar = FirstPar;
    fromLine = FirstPar != nullptr ? FirstPar->FirstLine : nullptr;
    fromPos = 0;
  } else if (fromPar != nullptr && toPar == nullptr) {
    toPar = FirstPar;
    while (toPar != nullptr && toPar->Next != nullptr) toPar = toPar->Next;
    toLine = LastLine(toPar);
    toPos = toLine != nullptr ? toLine->Length : 0;
  }
  if (fromPar != nullptr) {
    writer->FromPar = fromPar;
    writer->FromLine = fromLine;
    writer->FromPos = fromPos;
    writer->ToPar = toPar;
    writer->ToLine = toLine;
    writer->ToPos = toPos;
  }
  return RunWriter(stream, *writer);
}

std::uint8_t TWPRTFTextIo::WriteSelection(TStream& stream, TWPCustomTextWriter* writer) {
  if (!TWPRTFText::HasSelection()) return kWriteDone;
  TTextPosition from = SelReversed ? SelEnd : SelAnchor;
  TTextPosition to = SelReversed ? SelAnchor : SelEnd;
  return WriteRange(stream, writer, from.Par, from.Line, from.Pos, to.Par, to.Line, to.Pos);
}
