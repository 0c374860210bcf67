#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_stream.h"
#include "base/temp_folder.h"
#include "reference/thesaurus_image.h"
#include "reference/thesaurus_model.h"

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
};
