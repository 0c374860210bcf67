#include <cmath>
#include <exception>
#include <utility>

#include "base/class_registry.h"
#include "richtext/formats/rtf_control_words.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wprtf_text.h"

using namespace rtf;

namespace {

// Room a metafile's data leaves for the placeable header the picture object fills in.
constexpr std::size_t kPlaceableHeaderRoom = 22;
constexpr std::uint8_t kMaxWrap = 3;
constexpr int kUnscaled = 100;  // the scale percentage that keeps a size

int Scaled(int value, int percent) {
  if (percent == 0) return value;
  return static_cast<int>(std::lround(static_cast<double>(value) * percent / kUnscaled));
}

}  // namespace

void TWPRtfReader::StartPicture() {
  Picture_ = std::make_unique<TRtfPictureState>();
  PictureBytes_.clear();
  PictureHigh_ = -1;
  ObjectData_ = false;
  BackgroundData_ = false;
  PictureTooLarge_ = false;
  Destination_ = dsPictureData;
}

void TWPRtfReader::PictureHexDigit(int digit) {
  if (PictureHigh_ < 0) {
    PictureHigh_ = digit;
    return;
  }
  const int high = std::exchange(PictureHigh_, -1);
  if (PictureTooLarge_) return;
  if (PictureBytes_.size() >= MaxPictureBytes) {
    // The rest of the digits are read past without keeping them: the picture is dropped.
    PictureTooLarge_ = true;
    PictureBytes_ = std::string();
    return;
  }
  PictureBytes_ += static_cast<char>(high * 16 + digit);
}

bool TWPRtfReader::DoPictureProperty(int action, int value) {
  if (Picture_ == nullptr) return false;
  TRtfPictureState& picture = *Picture_;
  switch (action) {
    case pWBitmap:
      picture.Kind = TRtfPictureState::pkBitmap;
      break;
    case pWMetafile:
      picture.Kind = TRtfPictureState::pkMetafile;
      picture.MetafileMode = value;
      if (PictureBytes_.empty()) PictureBytes_.assign(kPlaceableHeaderRoom, '\0');
      break;
    case pBlip: {
      static constexpr TRtfPictureState::TKind kKinds[] = {TRtfPictureState::pkDib, TRtfPictureState::pkPng,
                                                           TRtfPictureState::pkJpeg,
                                                           TRtfPictureState::pkEnhancedMetafile};
      picture.Kind = kKinds[std::clamp(value, 0, 3)];
      break;
    }
    case pBmpFile:
      picture.Kind = TRtfPictureState::pkBitmapFile;
      break;
    case pPicW:
      picture.PicWidth = value;
      break;
    case pPicH:
      picture.PicHeight = value;
      break;
    case pPicWGoal:
      picture.GoalWidth = std::max(0, value);
      break;
    case pPicHGoal:
      picture.GoalHeight = std::max(0, value);
      break;
    case pPicScaleX:
      picture.ScaleX = std::max(0, value);
      break;
    case pPicScaleY:
      picture.ScaleY = std::max(0, value);
      break;
    case pBitsPixel:
      picture.BitsPerPixel = value;
      break;
    case pPlanes:
      picture.Planes = value;
      break;
    case pWidthBytes:
      picture.WidthBytes = value;
      break;
    case pAnchor:
      picture.Anchor = static_cast<std::uint8_t>(std::clamp(value, 0, 2));
      break;
    case pRelX:
      picture.RelX = value;
      break;
    case pRelY:
      picture.RelY = value;
      break;
    case pPicWrap:
      if (value >= 0 && value <= kMaxWrap) picture.Wrap = static_cast<std::uint8_t>(value);
      break;
    default:
      return false;
  }
  return true;
}

void TWPRtfReader::ReadPicture() {
  if (Picture_ == nullptr) return;
  const std::unique_ptr<TRtfPictureState> picture = std::move(Picture_);
  if (PictureTooLarge_) {
    // A picture we cannot hold is missing from what was read.
    Lossy_ = true;
    return;
  }
  if (BackgroundData_) {
    // A file pasted into a document leaves the document's background as it was.
    if (!InsertMode) RtfText->PageBackground.TakeBitmap(std::move(PictureBytes_));
    PictureBytes_.clear();
    return;
  }
  // Objects stand only in text that keeps attributes.
  if (CurLine->Attrs == nullptr) return;
  if (ObjectData_) {
    ReadObjectData(*picture);
    return;
  }
  if (DropsSubstitute()) return;
  const std::string className =
      FindObjectClassForExtension(picture->Kind == TRtfPictureState::pkMetafile ? ".WMF" : ".BMP");
  if (className.empty()) return;
  picture->Data.WriteString(PictureBytes_);
  picture->Data.SetPosition(0);
  PictureBytes_.clear();
  // One picture never ends a load: a class that cannot be made or data it refuses leave no object.
  try {
    std::unique_ptr<TWPObjectBase> object = TClassRegistry::Global().Create<TWPObjectBase>(className);
    auto* reader = dynamic_cast<TWPRtfPictureObject*>(object.get());
    if (reader == nullptr || !reader->ReadRTFPicture(*picture)) return;
    KeepPictureForOtherReaders(*object);
    PlacePicture(std::move(object), *picture);
  } catch (const std::exception&) {
  }
}

// A picture that came as a picture of RTF is saved as one again, which every reader shows, beside
// the object's own form: saved in that form alone, other programs lost it.
void TWPRtfReader::KeepPictureForOtherReaders(TWPObjectBase& object) {
  if (auto* picture = dynamic_cast<TWPObject*>(&object);
      picture != nullptr && picture->WriteRTFMode == wobOnlyStandard)
    picture->WriteRTFMode = wobBoth;
}

TTextObj* TWPRtfReader::PlacePicture(std::unique_ptr<TWPObjectBase> object, const TRtfPictureState& picture) {
  const int width = Scaled(picture.GoalWidth, picture.ScaleX);
  const int height = Scaled(picture.GoalHeight, picture.ScaleY);
  if (width > 0) object->WidthTW = width;
  if (height > 0) object->HeightTW = height;
  // Without a goal size the placement takes the size the object found in its picture: a record of
  // size 0 would be written as nothing.
  TTextObj* record = PlaceObject(object.get(), picture, width > 0 ? width : object->WidthTW,
                                 height > 0 ? height : object->HeightTW);
  if (record != nullptr) static_cast<void>(object.release());  // the document's object record owns it now
  return record;
}

TTextObj* TWPRtfReader::PlaceObject(TWPObjectBase* object, const TRtfPictureState& picture, int widthTW,
                                    int heightTW) {
  TTextObj* record = AddPlacement(object, picture.Anchor);
  if (record == nullptr) return nullptr;
  record->WidthTW = widthTW;
  record->HeightTW = heightTW;
  record->XOffsetTW = picture.RelX;
  record->YOffsetTW = picture.RelY;
  record->WrapKind = picture.Wrap;
  return record;
}

TTextObj* TWPRtfReader::AddPlacement(TWPObjectBase* object, std::uint8_t anchor) {
  TTextObj* record = RtfText->AddObject(object);
  if (record == nullptr) return nullptr;
  record->AnchorKind = anchor;
  record->AnchorPar = ParNumber;
  record->Layer = SpecialFirst_ == nullptr      ? kBodyLayer
                  : SpecialKind_ == kHeaderText ? kHeaderLayer
                                                : kFooterLayer;
  if (anchor != kAnchorInText) return record;
  TAttr attr = TextAttr();
  attr.Style |= afsIsObject;
  attr.Tag = record->Id;
  StoreChar(static_cast<std::uint8_t>(kObjectChar), attr);
  return record;
}
