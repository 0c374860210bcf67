#include "reference/word_lookup.h"

#include "reference/wl_database.h"
#include "reference/wl_error.h"
#include "reference/word_morpher.h"

namespace {

constexpr const char* kInvalidSenseMessage = "Invalid sense number";
constexpr std::uint16_t kSynonymsBit = 1u << rlSynonyms;

// Relations whose words are shown in the form the user looked up; the others (attributes, causes,
// derived words...) are different parts of speech or forms already.
bool TakesLookedUpForm(int relation) {
  return relation == rlAntonyms || relation == rlParts || relation == rlTypeOf || relation == rlTypes ||
         relation == rlSimilar;
}

}  // namespace

TWordLookup::TWordLookup(TWLDatabase& database) : Database(database) {
  Synonyms.SetSorted(true);
  Related.SetSorted(true);
}

TSynset& TWordLookup::Sense(int index) const {
  return *static_cast<TSynset*>(Senses.GetObject(index));
}

void TWordLookup::Clear() {
  Selected.Clear();
  Senses.Clear();
  Synonyms.Clear();
  RelationMask = 0;
  PartsOfSpeech = kAllSections;
  SelectedSense = -1;
  RelatedSynsets.clear();
  Related.Clear();
  RelatedMask = 0;
  RelatedStale = true;
}

void TWordLookup::AddSense(std::unique_ptr<TSynset> synset) {
  bool found = false;
  int after = -1;
  for (int k = Senses.Count() - 1; k >= 0; --k) {
    const TSynset& sense = Sense(k);
    if (synset->Offset != -1 && sense.Offset == synset->Offset) return;
    if (found || sense.Section > synset->Section) continue;
    if (sense.Section == synset->Section && sense.Headword != synset->Headword) {
      if (after == -1) after = k;
      continue;
    }
    after = k;
    found = true;
  }
  int position = after == -1 ? Senses.Count() : after + 1;
  if (Senses.Count() > 0 && Sense(0).Section > synset->Section) position = 0;
  const std::string definition = synset->Definition;
  Senses.InsertObject(position, definition, synset.release());
}

void TWordLookup::SelectPartsOfSpeech(std::uint8_t sections) {
  RelationMask = 0;
  PartsOfSpeech = 0;
  RelatedStale = true;
  if (Senses.Count() == 0) return;
  Selected.Clear();
  Synonyms.Clear();
  for (int k = 0; k < Senses.Count(); ++k) {
    TSynset& sense = Sense(k);
    if ((sections & (1u << sense.Section)) == 0) continue;
    Selected.AddObject(Senses.Get(k), &sense);
    Synonyms.AddStrings(sense.Words);
    RelationMask |= sense.RelationMask();
    PartsOfSpeech |= static_cast<std::uint8_t>(1u << sense.Section);
  }
  SelectedSense = -1;
}

void TWordLookup::SelectSense(int index) {
  if (Selected.Count() == 0) return;
  // Checked before anything changes, so a refused index leaves a selection that can be used.
  if (index < -1 || index >= Senses.Count()) throw EWLError(kInvalidSenseMessage);
  RelatedStale = true;
  SelectedSense = index;
  if (index == -1) {
    SelectPartsOfSpeech(PartsOfSpeech);
    return;
  }
  const TSynset& sense = Sense(index);
  Synonyms.Clear();
  Synonyms.AddStrings(sense.Words);
  RelationMask = sense.RelationMask();
}

const TStrings& TWordLookup::RelatedWordsOf(int relation) {
  if (relation < 0 || relation >= kRelationCount) return RelatedWords(0);
  return RelatedWords(static_cast<std::uint16_t>(1u << relation));
}

const TStrings& TWordLookup::RelatedWords(std::uint16_t mask) {
  if (mask == kSynonymsBit) return Synonyms;
  if (!RelatedStale && mask == RelatedMask && !RelatedSynsets.empty()) return Related;
  RelatedSynsets.clear();
  Related.Clear();
  RelatedMask = 0;
  {
    TWLDatabaseOpen open(Database);
    for (int relation = 0; relation < rlSynonyms; ++relation) {
      if ((mask & (1u << relation)) == 0) continue;
      RelatedMask |= static_cast<std::uint16_t>(1u << relation);
      if (SelectedSense == -1) {
        for (int k = 0; k < Selected.Count(); ++k)
          FollowPointers(*static_cast<TSynset*>(Selected.GetObject(k)), relation);
      } else {
        FollowPointers(Sense(SelectedSense), relation);
      }
    }
  }
  RelatedStale = false;
  for (const auto& synset : RelatedSynsets) Related.AddStrings(synset->Words);
  if ((mask & kSynonymsBit) != 0) Related.AddStrings(Synonyms);
  return Related;
}

void TWordLookup::FollowPointers(const TSynset& sense, int relation) {
  for (const TSynsetPointer& pointer : sense.Pointers) {
    if (pointer.Type != relation) continue;
    std::unique_ptr<TSynset> target = Database.ReadSynset(pointer.Target);
    if (Database.MatchPartOfSpeech() && TakesLookedUpForm(relation) && sense.FormCode != fcWord &&
        Database.Morpher) {
      Database.Morpher->InflectList(target->Words, sense.FormCode);
    }
    if (pointer.TargetWord > 0 && target->Words.Count() >= pointer.TargetWord) {
      const std::string word = target->Words.Get(pointer.TargetWord - 1);
      target->Words.Clear();
      target->Words.Add(word);
    }
    RelatedSynsets.push_back(std::move(target));
  }
}
