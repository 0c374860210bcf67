#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "spell/verba_spell3_base.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/spell/fake_spell_platform.h"
#include "tests/support/spell/spell_test_folder.h"
#include "tests/support/temp_folder.h"

// A spelling component over a temporary folder: its configuration in "Spell.cfg" there (section
// "Test"), its dictionaries looked up there, its platform a fake. Prompts are answered from a
// script of (expected word, command) pairs; what the component reports is kept as event lines.
class TSpellComponentFixture {
 public:
  struct TAnswer {
    std::string Word;
    std::function<void(TVerbaSpell3Base&)> Command;
  };

  TSpellComponentFixture() {
    Spell.Platform = &Platform;
    UseTestFolder(Spell, Folder);
    Spell.OnPromptWord = [this](TObject*, const std::string& word, bool repeated) {
      Events.push_back((repeated ? "repeated:" : "prompt:") + word);
      if (Script.empty()) return;  // unanswered: a silent check ends as cancelled
      TAnswer answer = std::move(Script.front());
      Script.pop_front();
      if (answer.Word != word) Events.push_back("UNEXPECTED, wanted " + answer.Word);
      if (answer.Command) answer.Command(Spell);
    };
    Spell.OnParserReplaceWord = [this](TObject*, bool before, const std::string& text, std::int32_t state) {
      if (!before) Events.push_back("replace:" + text + "/" + std::to_string(state));
    };
    Spell.OnParserIgnoreWord = [this](TObject*, bool before, std::int32_t state) {
      if (!before) Events.push_back("skip:" + std::to_string(state));
    };
    Spell.OnBeforeChange = [this](TObject*) { Events.push_back("before change"); };
    Spell.OnCompleteCheck = [this](TObject*) {
      Events.push_back(Spell.CheckCancelled ? "complete:cancelled" : "complete");
    };
  }

  // A main dictionary of these words in the folder (English unless told otherwise).
  void MakeMain(const std::string& name, const std::vector<std::string>& words,
                std::uint32_t language = 0x0409) {
    SaveMainDictionary(Folder.File(name), name, words, language);
  }
  void UseMain(const std::vector<std::string>& names) {
    Spell.ConfigData().MainDictionaries().Clear();
    for (const std::string& name : names) Spell.ConfigData().MainDictionaries().Add(name);
  }
  void SetOptions(TSpellOptions options) {
    Spell.ConfigData().EnsureLoaded();  // a store not loaded yet would take its stored options over these
    Spell.ConfigData().SetOptions(options);
  }

  void Answer(std::string word, std::function<void(TVerbaSpell3Base&)> command = nullptr) {
    Script.push_back({std::move(word), std::move(command)});
  }
  static std::function<void(TVerbaSpell3Base&)> ChangeTo(std::string text) {
    return [text](TVerbaSpell3Base& spell) { spell.Change(text); };
  }
  static void IgnoreIt(TVerbaSpell3Base& spell) { spell.Ignore(); }

  // The prompt lines of the events, in order.
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const std::string& event : Events)
      if (event.starts_with("prompt:") || event.starts_with("repeated:")) prompts.push_back(event);
    return prompts;
  }

  TTempFolder Folder;
  TFakeSpellPlatform Platform;
  TVerbaSpell3Base Spell;
  std::deque<TAnswer> Script;
  std::vector<std::string> Events;
};
