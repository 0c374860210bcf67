#include "aspell_speller.h"

#include <aspell.h>

#include <stdexcept>

namespace {

class TAspellSpeller : public TBenchSpeller {
 public:
  TAspellSpeller() {
    AspellConfig* config = new_aspell_config();
    aspell_config_replace(config, "lang", "en_US");
    aspell_config_replace(config, "encoding", "iso-8859-1");
    AspellCanHaveError* made = new_aspell_speller(config);
    delete_aspell_config(config);
    if (aspell_error_number(made) != 0) {
      const std::string message = aspell_error_message(made);
      delete_aspell_can_have_error(made);
      throw std::runtime_error("Aspell: " + message);
    }
    Speller_ = to_aspell_speller(made);
  }
  ~TAspellSpeller() override { delete_aspell_speller(Speller_); }
  TAspellSpeller(const TAspellSpeller&) = delete;
  TAspellSpeller& operator=(const TAspellSpeller&) = delete;

  bool Check(const std::string& word) override {
    return aspell_speller_check(Speller_, word.data(), static_cast<int>(word.size())) == 1;
  }

  void Suggest(const std::string& word, std::vector<std::string>& suggestions) override {
    suggestions.clear();
    const AspellWordList* list = aspell_speller_suggest(Speller_, word.data(), static_cast<int>(word.size()));
    AspellStringEnumeration* elements = aspell_word_list_elements(list);
    while (const char* suggestion = aspell_string_enumeration_next(elements))
      suggestions.emplace_back(suggestion);
    delete_aspell_string_enumeration(elements);
  }

 private:
  AspellSpeller* Speller_ = nullptr;
};

}  // namespace

std::unique_ptr<TBenchSpeller> MakeAspellSpeller() {
  return std::make_unique<TAspellSpeller>();
}
