#pragma once

#include "richtext/editor/file_commands.h"

class TWPCustomRichText;

// The rich-text component as its file commands see it: the editor's own load (which keeps the text
// when a read fails), its save through a temporary file, and its name, status and formats.
class TWPRichTextFileTarget : public TFileCommandTarget {
 public:
  explicit TWPRichTextFileTarget(TWPCustomRichText& editor) : Editor_(editor) {}

  bool ReadOnly() override;
  bool Changing() override;
  bool Modified() override;
  void SetModified(bool value) override;
  std::string LastFilename() override;
  void SetLastFilename(const std::string& name) override;
  std::string TextLoadFormat() override;
  std::string TextSaveFormat() override;
  void SetTextSaveFormat(const std::string& format) override;
  std::string InitialDir() override;
  bool FileExists(const std::string& name) override;
  std::uint8_t LoadFile(const std::string& name) override;
  std::uint8_t SaveFile(const std::string& name, const std::string& format) override;

 private:
  TWPCustomRichText& Editor_;
};
