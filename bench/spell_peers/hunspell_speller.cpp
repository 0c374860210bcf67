#include "hunspell_speller.h"

#include <hunspell/hunspell.h>

#include <stdexcept>

namespace {

constexpr const char* kAffixFile = "/usr/share/hunspell/en_US.aff";
constexpr const char* kDictionaryFile = "/usr/share/hunspell/en_US.dic";

class THunspellSpeller : public TBenchSpeller {
 public:
  THunspellSpeller() : Handle_(Hunspell_create(kAffixFile, kDictionaryFile)) {
    if (Handle_ == nullptr) throw std::runtime_error("Hunspell: the en_US dictionary does not open");
  }
  ~THunspellSpeller() override { Hunspell_destroy(Handle_); }
  THunspellSpeller(const THunspellSpeller&) = delete;
  THunspellSpeller& operator=(const THunspellSpeller&) = delete;

  bool Check(const std::string& word) override { return Hunspell_spell(Handle_, word.c_str()) != 0; }

  void Suggest(const std::string& word, std::vector<std::string>& suggestions) override {
    suggestions.clear();
    char** list = nullptr;
    const int count = Hunspell_suggest(Handle_, &list, word.c_str());
    for (int i = 0; i < count; ++i) suggestions.emplace_back(list[i]);
    Hunspell_free_list(Handle_, &list, count);
  }

 private:
  Hunhandle* Handle_;
};

}  // namespace

std::unique_ptr<TBenchSpeller> MakeHunspellSpeller() {
  return std::make_unique<THunspellSpeller>();
}
