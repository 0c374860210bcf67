#include "richtext/editor/win/wp_rich_text_file_target.h"

#include "base/file_system.h"
#include "base/scoped_value.h"
#include "richtext/editor/win/wp_rich_text.h"

bool TWPRichTextFileTarget::ReadOnly() {
  return Editor_.GetReadOnly();
}

bool TWPRichTextFileTarget::Changing() {
  return Editor_.Changing();
}

bool TWPRichTextFileTarget::Modified() {
  return Editor_.Modified;
}

void TWPRichTextFileTarget::SetModified(bool value) {
  Editor_.Modified = value;
}

std::string TWPRichTextFileTarget::LastFilename() {
  return Editor_.GetLastFilename();
}

void TWPRichTextFileTarget::SetLastFilename(const std::string& name) {
  Editor_.SetLastFilename(name);
}

std::string TWPRichTextFileTarget::TextLoadFormat() {
  return Editor_.Document().TextLoadFormat;
}

std::string TWPRichTextFileTarget::TextSaveFormat() {
  return Editor_.Document().TextSaveFormat;
}

void TWPRichTextFileTarget::SetTextSaveFormat(const std::string& format) {
  Editor_.Document().TextSaveFormat = format;
}

std::string TWPRichTextFileTarget::InitialDir() {
  return Editor_.InitialDir;
}

bool TWPRichTextFileTarget::FileExists(const std::string& name) {
  return ::FileExists(name);
}

std::uint8_t TWPRichTextFileTarget::LoadFile(const std::string& name) {
  Editor_.TWPCustomRtfEdit::LoadFromFile(name);
  return Editor_.GetLastIOResult();
}

std::uint8_t TWPRichTextFileTarget::SaveFile(const std::string& name, const std::string& format) {
  const TScopedValue<std::string> writer(Editor_.Document().TextSaveFormat, format);
  Editor_.TWPCustomRtfEdit::SaveToFile(name);
  return Editor_.GetLastIOResult();
}
