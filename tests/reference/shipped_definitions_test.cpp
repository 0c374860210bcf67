// The shipped definitions database against the lexical database it was compiled from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "reference/wl_database.h"

namespace {

const std::string kShipped = std::string(KESTO_DATA_DIR) + "/Definitions.kdd";
const std::string kSource = "/usr/share/wordnet";
const char* const kSourceFiles[] = {"noun", "verb", "adj", "adv"};

using TDefinitions = std::map<int, std::vector<std::string>>;  // by section, sorted

// The glosses of a lemma's synsets in the source, as the database stores them: the packing turns
// underscores into blanks and grave accents into apostrophes.
void AddSourceSenses(int section, const std::string& lemma,
                     std::map<int, std::map<long, std::string>>& senses) {
  const std::string file = kSourceFiles[section];
  const std::string folder = kSource + "/";
  std::ifstream index(folder + "index." + file, std::ios::binary);
  std::string line;
  while (std::getline(index, line)) {
    if (line.compare(0, lemma.size() + 1, lemma + " ") != 0) continue;
    std::vector<std::string> fields;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      fields.push_back(line.substr(at, end - at));
      at = end;
    }
    const std::size_t count = std::stoul(fields[2]);
    std::ifstream data(folder + "data." + file, std::ios::binary);
    for (std::size_t f = fields.size() - count; f < fields.size(); ++f) {
      const long offset = std::stol(fields[f]);
      data.seekg(offset);
      std::string record;
      std::getline(data, record);
      std::string gloss = record.substr(record.find("| ") + 2);
      while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == '\r')) gloss.pop_back();
      std::replace(gloss.begin(), gloss.end(), '_', ' ');
      std::replace(gloss.begin(), gloss.end(), '`', '\'');
      senses[section][offset] = gloss;
    }
    return;
  }
  FAIL() << lemma << " is not in index." << file;
}

class ShippedDefinitions : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kShipped)) FAIL() << kShipped << " was not built";
    Db.SetFileName(kShipped);
  }

  TDefinitions Found(const std::string& word) {
    Db.Lookup(word);
    TDefinitions found;
    for (int i = 0; i < Db.Result->Senses.Count(); ++i) {
      const TSynset& s = Db.Result->Sense(i);
      found[s.Section].push_back(s.Definition);
    }
    for (auto& [section, list] : found) std::sort(list.begin(), list.end());
    return found;
  }

  TWLDatabase Db;
};

TEST_F(ShippedDefinitions, SensesPerPartOfSpeechMatchTheSource) {
  if (!std::filesystem::exists(kSource + "/index.noun")) GTEST_SKIP() << "no lexical database at " << kSource;
  struct TLemma {
    int Section;
    const char* Lemma;
  };
  struct TCase {
    const char* Word;
    std::vector<TLemma> Lemmas;  // where the source lists the senses of the word and its base forms
  };
  const TCase cases[] = {
      {"dog", {{0, "dog"}, {1, "dog"}}},
      {"run", {{0, "run"}, {1, "run"}}},
      {"died", {{1, "die"}}},
      {"better", {{0, "better"}, {1, "better"}, {2, "better"}, {2, "good"}, {2, "well"}, {3, "better"}}},
      {"geese", {{0, "goose"}}},
  };
  for (const TCase& c : cases) {
    std::map<int, std::map<long, std::string>> source;
    for (const TLemma& l : c.Lemmas) AddSourceSenses(l.Section, l.Lemma, source);
    TDefinitions expected;
    for (const auto& [section, senses] : source) {
      for (const auto& [offset, gloss] : senses) expected[section].push_back(gloss);
      std::sort(expected[section].begin(), expected[section].end());
    }
    EXPECT_EQ(Found(c.Word), expected) << c.Word;
  }
}

TEST_F(ShippedDefinitions, InflectedWordsReachTheirBaseForms) {
  struct TCase {
    const char* Word;
    int Section;
    const char* Headword;
  };
  const TCase cases[] = {
      {"women", 0, "woman"},
      {"mice", 0, "mouse"},
      {"tied", 1, "tie"},
      {"lied", 1, "lie"},
      {"went", 1, "go"},
      {"stopped", 1, "stop"},
      {"cutting", 1, "cut"},
      {"agreeing", 1, "agree"},
      {"happier", 2, "happy"},
      {"taller", 2, "tall"},
      {"best", 2, "good"},
      {"looked up", 1, "look up"},
      {"mothers-in-law", 0, "mother-in-law"},
      {"passers-by", 0, "passerby"},
      {"courts martial", 0, "court-martial"},
  };
  for (const TCase& c : cases) {
    Db.Lookup(c.Word);
    bool found = false;
    for (int i = 0; i < Db.Result->Senses.Count(); ++i) {
      const TSynset& s = Db.Result->Sense(i);
      found |= s.Section == c.Section && s.Headword == c.Headword;
    }
    EXPECT_TRUE(found) << c.Word << " does not reach " << c.Headword;
  }
}

TEST_F(ShippedDefinitions, WordFormListsOfTheShippedFile) {
  Db.Lookup("");
  const TWordMorpher& m = *Db.Morpher;
  struct TForms {
    const char* Headword;
    int PartOfSpeech;
    const char* Text;
  };
  const TForms forms[] = {
      {"go", posVerb, "went,gone,going,goes"},
      {"run", posVerb, "ran,run,running,runs"},
      {"cut", posVerb, "cut,cutting,cuts"},
      {"stop", posVerb, "stopped,stopping"},
      {"be", posVerb, "am,are,is,was,were,been,being"},
      {"woman", posNoun, "women"},
      {"good", posAdjective, "better,best"},
      {"walk", posVerb, ""},
  };
  for (const TForms& f : forms) EXPECT_EQ(m.FormsText(f.Headword, f.PartOfSpeech), f.Text) << f.Headword;
  struct TInflection {
    const char* Word;
    std::uint8_t Code;
    const char* Form;
  };
  const TInflection inflections[] = {
      {"tall", fcComparative, "taller"},
      {"happy", fcSuperlative, "happiest"},
      {"big", fcComparative, "bigger"},
      {"beautiful", fcComparative, "more beautiful"},
      {"sing", fcPast, "sang"},
      {"sing", fcPastParticiple, "sung"},
      {"take", fcPastParticiple, "taken"},
      {"die", fcPresentParticiple, "dying"},
      {"put", fcPast, "put"},
      {"have", fcThirdPerson, "has"},
      {"child", fcPlural, "children"},
      {"fireman", fcPlural, "firemen"},
  };
  for (const TInflection& i : inflections) EXPECT_EQ(m.Inflect(i.Word, i.Code), i.Form) << i.Word;
}

}  // namespace
