#include "richtext/model/win/object_clipboard.h"

#include <exception>

#include "base/memory_stream.h"
#include "richtext/model/object_factory.h"
#include "richtext/model/win/object_pictures.h"
#include "richtext/model/wp_object.h"
#include "win/clipboard.h"
#include "win/picture.h"

namespace {

unsigned ObjectFormat() {
  static const unsigned format = TClipboard::RegisterFormat(kObjectClipboardFormatName);
  return format;
}

}  // namespace

bool CopyObjectToClipboard(TWPObject& object) {
  try {
    TMemoryStream stream;
    object.SaveObject(stream);
    if (ObjectFormat() == 0) return false;
    Clipboard().SetAsBytes(ObjectFormat(), stream.View());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::unique_ptr<TWPObject> PasteObjectFromClipboard(TWPRTFText* document) {
  if (!Clipboard().HasFormat(ObjectFormat())) return nullptr;
  TMemoryStream stream(Clipboard().AsBytes(ObjectFormat()));
  TStreamObjectFacts facts;
  std::unique_ptr<TWPObject> object = CreateObjectFromStream(document, stream, facts);
  if (object == nullptr) return nullptr;
  object->LoadObject(&stream);
  if (!object->DataLoaded && object->StreamName.empty()) return nullptr;
  return object;
}

bool ObjectClipboardData(TWPObject& object, UINT& format, HANDLE& handle) {
  format = 0;
  handle = nullptr;
  TPicture* picture = PictureOf(object);
  if (picture == nullptr || picture->Graphic() == nullptr || picture->Graphic()->Empty()) return false;
  try {
    picture->SaveToClipboardFormat(format, handle);
  } catch (const std::exception&) {
    format = 0;
    handle = nullptr;
  }
  return handle != nullptr;
}
