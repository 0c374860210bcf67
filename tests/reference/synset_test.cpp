#include "reference/synset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory_stream.h"
#include "reference/gloss_packing.h"
#include "reference/static_models.h"
#include "reference/wl_error.h"
#include "tests/support/reference/definitions_fixture.h"
#include "tests/support/string_items.h"

namespace {

void Fill(TSynset& s, const std::vector<std::string>& words, std::string definition) {
  for (const std::string& w : words) {
    s.Words.Add(w);
    s.OriginalWords.Add(w);
  }
  s.Definition = std::move(definition);
}

TEST(Synset, RecordsRoundTrip) {
  TSynset s;
  Fill(s, {"dog", "domestic dog", "Canis familiaris"}, "a member of the genus Canis; \"the dog barked\"");
  s.Pointers = {{rlTypeOf, 0x123456, 0, 0}, {rlTypes, 17, 2, 0}, {rlAntonyms, 0xFFFFFF, 1, 27}};
  TMemoryStream stream;
  const std::size_t written = s.WriteToStream(stream);
  EXPECT_EQ(written, stream.Bytes().size());
  stream.WriteString("trailing bytes of the next record");
  stream.SetPosition(0);
  TSynset back;
  EXPECT_EQ(back.ReadFromStream(stream), written);
  EXPECT_EQ(Items(back.Words), (std::vector<std::string>{"dog", "domestic dog", "Canis familiaris"}));
  EXPECT_EQ(Items(back.OriginalWords), Items(back.Words));
  EXPECT_EQ(back.Definition, s.Definition);
  ASSERT_EQ(back.PointerCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(back.Pointers[i].Type, s.Pointers[i].Type);
    EXPECT_EQ(back.Pointers[i].Target, s.Pointers[i].Target);
    EXPECT_EQ(back.Pointers[i].SourceWord, s.Pointers[i].SourceWord);
    EXPECT_EQ(back.Pointers[i].TargetWord, s.Pointers[i].TargetWord);
  }
  EXPECT_EQ(back.RelationMask(), (1u << rlTypeOf) | (1u << rlTypes) | (1u << rlAntonyms));
  EXPECT_TRUE(back.Headword.empty());
}

TEST(Synset, EmptyDefinitionShowsTheWords) {
  TSynset s;
  Fill(s, {"tall", "big"}, "");
  TMemoryStream stream;
  s.WriteToStream(stream);
  stream.SetPosition(0);
  TSynset back;
  back.ReadFromStream(stream);
  EXPECT_EQ(back.Definition, "tall, big");
}

TEST(Synset, HeadwordKeepsOnlyItsOwnPointers) {
  struct TCase {
    const char* Key;
    const char* Headword;
    std::vector<std::string> Words;
    std::vector<std::uint8_t> SourcesKept;
  };
  const TCase cases[] = {
      {"DOG", "dog", {"domestic dog", "hound"}, {0, 1}},
      {"DOMESTICDOG", "domestic dog", {"dog", "hound"}, {0, 2}},
      {"CAT", "", {"dog", "domestic dog", "hound"}, {0, 1, 2, 3}},
  };
  for (const TCase& c : cases) {
    TSynset s;
    Fill(s, {"dog", "domestic dog", "hound"}, "d");
    s.Pointers = {{rlTypes, 1, 0, 0}, {rlTypes, 2, 1, 0}, {rlTypes, 3, 2, 0}, {rlTypes, 4, 3, 0}};
    s.SetHeadword(c.Key);
    EXPECT_EQ(s.Headword, c.Headword) << c.Key;
    EXPECT_EQ(Items(s.Words), c.Words) << c.Key;
    std::vector<std::uint8_t> sources;
    for (const TSynsetPointer& p : s.Pointers) sources.push_back(p.SourceWord);
    EXPECT_EQ(sources, c.SourcesKept) << c.Key;
  }
}

TEST(Synset, DamagedRecordsAreRefused) {
  TSynset good;
  Fill(good, {"dog"}, "a dog");
  good.Pointers = {{rlTypes, 5, 0, 0}, {rlTypes, 6, 0, 0}};
  const std::string bytes = good.RecordBytes();
  const TCode header =
      EncodeSynsetHeader(std::vector<std::uint8_t>{rlTypes, rlTypes}, std::vector<std::uint8_t>(4, 0));
  const std::string noSeparator =
      std::string(header.begin(), header.end()) + std::string(6, '\1') + PackGloss("dog a dog");
  const std::string unterminated = bytes.substr(0, bytes.size() - 1);
  const std::vector<std::string> damaged = {
      std::string(64, '\xFF'),             // a header that never ends
      bytes.substr(0, header.size() + 2),  // pointer targets cut off
      unterminated,                        // gloss without its 0 byte
      noSeparator,                         // gloss without " ;"
  };
  for (const std::string& d : damaged) {
    TSynset s;
    const std::vector<std::uint8_t> data(d.begin(), d.end());
    EXPECT_THROW(s.ReadFromBytes(data), EWLError) << d.size();
  }
  // A gloss that unpacks past 3,000 characters while its record fits 2,048 bytes.
  TSynset longGloss;
  std::string definition;
  for (int i = 0; i < 760; ++i) definition += "the ";
  Fill(longGloss, {"w"}, definition);
  const std::string longBytes = longGloss.RecordBytes();
  ASSERT_LT(longBytes.size(), kSynsetRecordSize);
  TSynset s;
  EXPECT_THROW(s.ReadFromBytes(std::vector<std::uint8_t>(longBytes.begin(), longBytes.end())), EWLError);
  // A record longer than 2,048 bytes cannot be written.
  TMemoryStream stream;
  Fill(longGloss, {}, std::string(1100, 'Q'));  // each packs as "/Q"
  EXPECT_THROW(longGloss.WriteToStream(stream), EWLError);
}

TEST(Synset, Captions) {
  EXPECT_STREQ(RelationCaption(rlTypeOf), "Type of");
  EXPECT_STREQ(RelationCaption(rlSynonyms), "Synonyms");
  EXPECT_STREQ(PartOfSpeechCaption(3), "Adverb");
  EXPECT_STREQ(PartOfSpeechCaption(7), "Interjection");
  EXPECT_STREQ(RelationCaption(13), "");
}

}  // namespace
