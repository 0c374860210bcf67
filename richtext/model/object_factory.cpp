#include "richtext/model/object_factory.h"

#include <charconv>
#include <map>

#include "base/ansi_string.h"
#include "base/class_registry.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wp_object_image.h"

namespace {

constexpr std::size_t kMaxRelativeName = 500;

std::string ExtensionKey(std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  return AnsiUpperCase(extension);
}

std::map<std::string, std::string>& Extensions() {
  static std::map<std::string, std::string> extensions;
  return extensions;
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

void RegisterObjectExtension(std::string_view className, std::string_view extension) {
  Extensions()[ExtensionKey(extension)] = std::string(className);
}

std::string FindObjectClassForExtension(std::string_view extension) {
  const auto it = Extensions().find(ExtensionKey(extension));
  return it == Extensions().end() ? std::string() : it->second;
}

std::unique_ptr<TWPObject> CreateObjectByClassName(std::string_view className) {
  return TClassRegistry::Global().Create<TWPObject>(className);
}

std::unique_ptr<TWPObject> CreateObjectForExtension(std::string_view extension) {
  const std::string className = FindObjectClassForExtension(extension);
  if (className.empty()) return nullptr;
  std::unique_ptr<TWPObject> object = CreateObjectByClassName(className);
  object->WidthTW = object->GetDefaultWidthTW();
  object->HeightTW = object->GetDefaultHeightTW();
  return object;
}

std::unique_ptr<TWPObject> CreateObjectFromFile(const std::string& fileName, bool linkOnly,
                                                TObjectFileKind kind) {
  if (IsNetworkOrDevicePath(fileName)) return nullptr;
  const std::string className = FindObjectClassForExtension(ExtractFileExt(fileName));
  const TClassInfo* info = className.empty() ? nullptr : TClassRegistry::Global().Find(className);
  if (info == nullptr || !info->InheritsFrom<TWPObject>()) return nullptr;
  if (kind == TObjectFileKind::Picture && !info->InheritsFrom<TWPOImageObject>()) return nullptr;
  std::unique_ptr<TWPObject> object = CreateObjectByClassName(className);
  object->Color = clWindow;
  object->WidthTW = 0;
  object->HeightTW = 0;
  if (linkOnly)
    object->StreamName = fileName;
  else if (FileExists(fileName))
    object->LoadFromFile(fileName);
  if (object->WidthTW == 0) object->WidthTW = object->GetDefaultWidthTW();
  if (object->HeightTW == 0) object->HeightTW = object->GetDefaultHeightTW();
  return object;
}

std::unique_ptr<TWPObject> CreateObjectFromStream(TWPRTFText* document, TStream& stream,
                                                  TStreamObjectFacts& facts) {
  try {
    const std::string className = ReadObjectStreamClassName(stream);
    if (className.empty()) return nullptr;
    std::unique_ptr<TWPObject> object = CreateObjectByClassName(className);
    object->Document = document;
    if (!object->ReadProperties(stream)) return nullptr;
    facts = {object->HeightTW, object->WidthTW, object->ObjName, object->ObjTag};
    return object;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string MakeRelativeFileName(std::string_view baseDirectory, std::string_view fileName) {
  if (baseDirectory.empty()) return std::string(fileName);
  const bool inBase = fileName.size() > baseDirectory.size() &&
                      SameText(fileName.substr(0, baseDirectory.size()), baseDirectory) &&
                      (IsSeparator(baseDirectory.back()) || IsSeparator(fileName[baseDirectory.size()]));
  if (inBase) return std::string(fileName.substr(baseDirectory.size(), kMaxRelativeName));
  return ExtractFileName(fileName);
}

std::string ExtractQuotedText(std::string_view value) {
  if (!value.empty() && value.front() == '"') value.remove_prefix(1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return std::string(value.substr(0, value.find('"')));
}

int ParseLeadingNumber(std::string_view value) {
  if (!value.empty() && value.front() == '"') value.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  (void)end;
  return error == std::errc() && number >= 0 ? number : 0;
}
