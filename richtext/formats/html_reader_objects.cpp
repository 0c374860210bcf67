// In-text objects, tag fields, comments and linked pictures of the HTML reader.
#include <algorithm>

#include "base/ansi_string.h"
#include "base/class_registry.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "richtext/formats/html_image_loader.h"
#include "richtext/formats/html_object.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/linked_file.h"
#include "richtext/formats/rtf_picture_object.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::size_t kMaxClassName = 100;
constexpr std::string_view kTagFieldClass = "TWPTagField";

// An object class name as the extension table may give it: "kind=ClassName" names the class after
// the "=".
std::string ClassNameOf(std::string name) {
  const std::size_t equals = name.find('=');
  if (equals != std::string::npos) name = name.substr(equals + 1, kMaxClassName);
  return name;
}

}  // namespace

std::string TWPHTMLReader::LinkedFilePath(std::string_view fileName) const {
  return ResolveLinkedFile(BasePath, fileName);
}

std::unique_ptr<TWPLoadedBitmap> TWPHTMLReader::LoadImage(const std::string& fileName) {
  std::unique_ptr<TWPLoadedBitmap> bitmap;
  if (OnHTMLBitmapRequest) {
    OnHTMLBitmapRequest(fileName, bitmap);
    if (bitmap != nullptr) return bitmap;
  }
  const std::string path = LinkedFilePath(fileName);
  if (path.empty() || !FileExists(path)) return nullptr;
  return LoadBitmapFile(path);
}

bool TWPHTMLReader::ObjectTag() {
  const std::string_view name = Scanner_.Name();
  std::string className;
  const bool picture = name == "img";
  if (picture) {
    const char* source = GetAttribute("SRC");
    if (source != nullptr) className = FindObjectClassForExtension(ExtractFileExt(source));
    if (className.empty()) className = "TWPOImage";
  } else if (name == "textarea") {
    className = "TWPOMemo";
  } else if (name == "input") {
    const char* type = GetAttribute("TYPE");
    className = type != nullptr && SameText(type, "CHECKBOX") ? "TWPOCheckBox" : "TWPOEdit";
  } else if (name == "select") {
    className = "TWPOCombobox";
  } else {
    return false;
  }
  // Objects stand only in the body's text and in text that keeps attributes.
  if (InHead_ || CurLine->Attrs == nullptr) return true;
  // A class that cannot be made leaves no object; the text goes on. A picture tag only ever makes a
  // picture, whatever class its file's extension is registered for.
  std::unique_ptr<TWPObjectBase> object;
  try {
    object = TClassRegistry::Global().Create<TWPObjectBase>(ClassNameOf(className));
  } catch (const std::exception&) {
    return true;
  }
  if (picture && dynamic_cast<TWPRtfPictureObject*>(object.get()) == nullptr) return true;
  PlaceObject(std::move(object), nullptr);
  return true;
}

void TWPHTMLReader::PlaceObject(std::unique_ptr<TWPObjectBase> object, TWPHTMLObject* html) {
  if (html == nullptr) html = dynamic_cast<TWPHTMLObject*>(object.get());
  TWPObjectBase* placed = object.get();
  TTextObj* record = RtfText->AddObject(placed);
  if (record == nullptr) return;
  static_cast<void>(object.release());  // the document's record owns it now
  placed->Record = record;
  bool collects = false;
  try {
    if (html != nullptr) collects = html->ReadHTMLTag(Scanner_.Name(), *this);
  } catch (const std::exception&) {
    RtfText->DeleteObject(record->Id);
    return;
  }
  record->WidthTW = placed->WidthTW;
  record->HeightTW = placed->HeightTW;
  const char* align = GetAttribute("ALIGN");
  if (align != nullptr &&
      (SameText(align, "left") || SameText(align, "center") || SameText(align, "right"))) {
    record->AnchorKind = kAnchorParagraph;
    record->AnchorPar = ParNumber;
  } else {
    FlushSpaces();
    TAttr attr = CurrentAttr;
    attr.Style |= afsIsObject;
    attr.Tag = record->Id;
    StoreMarkChar(static_cast<std::uint8_t>(kObjectChar), attr);
    StoreChar(' ', CurrentAttr);
  }
  if (collects) Collector_ = html;
}

void TWPHTMLReader::PlaceTagField(const std::string& code, const std::string& tag, bool noLeftCorners,
                                  bool noRightCorners) {
  if (InHead_ || CurLine->Attrs == nullptr) return;
  std::unique_ptr<TWPObjectBase> object;
  try {
    object = TClassRegistry::Global().Create<TWPObjectBase>(kTagFieldClass);
  } catch (const std::exception&) {
    return;
  }
  auto* field = dynamic_cast<TWPHTMLTagField*>(object.get());
  if (field == nullptr) return;
  field->SetCode(code);
  field->SetTag(tag);
  field->RemoveCorners(noLeftCorners, noRightCorners);
  TTextObj* record = RtfText->AddObject(object.get());
  if (record == nullptr) return;
  object.release()->Record = record;
  FlushSpaces();
  TAttr attr = CurrentAttr;
  attr.Style |= afsIsObject;
  attr.Tag = record->Id;
  StoreMarkChar(static_cast<std::uint8_t>(kObjectChar), attr);
}

void TWPHTMLReader::UnknownTag() {
  if (HTMLCommentMode != shcField) return;
  const std::string name(Scanner_.Name());
  const bool closing = Scanner_.Closing();
  PlaceTagField("<" + Scanner_.Text() + ">", name, !closing && !name.starts_with('!'), closing);
}

bool TWPHTMLReader::IsRawTextElement(std::string_view name) {
  return name == "script" || name == "style";
}

std::string TWPHTMLReader::ReadRawContent(std::string_view name, std::string& endTag) {
  const std::string end = "</" + std::string(name);
  std::string all;
  std::size_t matched = 0;
  std::size_t matchStart = 0;
  int c = ReadByte();
  for (; c > 0; c = ReadByte()) {
    all += static_cast<char>(c);
    if (matched == end.size()) {
      if (c == '>') break;
      continue;
    }
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    if (lower == end[matched] || c == '<') {
      if (c == '<') matched = 0;
      if (matched == 0) matchStart = all.size() - 1;
      ++matched;
    } else {
      matched = 0;
    }
  }
  // A byte 0 ends the page, also inside such an element.
  if (c == 0) UnreadByte();
  endTag.clear();
  if (c != '>' || matched != end.size()) return all;
  endTag = all.substr(matchStart);
  all.resize(matchStart);
  return all;
}

// Where the page's tags are kept, the element is kept whole as one tag field.
void TWPHTMLReader::SkipRawTextElement() {
  const std::string name(Scanner_.Name());
  const bool keep = HTMLCommentMode == shcField && !InHead_ && Collector_ == nullptr;
  const std::string start = keep ? "<" + Scanner_.Text() + ">" : std::string();
  std::string endTag;
  const std::string content = ReadRawContent(name, endTag);
  if (name == "style") StyleSheet_.AddRules(content);
  if (keep) PlaceTagField(start + content + endTag, name, false, false);
}

void TWPHTMLReader::SkipComment() {
  // The comment ends at its first "-->" (or with the page).
  std::string text = "<!--";
  const bool keep = HTMLCommentMode != shcOFF;
  int before = 0;
  int last = 0;
  int c = ReadByte();
  for (; c > 0; c = ReadByte()) {
    if (keep) text += static_cast<char>(c);
    if (c == '>' && before == '-' && last == '-') break;
    before = last;
    last = c;
  }
  // A byte 0 ends the page, also inside a comment.
  if (c == 0) UnreadByte();
  if (!keep || InHead_) return;
  if (HTMLCommentMode == shcField)
    PlaceTagField(text, "!--", false, false);
  else
    CommentFootnote(text);
}
