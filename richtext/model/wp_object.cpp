#include "richtext/model/wp_object.h"

#include <algorithm>
#include <array>

#include "base/ansi_string.h"
#include "base/class_registry.h"
#include "base/file_name.h"
#include "base/file_stream.h"
#include "base/memory_stream.h"
#include "base/property_block.h"
#include "base/safe_save.h"
#include "base/scoped_value.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/text_obj.h"

namespace {

void WriteU16(TStream& stream, std::uint16_t value) {
  const std::array<std::uint8_t, 2> bytes = {static_cast<std::uint8_t>(value),
                                             static_cast<std::uint8_t>(value >> 8)};
  stream.WriteBuffer(bytes.data(), bytes.size());
}

bool ReadU16(TStream& stream, std::uint16_t& value) {
  std::array<std::uint8_t, 2> bytes{};
  if (stream.Read(bytes.data(), bytes.size()) != bytes.size()) return false;
  value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  return true;
}

// The three characters after the dot of a file name's extension.
std::string KindOfFile(const std::string& fileName) {
  std::string extension = ExtractFileExt(fileName);
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  return extension.substr(0, 3);
}

}  // namespace

std::string ReadObjectStreamClassName(TStream& stream) {
  std::uint16_t mark = 0;
  std::uint16_t length = 0;
  if (!ReadU16(stream, mark) || mark != kObjectStreamMark) return {};
  if (!ReadU16(stream, length) || length >= kObjectNameLengthLimit || length == 0) return {};
  std::string name(length, '\0');
  if (stream.Read(name.data(), name.size()) != name.size()) return {};
  name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
  return name;
}

TWPObject::TWPObject(TComponent* owner) : TWPObjectBase(owner) {
  WidthTW = 1440;
  HeightTW = 720;
  Font.OnChange = [this](TFont*) { PropertyChanged(0); };
}

TWPObject::~TWPObject() {
  FreeControl();
}

void TWPObject::PropertyChanged(int flag) {
  if (!Activated) Changed();
  if (OnPropertyChanged) OnPropertyChanged(this, flag);
}

void TWPObject::SetWidthTW(int value) {
  WidthTW = value;
  SizeGiven = true;
}

void TWPObject::SetHeightTW(int value) {
  HeightTW = value;
  SizeGiven = true;
}

void TWPObject::SetColor(TColor value) {
  if (Color == value) return;
  Color = value;
  Changed();
}

void TWPObject::SetParentFont(bool value) {
  if (ParentFont == value) return;
  ParentFont = value;
  Changed();
}

void TWPObject::SetParentColor(bool value) {
  if (ParentColor == value) return;
  ParentColor = value;
  Changed();
}

void TWPObject::DefineProperties(TPropertyTable& table) {
  table.Integer(
      "WidthTW", [this] { return WidthTW; }, [this](std::int64_t v) { SetWidthTW(static_cast<int>(v)); });
  table.Integer(
      "HeightTW", [this] { return HeightTW; }, [this](std::int64_t v) { SetHeightTW(static_cast<int>(v)); });
  table.String(
      "ObjName", [this] { return ObjName; }, [this](std::string v) { ObjName = std::move(v); });
  table.Integer(
      "ObjTag", [this] { return ObjTag; }, [this](std::int64_t v) { ObjTag = static_cast<std::int32_t>(v); });
  table.String(
      "Extra", [this] { return Extra; }, [this](std::string v) { Extra = std::move(v); });
  table.Integer(
      "WriteRTFMode", [this] { return WriteRTFMode; },
      [this](std::int64_t v) {
        if (v >= wobOnlyStandard && v <= wobBoth) WriteRTFMode = static_cast<TWPObjectWriteRTFMode>(v);
      });
  table.String(
      "StreamName", [this] { return StreamName; }, [this](std::string v) { StreamName = std::move(v); });
}

void TWPObject::WriteProperties(TStream& stream) {
  if (Record != nullptr) Extra = Record->ExtraText;
  TPropertyTable table;
  DefineProperties(table);
  WritePropertyBlock(stream, table);
}

bool TWPObject::ReadProperties(TStream& stream) {
  TPropertyTable table;
  DefineProperties(table);
  bool complete = false;
  try {
    complete = ReadPropertyBlock(stream, table);
  } catch (const std::exception&) {
    complete = false;
  }
  if (Record != nullptr) Record->ExtraText = Extra.substr(0, kRecordTextLength);
  return complete;
}

void TWPObject::SaveObject(TMemoryStream& stream) {
  BeforeSave();
  const std::string name = ClassName().substr(0, kMaxObjectClassName);
  WriteU16(stream, kObjectStreamMark);
  WriteU16(stream, static_cast<std::uint16_t>(name.size() + 1));
  stream.WriteBuffer(name.c_str(), name.size() + 1);
  WriteProperties(stream);
  std::array<char, kDataKindBytes> kind{};
  if (StreamName.empty()) {
    DataKind = GetDataKind();
    DataKind.copy(kind.data(), kDataKindBytes - 1);
  }
  stream.WriteBuffer(kind.data(), kind.size());
  if (StreamName.empty()) {
    SaveToStream(stream);
    DataWritten = true;
  }
  AfterSave();
}

void TWPObject::LoadObject(TMemoryStream* stream) {
  if (stream == nullptr) return;
  stream->SetPosition(0);
  BeforeLoad();
  const std::string name = ReadObjectStreamClassName(*stream);
  if (name.empty() || !SameText(name, ClassName()) || !ReadProperties(*stream)) return;
  std::array<char, kDataKindBytes> kind{};
  if (stream->Read(kind.data(), kind.size()) != kind.size()) return;
  DataKind = std::string(kind.data(), std::find(kind.begin(), kind.begin() + 3, '\0'));
  if (!DataKind.empty()) {
    LoadFromStream(*stream);
    DataLoaded = true;
  } else if (StreamName.empty()) {
    DataLoaded = true;
  } else {
    AskForData(kLoadStreamOnLoad);
  }
}

void TWPObject::AskForData(int state) {
  if (StreamName.empty() || DataLoaded || AskingForData_ || !OnTextObjectLoadStream) return;
  TScopedValue asking(AskingForData_, true);
  bool done = false;
  OnTextObjectLoadStream(this, StreamName, state, done);
  if (done) DataLoaded = true;
}

std::unique_ptr<TWPObject> TWPObject::Clone(TComponent* owner) const {
  (void)owner;
  try {
    std::unique_ptr<TWPObject> copy = TClassRegistry::Global().Create<TWPObject>(ClassName());
    TMemoryStream stream;
    // Saving runs the object's own hooks, which are not const.
    const_cast<TWPObject*>(this)->SaveObject(stream);
    copy->Document = Document;
    copy->LoadObject(&stream);
    copy->FileName = FileName;
    copy->ObjTag = ObjTag;
    copy->ObjName = ObjName;
    copy->WidthTW = WidthTW;
    copy->HeightTW = HeightTW;
    return copy;
  } catch (const std::exception&) {
    return nullptr;
  }
}

void TWPObject::LoadFromFile(const std::string& fileName) {
  if (fileName.empty()) return;
  TFileStream file(fileName, TFileMode::fmOpenRead);
  DataKind = KindOfFile(fileName);
  LoadFromStream(file);
  if (SizeGiven) return;
  WidthTW = GetDefaultWidthTW();
  HeightTW = GetDefaultHeightTW();
  if (Record != nullptr) {
    Record->WidthTW = WidthTW;
    Record->HeightTW = HeightTW;
  }
}

void TWPObject::SaveToFile(const std::string& fileName) {
  DataKind = KindOfFile(fileName);
  SafeSaveFile(fileName, [this](TStream& stream) { SaveToStream(stream); });
}

void TWPObject::AfterPlace() {
  AskForData(kLoadStreamOnPlace);
  Select(false);
  ActivateIfPlaced();
}

void TWPObject::ToggleSelect() {
  if (Record == nullptr) return;
  AskForData(kLoadStreamOnSelect);
  Select(!Record->Selected);
  Changed();
}

void TWPObject::DrawInText(const std::function<void()>& paint, bool controlsShown) {
  if (PaintingInText_ || (controlsShown && Activated)) return;
  TScopedValue painting(PaintingInText_, true);
  AskForData(kLoadStreamOnPaint);
  paint();
  PaintedOnce = true;
}

TFont TWPObject::ScaledFont(int unitsPerInch) const {
  constexpr int kPointsPerInch = 72;
  constexpr int kSizeWithoutOne = 10;
  TFont font = Font;
  const int size = Font.Size() > 0 ? Font.Size() : kSizeWithoutOne;
  font.SetHeight(-WPMulDiv(size, unitsPerInch, kPointsPerInch));
  return font;
}

void TWPObject::ActivateIfPlaced() {
  if (GetControl() == nullptr || !UpdateScreenRect()) return;
  Activated = true;
  Activate();
}
