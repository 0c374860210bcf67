#include "reference/word_morpher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_reader.h"
#include "base/exception.h"
#include "base/memory_stream.h"
#include "base/string_list.h"
#include "tests/support/reference/definitions_fixture.h"
#include "tests/support/string_items.h"

namespace {

TWordMorpher Fixture() {
  TWordMorpher m;
  m.NounExceptions =
      "\rGOOSE,GEESE\rMOUSE,MICE\rMOTHERINLAW,MOTHERSINLAW\rPASSERBY,PASSERSBY\rCOURTMARTIAL,COURTSMARTIAL\r";
  m.VerbExceptions =
      "\rBE,WAS,BEEN,BEING,IS,WERE,AM,ARE\rGO,WENT,GONE,GOING,GOES\rABIDE,ABODE,,,\r"
      "DREAM,DREAMT,,DREAMING,DREAMS,DREAMED\rSHINE,SHONE,,SHINING,,SHINED\r";
  m.AdjectiveExceptions = "\rGOOD,BETTER,BEST\rWELL,BETTER,BEST\r";
  m.ComparableStems = "\rTALL\rNIC\rHAPPI\r";
  m.DoublingVerbs = "\rSTOP\rQUIZ\r";
  return m;
}

using TWords = std::vector<std::string>;

TEST(WordMorpher, NormaliseWord) {
  EXPECT_EQ(NormaliseWord("mother-in-law's"), "MOTHERINLAWS");
  EXPECT_EQ(NormaliseWord("caf\xE9 au lait 2"), "CAFAULAIT2");
  EXPECT_EQ(NormaliseWord(std::string(300, 'a')).size(), kMaxKeyLength);
}

TEST(WordMorpher, BaseFormsAndTheirFormCodes) {
  enum TKind { Noun, Verb, Adjective };
  struct TCase {
    TKind Kind;
    const char* Word;
    TWords Bases;
    std::uint8_t Code;  // ignored for nouns
  };
  const TCase cases[] = {
      {Noun, "geese", {"GOOSE"}, 0},
      {Noun, "cats", {"CAT"}, 0},
      {Noun, "boxes", {"BOX", "BOXE"}, 0},
      {Noun, "churches", {"CHURCH", "CHURCHE"}, 0},
      {Noun, "berries", {"BERRY", "BERRIE"}, 0},
      {Noun, "gas", {"GA"}, 0},
      // The lists write hyphenated and multi-word forms without their hyphens and blanks.
      {Noun, "mothers-in-law", {"MOTHERINLAW"}, 0},
      {Noun, "Passers-by", {"PASSERBY"}, 0},
      {Noun, "courts martial", {"COURTMARTIAL"}, 0},
      {Verb, "tried", {"TRY", "TRIE"}, fcPast},
      {Verb, "tries", {"TRY", "TRIE"}, fcThirdPerson},
      {Verb, "died", {"DY", "DIE"}, fcPast},
      {Verb, "tied", {"TY", "TIE"}, fcPast},
      {Verb, "lied", {"LY", "LIE"}, fcPast},
      {Verb, "dies", {"DY", "DIE"}, fcThirdPerson},
      {Verb, "stopped", {"STOP"}, fcPast},
      {Verb, "stopping", {"STOP"}, fcPresentParticiple},
      {Verb, "lived", {"LIVE", "LIV"}, fcPast},
      {Verb, "making", {"MAKE", "MAK"}, fcPresentParticiple},
      {Verb, "walks", {"WALK"}, fcThirdPerson},
      {Verb, "went", {"GO"}, fcPast},
      {Verb, "gone", {"GO"}, fcPastParticiple},
      {Verb, "going", {"GO"}, fcPresentParticiple},
      {Verb, "goes", {"GO"}, fcThirdPerson},
      {Verb, "were", {"BE"}, fcPast},
      {Verb, "looked up", {"LOOKEUP", "LOOKUP"}, fcPast},
      {Adjective, "taller", {"TALL", "TALLE"}, fcComparative},
      {Adjective, "happiest", {"HAPPY", "HAPPI", "HAPPIE"}, fcSuperlative},
      {Adjective, "better", {"GOOD", "WELL"}, fcComparative},
      {Adjective, "best", {"GOOD", "WELL"}, fcSuperlative},
      {Adjective, "more happy", {"HAPPY"}, fcComparative},
      {Adjective, "less happy", {"UNHAPPY"}, fcComparative},
      {Adjective, "most happy", {"HAPPY"}, fcSuperlative},
      {Adjective, "More happy", {}, 0},
  };
  const TWordMorpher m = Fixture();
  for (const TCase& c : cases) {
    TStringList list;
    std::uint8_t code = 0;
    int count = 0;
    switch (c.Kind) {
      case Noun:
        count = m.NounBaseForms(c.Word, list);
        break;
      case Verb:
        count = m.VerbBaseForms(c.Word, list, code);
        break;
      case Adjective:
        count = m.AdjectiveBaseForms(c.Word, list, code);
        break;
    }
    EXPECT_EQ(Items(list), c.Bases) << c.Word;
    EXPECT_EQ(count, list.Count()) << c.Word;
    if (c.Kind != Noun && !c.Bases.empty()) {
      EXPECT_EQ(code, c.Code) << c.Word;
    }
  }
  // Without STOP among the doubling verbs, STOPPED is taken apart like any other -ed form.
  TWordMorpher plain = Fixture();
  plain.DoublingVerbs = "\r";
  TStringList list;
  std::uint8_t code = 0;
  plain.VerbBaseForms("stopped", list, code);
  EXPECT_EQ(Items(list), (TWords{"STOPPE", "STOPP"}));
}

TEST(WordMorpher, Inflections) {
  struct TCase {
    const char* Word;
    std::uint8_t Code;
    const char* Form;
  };
  const TCase cases[] = {
      {"dog", fcWord, "dog"},
      {"cat", fcPlural, "cats"},
      {"box", fcPlural, "boxes"},
      {"church", fcPlural, "churches"},
      {"berry", fcPlural, "berries"},
      {"day", fcPlural, "days"},
      {"goose", fcPlural, "geese"},
      {"x", fcPlural, "xs"},
      {"Paris", fcPlural, ""},
      {"ice cream", fcPlural, ""},
      {"walk", fcPast, "walked"},
      {"walk", fcPastParticiple, "walked"},
      {"try", fcPast, "tried"},
      {"play", fcPast, "played"},
      {"live", fcPast, "lived"},
      {"walk", fcThirdPerson, "walks"},
      {"try", fcThirdPerson, "tries"},
      {"play", fcThirdPerson, "plays"},
      {"fix", fcThirdPerson, "fixes"},
      {"watch", fcThirdPerson, "watches"},
      {"echo", fcThirdPerson, "echoes"},
      {"make", fcPresentParticiple, "making"},
      {"die", fcPresentParticiple, "dying"},
      {"agree", fcPresentParticiple, "agreeing"},
      {"see", fcPresentParticiple, "seeing"},
      {"dye", fcPresentParticiple, "dyeing"},
      {"hoe", fcPresentParticiple, "hoeing"},
      {"stop", fcPast, "stopped"},
      {"stop", fcPresentParticiple, "stopping"},
      {"stop", fcThirdPerson, "stops"},
      {"quiz", fcThirdPerson, "quizzes"},
      {"go", fcPast, "went"},
      {"go", fcPastParticiple, "gone"},
      {"abide", fcPastParticiple, "abode"},
      {"abide", fcPresentParticiple, "abiding"},
      {"look up", fcPast, "looked up"},
      {"go up", fcPast, "went up"},
      {"x", fcPast, ""},
      {"tall", fcComparative, "taller"},
      {"tall", fcSuperlative, "tallest"},
      {"nice", fcComparative, "nicer"},
      {"happy", fcComparative, "happier"},
      {"good", fcComparative, "better"},
      {"good", fcSuperlative, "best"},
      {"unusual", fcComparative, "less usual"},
      {"unreal", fcComparative, "less real"},
      {"unlit", fcComparative, "more unlit"},
      {"useful", fcComparative, "more useful"},
      {"useful", fcSuperlative, "most useful"},
      {"a", fcComparative, ""},
      {"dog", 8, ""},
  };
  const TWordMorpher m = Fixture();
  for (const TCase& c : cases) EXPECT_EQ(m.Inflect(c.Word, c.Code), c.Form) << c.Word << " " << int(c.Code);

  TStringList list;
  list.Add("Paris");
  list.Add("cat");
  list.Add("x");
  m.InflectList(list, fcPlural);
  EXPECT_EQ(Items(list), (TWords{"Paris*", "cats", "xs"}));
  TStringList single;
  single.Add("x");
  m.InflectList(single, fcComparative);
  EXPECT_EQ(Items(single), TWords{"x*"});
}

TEST(WordMorpher, FormsText) {
  struct TCase {
    const char* Headword;
    int PartOfSpeech;
    const char* Text;
  };
  const TCase cases[] = {
      {"be", posVerb, "am,are,is,was,were,been,being"},
      {"go", posVerb, "went,gone,going,goes"},
      {"dream", posVerb, "dreamt,dreaming,dreams, also dreamed"},
      {"shine", posVerb, "shone,shining, also shined"},
      {"stop", posVerb, "stopped,stopping"},
      {"quiz", posVerb, "quizzes,quizzed,quizzing"},
      {"goose", posNoun, "geese"},
      {"good", posAdjective, "better,best"},
      {"walk", posVerb, ""},
      {"stop", posNoun, ""},
      {"well", 3, ""},
      {"", posVerb, ""},
  };
  const TWordMorpher m = Fixture();
  for (const TCase& c : cases) EXPECT_EQ(m.FormsText(c.Headword, c.PartOfSpeech), c.Text) << c.Headword;
}

TEST(WordMorpher, ListsRoundTripAndDamagedLengthsAreRefused) {
  const TWordMorpher m = Fixture();
  TMemoryStream stream;
  m.WriteLists(stream);
  TByteReader reader(stream.Bytes());
  const TWordMorpher back(reader);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(back.NounExceptions, m.NounExceptions);
  EXPECT_EQ(back.VerbExceptions, m.VerbExceptions);
  EXPECT_EQ(back.AdjectiveExceptions, m.AdjectiveExceptions);
  EXPECT_EQ(back.ComparableStems, m.ComparableStems);
  EXPECT_EQ(back.DoublingVerbs, m.DoublingVerbs);

  std::vector<std::uint8_t> bytes(stream.Bytes().begin(), stream.Bytes().end());
  bytes[0] = 0xFF;  // the first length grows past the data
  TByteReader longer(bytes);
  EXPECT_THROW(TWordMorpher{longer}, EReadError);
  bytes[3] = 0xFF;  // and now is negative
  TByteReader negative(bytes);
  EXPECT_THROW(TWordMorpher{negative}, EReadError);
}

}  // namespace
