#include "richtext/formats/rtf_reader.h"

#include "richtext/formats/rtf_control_words.h"

// Groups nested past the depth limit are counted, not saved: their text is read with the formatting
// in force at the limit, and only what would need a saved group to undo it is left out (and the read
// reported as partial for it).

namespace {

// Words that only put text or breaks where the destination sends them.
bool PutsTextOnly(int action) {
  return action == rtf::pPar || action == rtf::pPage || action == rtf::pSpecialChar ||
         action == rtf::pIgnored || action == rtf::pNone;
}

}  // namespace

bool TWPRtfReader::PastDepthLimit() const {
  return DeepGroups_ > 0;
}

void TWPRtfReader::OpenDeepGroup() {
  ++DeepGroups_;
  InputState_ = isNormal;
  UnicodeSkip_ = 0;
}

void TWPRtfReader::CloseDeepGroup() {
  if (DeepSkipFrom_ == DeepGroups_) {
    Destination_ = DeepSkipped_;
    DeepSkipFrom_ = 0;
  }
  --DeepGroups_;
  InputState_ = isNormal;
  UnicodeSkip_ = 0;
}

void TWPRtfReader::SkipDeepGroup(bool leftOut) {
  if (Destination_ == dsSkip) return;
  DeepSkipped_ = Destination_;
  DeepSkipFrom_ = DeepGroups_;
  Destination_ = dsSkip;
  if (leftOut) Result = kReadPartly;
}

int TWPRtfReader::DeepControlWord(const rtf::TControlWord* entry, std::string_view word, int value,
                                  bool given) {
  const bool ignorable = Ignorable_;
  Ignorable_ = false;
  // A destination no reader needs to know is skipped at any depth; one the document would keep is lost.
  if (entry == nullptr) {
    if (ignorable) SkipDeepGroup(false);
    return 0;
  }
  switch (entry->Kind) {
    case rtf::kwChar:
      return DoSpecialChar(entry->Action);
    case rtf::kwSpecial:
      return DoSpecial(entry->Action);
    case rtf::kwDestination:
      SkipDeepGroup(true);
      return 0;
    case rtf::kwProperty:
      break;
  }
  if (PutsTextOnly(entry->Action))
    return DoProperty(word, entry->Action, entry->UseDefault || !given ? entry->Default : value);
  if (Destination_ != dsSkip) Result = kReadPartly;
  return 0;
}
