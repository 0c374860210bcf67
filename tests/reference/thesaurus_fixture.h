#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "base/file_stream.h"
#include "reference/thesaurus_image.h"
#include "reference/thesaurus_model.h"
#include "tests/support/temp_folder.h"

// Small thesaurus files for tests, laid out by the same code as the compiler's.
class TThesaurusFixture {
 public:
  // A master record whose words all go into list `listNumber`; its head word is the first of them.
  static TThesaurusModel::TMaster Master(std::vector<std::string> words, std::size_t listNumber) {
    TThesaurusModel::TMaster master;
    master.HeadWord = words.front();
    master.Lists[listNumber - 1] = std::move(words);
    return master;
  }

  static TThesaurusModel Model() {
    TThesaurusModel model;
    model.Name = "Test";
    model.KindNames = {"other", "noun", "verb", "adjective", "adverb"};
    return model;
  }

  static std::uint16_t Ref(std::size_t master, int kind) {
    return static_cast<std::uint16_t>(master * ThesaurusFormat::KindCount + kind);
  }

  std::string Write(const std::string& name, std::string_view bytes) const {
    const std::string path = Folder.File(name);
    TFileStream stream(path, TFileMode::fmCreate);
    stream.WriteString(bytes);
    stream.Close();
    return path;
  }
  std::string Write(const std::string& name, const TThesaurusModel& model) const {
    return Write(name, TThesaurusImage(model).View());
  }

  TTempFolder Folder;

  // Where the areas of a compiled image start, so a test can damage one precisely.
  struct TImageAreas {
    explicit TImageAreas(std::string_view image) {
      TByteReader reader(image);
      reader.Seek(ThesaurusFormat::HeaderSize);
      for (int text = 0; text < 1 + ThesaurusFormat::KindCount; ++text) reader.Skip(reader.U8());
      Nodes = reader.Position() + 4;
      reader.Skip(ThesaurusFormat::NodeSize * reader.U32());
      Link = reader.Position() + 4;
      reader.Skip(reader.U32());
      Masters = reader.Position() + 2;
      reader.Skip(ThesaurusFormat::MasterRecordSize * reader.U16());
      Index = reader.Position() + 4;
    }
    std::size_t Nodes = 0;
    std::size_t Link = 0;
    std::size_t Masters = 0;
    std::size_t Index = 0;
  };

  static void Poke16(std::string& image, std::size_t offset, std::uint16_t value) {
    image[offset] = static_cast<char>(value & 0xFF);
    image[offset + 1] = static_cast<char>(value >> 8);
  }

  static void Poke32(std::string& image, std::size_t offset, std::uint32_t value) {
    Poke16(image, offset, static_cast<std::uint16_t>(value & 0xFFFF));
    Poke16(image, offset + 2, static_cast<std::uint16_t>(value >> 16));
  }
};
