// Pictures linked by file name and objects read from their own object stream.
#include <exception>
#include <typeinfo>

#include "base/file_name.h"
#include "base/file_system.h"
#include "richtext/formats/linked_file.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::size_t kMaxFileName = 255;

// The document's object a named object read from its stream stands for: the one of that name and
// class. An object the document shows at several places is written once per place, and reads back
// as one object again.
TWPObjectBase* SameNamedObject(const TWPRTFText& document, const TWPObject& read) {
  if (read.ObjName.empty()) return nullptr;
  const TTextObj* record = document.FindObjectByName(read.ObjName);
  if (record == nullptr || record->Object == nullptr) return nullptr;
  TWPObjectBase& found = *record->Object;
  return typeid(found) == typeid(read) ? &found : nullptr;
}

}  // namespace

void TWPRtfReader::StartPictureFile() {
  StartPicture();
  PictureFile_.clear();
  Destination_ = dsPictureFile;
}

void TWPRtfReader::PictureFileChar(int c) {
  if (InputState_ == isQuotedFile) {
    // A quote left open ends with its line, so it cannot swallow the rest of the file.
    if (c == '"' || c == '\r' || c == '\n') {
      InputState_ = isNormal;
      return;
    }
    if (c == '\\' && !PictureFile_.empty() && PictureFile_.back() == '\\') return;
  } else if (c == '"') {
    InputState_ = isQuotedFile;
    return;
  }
  if (PictureFile_.size() < kMaxFileName) PictureFile_ += static_cast<char>(c);
}

bool TWPRtfReader::DropsSubstitute() {
  const bool drop = ObjectRead_;
  ObjectRead_ = false;
  return drop;
}

bool TWPRtfReader::ReadLinkedPicture(std::string_view fileName) {
  std::unique_ptr<TRtfPictureState> picture = std::move(Picture_);
  if (picture == nullptr) picture = std::make_unique<TRtfPictureState>();
  if (CurLine->Attrs == nullptr || DropsSubstitute()) return false;
  // A linked file only ever makes a picture, and one that is missing or cannot be read makes none.
  const std::string path = ResolveLinkedFile(BasePath, fileName);
  if (path.empty() || !FileExists(path)) return false;
  std::unique_ptr<TWPObject> object;
  try {
    object = CreateObjectFromFile(path, false, TObjectFileKind::Picture);
  } catch (const std::exception&) {
    return false;
  }
  if (object == nullptr) return false;
  object->SetFileName(std::string(fileName));
  object->StreamName = std::string(fileName);
  if (picture->GoalWidth <= 0) picture->GoalWidth = object->WidthTW;
  if (picture->GoalHeight <= 0) picture->GoalHeight = object->HeightTW;
  return PlacePicture(std::move(object), *picture) != nullptr;
}

void TWPRtfReader::ReadObjectData(TRtfPictureState& picture) {
  picture.Data.WriteString(PictureBytes_);
  PictureBytes_.clear();
  picture.Data.SetPosition(0);
  // Only classes of in-text objects are made; a stream that is damaged or names another class makes
  // nothing, and the reading goes on.
  TStreamObjectFacts facts;
  std::unique_ptr<TWPObject> object = CreateObjectFromStream(RtfText, picture.Data, facts);
  if (object == nullptr) return;
  if (TWPObjectBase* shared = SameNamedObject(*RtfText, *object)) {
    // This place keeps its own size, anchor and text; the copy read here goes.
    const std::string extra = object->Extra.substr(0, kRecordTextLength);
    object.reset();
    TTextObj* record = PlaceObject(shared, picture, facts.WidthTW, facts.HeightTW);
    if (record == nullptr) return;
    record->ExtraText = extra;
    ObjectRead_ = true;
    return;
  }
  try {
    object->LoadObject(&picture.Data);
    object->AfterStreamLoad();
  } catch (const std::exception&) {
    return;
  }
  picture.GoalWidth = object->WidthTW;
  picture.GoalHeight = object->HeightTW;
  picture.ScaleX = picture.ScaleY = 0;
  const std::string extra = object->Extra.substr(0, kRecordTextLength);
  TTextObj* record = PlacePicture(std::move(object), picture);
  if (record == nullptr) return;
  record->ExtraText = extra;
  ObjectRead_ = true;
}
