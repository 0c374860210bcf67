// The picture object in RTF: written as a picture group (or a field for a linked file) and read
// back from the picture the RTF reader collected.
#include <algorithm>
#include <climits>
#include <limits>

#include "base/byte_span.h"
#include "base/picture_format.h"
#include "richtext/formats/rtf_anchor_words.h"
#include "richtext/formats/wpo_image.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/twips.h"
#include "richtext/model/wp_defs.h"

namespace {

constexpr int kTwipsPerCentimetreTenth = 144;  // 144 twips are 254 hundredths of a millimetre
constexpr int kHundredthsMmPerTenth = 254;
constexpr int kPercent = 100;
constexpr int kTwipsMappingMode = 6;
constexpr int kHundredthsMmMappingMode = 8;
constexpr int kDefaultScreenPixelsPerInch = 96;

std::string Word(std::string_view name, std::int64_t value) {
  return "\\" + std::string(name) + std::to_string(value);
}

// The goal size after the scale, in 64 bits and clamped to what an object holds.
int ScaledGoal(std::int32_t goal, std::int32_t percent) {
  std::int64_t value = goal;
  if (percent != 0) value = (value * percent + kPercent / 2) / kPercent;
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

int PixelsToTwips(int pixels) {
  return std::max(0, WPMulDiv(pixels, kTwipsPerInch, ScreenPixelsPerInch));
}

// The words a picture group was read with, in the order a writer gives them.
std::string PictureWords(const TRtfPictureState& state) {
  static constexpr std::string_view kKindWords[] = {"\\wmetafile", "\\emfblip", "\\dibitmap0", "\\wbitmap0",
                                                    "\\wbmpfile",  "\\pngblip", "\\jpegblip"};
  std::string words(kKindWords[state.Kind]);
  if (state.Kind == TRtfPictureState::pkMetafile) words += std::to_string(state.MetafileMode);
  const struct {
    std::string_view Name;
    std::int32_t Value;
  } kValues[] = {{"wbmbitspixel", state.BitsPerPixel},
                 {"wbmplanes", state.Planes},
                 {"wbmwidthbytes", state.WidthBytes},
                 {"picw", state.PicWidth},
                 {"pich", state.PicHeight},
                 {"picscalex", state.ScaleX},
                 {"picscaley", state.ScaleY},
                 {"picwgoal", state.GoalWidth},
                 {"pichgoal", state.GoalHeight}};
  for (const auto& value : kValues)
    if (value.Value != 0) words += Word(value.Name, value.Value);
  return words;
}

}  // namespace

std::string TWPOImage::RTFPictureHead() const {
  if (Picture_.Empty() && !UndecodedWords_.empty()) {
    std::string head = "{\\pict";
    if (Record != nullptr) head += RtfAnchorWords(*Record);
    return head + UndecodedWords_ + "\r\n";
  }
  if (WidthTW <= 0 || HeightTW <= 0 || Picture_.Empty()) return {};
  std::string head = "{\\pict";
  if (Record != nullptr) head += RtfAnchorWords(*Record);
  const std::string goal = Word("picwgoal", WidthTW) + Word("pichgoal", HeightTW);
  const std::string metric =
      Word("picw", WPMulDiv(WidthTW, kHundredthsMmPerTenth, kTwipsPerCentimetreTenth)) +
      Word("pich", WPMulDiv(HeightTW, kHundredthsMmPerTenth, kTwipsPerCentimetreTenth));
  switch (Picture_.Kind) {
    case TWPOPictureKind::Metafile:
      head += "\\wmetafile8" + metric + goal;
      break;
    case TWPOPictureKind::EnhancedMetafile:
      head += "\\emfblip" + metric + goal;
      break;
    case TWPOPictureKind::Bitmap: {
      const TWPOBitmapFacts facts = BitmapFacts(Picture_);
      const std::int64_t width = Picture_.Width;
      const std::int64_t height = Picture_.Height;
      head += "\\dibitmap0" + Word("wbmbitspixel", facts.BitsPerPixel) + Word("wbmplanes", facts.Planes) +
              Word("wbmwidthbytes", (width * facts.BitsPerPixel + CHAR_BIT - 1) / CHAR_BIT) +
              Word("picw", width) + Word("pich", height) +
              Word("picscalex", WPMulDiv(WidthTW, kPercent, Picture_.Width)) +
              Word("picscaley", WPMulDiv(HeightTW, kPercent, Picture_.Height)) + Word("picwgoal", width) +
              Word("pichgoal", height);
      break;
    }
    case TWPOPictureKind::Png:
    case TWPOPictureKind::Jpeg: {
      int width = 0;
      int height = 0;
      if (!PicturePixelSize(Picture_, ScreenPixelsPerInch, width, height)) {
        width = WPMulDiv(WidthTW, ScreenPixelsPerInch, kTwipsPerInch);
        height = WPMulDiv(HeightTW, ScreenPixelsPerInch, kTwipsPerInch);
      }
      head += (Picture_.Kind == TWPOPictureKind::Png ? "\\pngblip" : "\\jpegblip") + Word("picw", width) +
              Word("pich", height) + goal;
      break;
    }
    case TWPOPictureKind::None:
      break;
  }
  return head + "\r\n";
}

std::string_view TWPOImage::RTFPictureData() const {
  if (Picture_.Empty()) return UndecodedData_;
  const std::string_view bytes = Picture_.Bytes;
  if (Picture_.Kind == TWPOPictureKind::Metafile)
    return bytes.substr(std::min(bytes.size(), kPlaceableHeaderSize));
  if (Picture_.Kind == TWPOPictureKind::Bitmap)
    return bytes.substr(std::min(bytes.size(), kBitmapFileHeaderSize));
  return bytes;
}

void TWPOImage::WriteRTF(TWPCustomTextWriter& writer) {
  if (writer.Stream == nullptr) return;
  const auto write = [&writer](std::string_view text) {
    return writer.Stream->Write(text.data(), text.size()) == text.size();
  };
  bool written = true;
  const std::string& linked = !FileName.empty() ? FileName : StreamName;
  if (!linked.empty()) {
    // A field instruction doubles its backslashes; the RTF text then escapes each of them again.
    std::string instruction;
    for (char c : linked) instruction += c == '\\' ? std::string("\\\\") : std::string(1, c);
    written = write("\r{\\field{\\*\\fldinst{INCLUDEPICTURE \"" + writer.WriteEscaped(instruction) +
                    "\" MERGEFORMAT}}}");
  } else {
    const std::string head = RTFPictureHead();
    if (head.empty()) return;
    written = write(head) && writer.WriteHexData(BytesOf(RTFPictureData())) == kWriteDone && write("}");
  }
  if (!written && writer.Status == kWriteDone) writer.Status = kWriteFailed;
}

bool TWPOImage::ReadRTFPicture(const TRtfPictureState& state) {
  const std::span<const std::uint8_t> data = BytesOf(state.Data.View());
  if (data.empty()) return false;
  TWPOPicture picture;
  int width = 0;
  int height = 0;
  switch (state.Kind) {
    case TRtfPictureState::pkBitmap:
      picture = PictureFromDeviceBitmap(state.PicWidth, state.PicHeight, state.Planes, state.BitsPerPixel,
                                        state.WidthBytes, data);
      break;
    case TRtfPictureState::pkDib:
      picture = PictureFromPackedDib(data);
      break;
    case TRtfPictureState::pkBitmapFile:
      picture = PictureFromFile(TWPOPictureKind::Bitmap, data);
      break;
    case TRtfPictureState::pkMetafile:
      picture = PictureFromMetafileData(state.PicWidth, state.PicHeight, data);
      if (picture.Empty()) break;
      if (state.MetafileMode == kTwipsMappingMode) {
        width = state.PicWidth;
        height = state.PicHeight;
      } else if (state.MetafileMode == kHundredthsMmMappingMode) {
        width = WPMulDiv(state.PicWidth, kTwipsPerCentimetreTenth, kHundredthsMmPerTenth);
        height = WPMulDiv(state.PicHeight, kTwipsPerCentimetreTenth, kHundredthsMmPerTenth);
      } else {
        width = WPMulDiv(state.PicWidth, ScreenPixelsPerInch, kDefaultScreenPixelsPerInch);
        height = WPMulDiv(state.PicHeight, ScreenPixelsPerInch, kDefaultScreenPixelsPerInch);
      }
      break;
    case TRtfPictureState::pkEnhancedMetafile:
      picture = PictureFromFile(TWPOPictureKind::EnhancedMetafile, data);
      width = WPMulDiv(picture.Width, kTwipsPerCentimetreTenth, kHundredthsMmPerTenth);
      height = WPMulDiv(picture.Height, kTwipsPerCentimetreTenth, kHundredthsMmPerTenth);
      break;
    case TRtfPictureState::pkPng:
      picture = PictureFromFile(TWPOPictureKind::Png, data);
      break;
    case TRtfPictureState::pkJpeg:
      picture = PictureFromFile(TWPOPictureKind::Jpeg, data);
      if (state.PicWidth > 0 && state.PicWidth <= kMaxPictureSide && state.PicHeight > 0 &&
          state.PicHeight <= kMaxPictureSide) {
        picture.Width = state.PicWidth;
        picture.Height = state.PicHeight;
      }
      break;
  }
  if (width <= 0 || height <= 0) {
    int pixelWidth = 0;
    int pixelHeight = 0;
    if (PicturePixelSize(picture, ScreenPixelsPerInch, pixelWidth, pixelHeight) &&
        picture.Kind != TWPOPictureKind::Metafile && picture.Kind != TWPOPictureKind::EnhancedMetafile) {
      width = PixelsToTwips(pixelWidth);
      height = PixelsToTwips(pixelHeight);
    }
  }
  // The size the document gives wins over the picture's own.
  const int goalWidth = ScaledGoal(state.GoalWidth, state.ScaleX);
  const int goalHeight = ScaledGoal(state.GoalHeight, state.ScaleY);
  WidthTW = goalWidth > 0 ? goalWidth : std::max(0, width);
  HeightTW = goalHeight > 0 ? goalHeight : std::max(0, height);
  const bool decoded = !picture.Empty();
  ReplacePicture(std::move(picture));
  if (!decoded) {
    // The object stream carries decoded pictures only: the group is written in its own form.
    WriteRTFMode = wobOnlyRTF;
    UndecodedWords_ = PictureWords(state);
    // A metafile's data was read behind room for the placeable header its group does not carry.
    const std::string_view bytes = state.Data.View();
    UndecodedData_ = state.Kind == TRtfPictureState::pkMetafile
                         ? std::string(bytes.substr(std::min(bytes.size(), kPlaceableHeaderSize)))
                         : std::string(bytes);
  }
  return true;
}
