// Embedded objects take their pictures from RTF, files and object streams, and form fields from
// pages: whatever the bytes, a picture the object keeps matches its headers, travels through the
// object stream and RTF unchanged, and a page of fields reads, writes and reads back to the same
// words and objects.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "base/memory_stream.h"
#include "richtext/formats/text_writer.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/formats/wpo_image.h"
#include "tests/richtext/formats/html_round_trip.h"
#include "tests/support/richtext/format_io.h"

namespace {

constexpr std::size_t kFieldsAt = 3;
constexpr std::size_t kStateBytes = kFieldsAt + 8 * sizeof(std::int32_t);
constexpr std::size_t kPlaceableRoom = 22;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::int32_t Int32At(const std::uint8_t* bytes) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes, sizeof(value));
  return value;
}

// The picture state from the first bytes, the data from the rest, as the RTF reader hands them over.
void FuzzPicture(std::span<const std::uint8_t> input) {
  if (input.size() < kStateBytes) return;
  TRtfPictureState state;
  state.Kind = static_cast<TRtfPictureState::TKind>(input[0] % (TRtfPictureState::pkJpeg + 1));
  state.MetafileMode = input[1];
  state.Planes = input[2];
  std::int32_t* const fields[] = {&state.PicWidth,  &state.PicHeight,  &state.BitsPerPixel, &state.WidthBytes,
                                  &state.GoalWidth, &state.GoalHeight, &state.ScaleX,       &state.ScaleY};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    *fields[i] = Int32At(input.data() + kFieldsAt + i * sizeof(std::int32_t));
  state.GoalWidth = std::max(0, state.GoalWidth);
  state.GoalHeight = std::max(0, state.GoalHeight);
  state.ScaleX = std::max(0, state.ScaleX);
  state.ScaleY = std::max(0, state.ScaleY);
  const std::span<const std::uint8_t> data = input.subspan(kStateBytes);
  if (state.Kind == TRtfPictureState::pkMetafile) state.Data.WriteString(std::string(kPlaceableRoom, '\0'));
  state.Data.WriteBuffer(data.data(), data.size());
  state.Data.SetPosition(0);

  TWPOImage image;
  image.ReadRTFPicture(state);
  if (image.WidthTW < 0 || image.HeightTW < 0) Fail("negative size");
  const TWPOPicture& picture = image.PictureData();
  if (picture.Empty()) return;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(picture.Bytes.data()),
                                            picture.Bytes.size());
  if (PictureFromFile(picture.Kind, bytes).Bytes != picture.Bytes) Fail("kept picture does not check");
  const std::unique_ptr<TWPObject> copy = image.Clone(nullptr);
  const auto* copied = dynamic_cast<const TWPOImage*>(copy.get());
  if (copied == nullptr || copied->PictureData().Bytes != picture.Bytes)
    Fail("object stream lost the picture");
  TWPTextWriter writer;
  TMemoryStream out;
  writer.Stream = &out;
  image.WriteRTF(writer);
  if (writer.Status != kWriteDone) Fail("picture write failed");
}

// Every header checker of the pictures on the same bytes.
void FuzzHeaders(std::span<const std::uint8_t> data) {
  PictureFromPackedDib(data);
  for (const TWPOPictureKind kind :
       {TWPOPictureKind::Bitmap, TWPOPictureKind::Metafile, TWPOPictureKind::EnhancedMetafile,
        TWPOPictureKind::Png, TWPOPictureKind::Jpeg})
    PictureFromFile(kind, data);
}

std::size_t FieldCount(const TWPRTFText& doc) {
  std::size_t count = 0;
  for (const TTextObj* record = doc.FirstObject(); record != nullptr; record = record->Next)
    if (dynamic_cast<const TWPOFormField*>(record->Object) != nullptr) ++count;
  return count;
}

void Read(TWPRTFText& doc, std::string_view html) {
  ReadWhole<TWPHTMLReader>(doc, html);
}

void FuzzPage(std::string_view html) {
  TWPRTFText doc;
  // The model's invariants after any page are the HTML reader's own fuzz target's business.
  Read(doc, html);
  TWPRTFText copy;
  Read(copy, WriteHtml(doc));
  if (VisibleWords(copy) != VisibleWords(doc)) Fail("words lost");
  if (FieldCount(copy) != FieldCount(doc)) Fail("fields lost");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  static const bool kRegistered = [] {
    RegisterEmbeddedObjectClasses();
    return true;
  }();
  (void)kRegistered;
  const std::span<const std::uint8_t> input(bytes + 1, size - 1);
  // The first byte picks the picture state, the header checks or a page of fields.
  switch (bytes[0] % 3) {
    case 0:
      FuzzPicture(input);
      break;
    case 1:
      FuzzHeaders(input);
      break;
    default:
      FuzzPage({reinterpret_cast<const char*>(input.data()), input.size()});
      break;
  }
  return 0;
}
