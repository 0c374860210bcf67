#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "base/object.h"

class TStrings;

// A name or value that would break the file's line structure (a line break, or "=" or "]" in a name).
class EIniFileException : public Exception {
 public:
  using Exception::Exception;
};

// Settings in the ini format: "[Section]" lines, each followed by "Key=Value" lines. Section and key
// names compare without regard to case; blanks around names and values are ignored and a value in
// matching quotes loses them, as the Windows profile functions read it. Lines that are not settings
// (comments, blank lines) are kept when the file is written back.
class TCustomIniFile : public TObject {
 public:
  explicit TCustomIniFile(std::string fileName) : FileName_(std::move(fileName)) {}

  const std::string& FileName() const { return FileName_; }

  virtual std::string ReadString(std::string_view section, std::string_view ident,
                                 std::string_view fallback) = 0;
  virtual void WriteString(std::string_view section, std::string_view ident, std::string_view value) = 0;
  // Keys of the section, in file order.
  virtual void ReadSection(std::string_view section, TStrings& keys) = 0;
  virtual void ReadSections(TStrings& sections) = 0;
  // "Key=Value" items of the section.
  virtual void ReadSectionValues(std::string_view section, TStrings& values) = 0;
  virtual void EraseSection(std::string_view section) = 0;
  virtual void DeleteKey(std::string_view section, std::string_view ident) = 0;
  virtual void UpdateFile() = 0;

  // Decimal or hexadecimal ("$" or "0x"); the fallback when the value is missing or not a number.
  std::int32_t ReadInteger(std::string_view section, std::string_view ident, std::int32_t fallback);
  void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);
  // A number other than 0 is true; the fallback when the value is missing or not a number.
  bool ReadBool(std::string_view section, std::string_view ident, bool fallback);
  void WriteBool(std::string_view section, std::string_view ident, bool value);
  bool SectionExists(std::string_view section);
  bool ValueExists(std::string_view section, std::string_view ident);

 private:
  std::string FileName_;
};

// The whole file held in memory: it is read when the object is made and written (safe save) by
// UpdateFile. A missing or unreadable file reads as empty; UpdateFile refuses to overwrite a file
// that exists but could not be read.
class TMemIniFile : public TCustomIniFile {
 public:
  explicit TMemIniFile(std::string fileName);

  std::string ReadString(std::string_view section, std::string_view ident,
                         std::string_view fallback) override;
  void WriteString(std::string_view section, std::string_view ident, std::string_view value) override;
  void ReadSection(std::string_view section, TStrings& keys) override;
  void ReadSections(TStrings& sections) override;
  void ReadSectionValues(std::string_view section, TStrings& values) override;
  void EraseSection(std::string_view section) override;
  void DeleteKey(std::string_view section, std::string_view ident) override;
  void UpdateFile() override;

  // The file as it would be written.
  std::string Text() const;
  void SetText(std::string_view text);
  // Reads the file again, dropping changes not yet written.
  void Reload();

 private:
  struct TLine {
    std::string Text;                // the line as read or as it will be written
    std::optional<std::string> Key;  // set for "Key=Value" lines
    std::string Value;
  };
  struct TSection {
    std::string Name;
    std::vector<TLine> Lines;
  };

  TSection* FindSection(std::string_view name);
  TLine* FindKey(std::string_view section, std::string_view ident);

  std::vector<TLine> Preamble_;  // lines before the first section
  std::vector<TSection> Sections_;
  bool Unreadable_ = false;  // the file exists but could not be read
};

// An ini file that behaves like the Windows profile functions: every read sees the file as it is on
// disk now (another program may have changed it), and every change is written at once.
class TIniFile : public TMemIniFile {
 public:
  explicit TIniFile(std::string fileName);

  std::string ReadString(std::string_view section, std::string_view ident,
                         std::string_view fallback) override;
  void WriteString(std::string_view section, std::string_view ident, std::string_view value) override;
  void ReadSection(std::string_view section, TStrings& keys) override;
  void ReadSections(TStrings& sections) override;
  void ReadSectionValues(std::string_view section, TStrings& values) override;
  void EraseSection(std::string_view section) override;
  void DeleteKey(std::string_view section, std::string_view ident) override;

 private:
  void Refresh();
  void Commit();

  std::optional<std::int64_t> LoadedStamp_;  // write time of the file when it was read
  std::optional<std::int64_t> LoadedSize_;
};
