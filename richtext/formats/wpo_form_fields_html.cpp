// The form fields as HTML form elements. Every value is written escaped and with its state (VALUE,
// CHECKED, SELECTED), so a page read back shows the same fields.
#include <algorithm>

#include "base/ansi_string.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/formats/wpo_html_text.h"
#include "richtext/model/custom_text_reader.h"

namespace {

constexpr int kFieldHeightTW = 300;
constexpr std::size_t kMaxOptionText = 32767;

// NAME, then TEXT and VALUE (VALUE wins), as INPUT and SELECT carry them.
void ReadNameAndText(TWPObject& field, TWPCustomTextReader& reader) {
  if (const auto name = HtmlAttributeText(reader, "NAME")) {
    field.ObjName = *name;
    field.Text.clear();
  }
  if (const auto text = HtmlAttributeText(reader, "TEXT")) field.Text = *text;
  if (const auto value = HtmlAttributeText(reader, "VALUE")) field.Text = *value;
}

// Rows or columns of a text area in twips at a font size, clamped to a page.
int FieldTwips(std::int64_t count, int fontSize, int twipsPerPoint) {
  const std::int64_t bounded = std::min(count, kMaxFieldTwips);
  return static_cast<int>(std::min(bounded * fontSize * twipsPerPoint, kMaxFieldTwips));
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// ---- Edit field ----

bool TWPOEdit::ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) {
  if (!SameText(tagName, "INPUT")) return false;
  ReadNameAndText(*this, reader);
  HeightTW = kFieldHeightTW;
  return false;
}

bool TWPOEdit::WriteHTML(TStream& stream, const std::string& htmlFilePath) {
  (void)htmlFilePath;
  const std::string value = HtmlQuotedValue(Text);
  return WriteAll(stream, "<INPUT NAME=" + HtmlQuotedValue(ObjName) + " TYPE=text TEXT=" + value +
                              " VALUE=" + value + "></INPUT>");
}

// ---- Check box ----

bool TWPOCheckBox::ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) {
  if (!SameText(tagName, "INPUT")) return false;
  ReadNameAndText(*this, reader);
  Checked = reader.GetAttribute("CHECKED") != nullptr;
  HeightTW = kFieldHeightTW;
  // Pages never close INPUT: collecting would swallow the rest of the page.
  return false;
}

bool TWPOCheckBox::WriteHTML(TStream& stream, const std::string& htmlFilePath) {
  (void)htmlFilePath;
  const std::string value = HtmlQuotedValue(Text);
  return WriteAll(stream, "<INPUT NAME=" + HtmlQuotedValue(ObjName) + " TYPE=CHECKBOX TEXT=" + value +
                              " VALUE=" + value + (Checked ? " CHECKED" : "") + "></INPUT>");
}

// ---- Combo box ----

bool TWPOComboBox::ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) {
  if (!SameText(tagName, "SELECT")) return false;
  ReadNameAndText(*this, reader);
  HeightTW = kFieldHeightTW;
  Items.Clear();
  ItemIndex = -1;
  CurrentOption_ = -1;
  Option_.clear();
  return true;
}

void TWPOComboBox::AddContentChar(char c, TWPCustomTextReader& reader) {
  (void)reader;
  if (CurrentOption_ < 0 || static_cast<unsigned char>(c) < ' ' || Option_.size() >= kMaxOptionText) return;
  Option_ += c;
}

bool TWPOComboBox::IsInsideTag(std::string_view tagText, TWPCustomTextReader& reader) {
  bool closing = false;
  const std::string name = HtmlTagNameOf(tagText, closing);
  // An option's text runs up to the next option tag or the end of the list; other tags inside it
  // (bold, a line break) leave it going on.
  if (name != "option" && name != "select") return true;
  if (CurrentOption_ >= 0) Items.Put(CurrentOption_, Trimmed(Option_));
  Option_.clear();
  CurrentOption_ = -1;
  if (name == "select" && closing) {
    if (ItemIndex >= 0 && ItemIndex < Items.Count()) Text = Items.Get(ItemIndex);
    return false;
  }
  if (name == "option" && !closing) {
    CurrentOption_ = Items.Add({});
    if (reader.GetAttribute("SELECTED") != nullptr) ItemIndex = CurrentOption_;
  }
  return true;
}

bool TWPOComboBox::WriteHTML(TStream& stream, const std::string& htmlFilePath) {
  (void)htmlFilePath;
  std::string html = "<SELECT NAME=" + HtmlQuotedValue(ObjName) + " TYPE=text>";
  for (int i = 0; i < Items.Count(); ++i) {
    html += i == ItemIndex ? "<OPTION SELECTED>" : "<OPTION>";
    html += HtmlEscaped(Items.Get(i));
    html += "\n\r";
  }
  html += "</SELECT>";
  return WriteAll(stream, html);
}

// ---- Memo ----

bool TWPOMemo::ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) {
  if (!SameText(tagName, "TEXTAREA")) return false;
  if (const auto name = HtmlAttributeText(reader, "NAME")) ObjName = *name;
  const int size = FieldFontSize();
  if (reader.GetAttribute("ROWS") != nullptr)
    HeightTW = FieldTwips(HtmlAttributeCount(reader, "ROWS"), size, kTwipsPerFieldRowPoint);
  if (reader.GetAttribute("COLS") != nullptr)
    WidthTW = FieldTwips(HtmlAttributeCount(reader, "COLS"), size, kTwipsPerFieldColumnPoint);
  Lines.Clear();
  Collected_.clear();
  return true;
}

void TWPOMemo::AddContentChar(char c, TWPCustomTextReader& reader) {
  (void)reader;
  Collected_ += c;
}

bool TWPOMemo::IsInsideTag(std::string_view tagText, TWPCustomTextReader& reader) {
  (void)reader;
  bool closing = false;
  if (HtmlTagNameOf(tagText, closing) != "textarea" || !closing) return true;
  Lines.SetText(Collected_);
  Collected_.clear();
  return false;
}

bool TWPOMemo::WriteHTML(TStream& stream, const std::string& htmlFilePath) {
  (void)htmlFilePath;
  const int size = FieldFontSize();
  std::string html = "<TEXTAREA NAME=" + HtmlQuotedValue(ObjName) +
                     " ROWS=" + std::to_string(HeightTW / (size * kTwipsPerFieldRowPoint)) +
                     " COLS=" + std::to_string(WidthTW / (size * kTwipsPerFieldColumnPoint)) + ">";
  for (int i = 0; i < Lines.Count(); ++i) {
    if (i > 0) html += "\r\n";
    html += HtmlEscaped(Lines.Get(i));
  }
  html += "</TEXTAREA>";
  return WriteAll(stream, html);
}
