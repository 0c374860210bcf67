#pragma once

#include <cstdint>
#include <string>

#include "base/component.h"
#include "base/strings.h"

class TPropertyTable;
class TWPRTFTextIo;

// The paragraphs of a document as the lines of a string list, so generic code can read, replace,
// insert and delete paragraphs and load or save through the string-list interface. Loads let the
// content choose the reader; saves always write plain text.
class TWPRtfStrings : public TStrings {
 public:
  explicit TWPRtfStrings(TWPRTFTextIo& document) : Document_(document) {}

  int Count() const override;
  // The text of paragraph i; empty past the last.
  std::string Get(int index) const override;
  void Put(int index, std::string s) override;
  void Insert(int index, std::string s) override;
  void Delete(int index) override;
  void Clear() override;
  // The string list's stream and file operations are not virtual, so these stand in for them on a
  // TWPRtfStrings.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  // The writer's result.
  std::uint8_t WritePlain(TStream& stream) const;

  TWPRTFTextIo& Document_;
};
