#include "kesto_speller.h"

#include <chrono>
#include <ctime>

#include "base/string_list.h"
#include "spell/verba_spell3_base.h"

namespace {

void UseFolder(TVerbaSpell3Base& spell, const std::string& folder) {
  spell.SetConfigStorage(TConfigStorage::csNone);
  TStringList folders;
  folders.Add(folder);
  spell.SetConfigDictionaryDir(folders);
}

class TKestoSpeller : public TBenchSpeller {
 public:
  explicit TKestoSpeller(const std::string& folder) {
    UseFolder(Spell_, folder);
    Spell_.IsWordCorrect("the");  // loads the configuration and opens the dictionary
  }

  bool Check(const std::string& word) override { return Spell_.IsWordCorrect(word); }

  void Suggest(const std::string& word, std::vector<std::string>& suggestions) override {
    Spell_.GetSuggestions(word, List_);
    suggestions.clear();
    for (int i = 0; i < List_.Count(); ++i) suggestions.push_back(List_.Get(i));
  }

 private:
  TVerbaSpell3Base Spell_;
  TStringList List_;
};

}  // namespace

std::unique_ptr<TBenchSpeller> MakeKestoSpeller(const std::string& folder) {
  return std::make_unique<TKestoSpeller>(folder);
}

TLoopTime KestoCheckLoopTime(const std::string& folder, const std::string& text) {
  TVerbaSpell3Base spell;
  UseFolder(spell, folder);
  spell.OnPromptWord = [](TObject* sender, const std::string&, bool) {
    static_cast<TVerbaSpell3Base*>(sender)->Ignore();
  };
  spell.IsWordCorrect("the");
  std::string checked = text;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  spell.CheckString(checked);
  TLoopTime time;
  time.Cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  time.Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return time;
}
