#include "reference/thesaurus_kind_text.h"

#include <array>

#include "common/ui_text_table.h"
#include "common/unicode_text.h"
#include "reference/thesaurus_entry.h"
#include "reference/thesaurus_file_format.h"
#include "reference/thesaurus_ui_text.h"

namespace {

constexpr std::size_t kKindCount = static_cast<std::size_t>(ThesaurusFormat::KindCount);
using TKindTable = TUITextTable<kKindCount, ThesaurusLanguageCount>;
using TKindColumn = TKindTable::TColumn;

// By kind number, in the order of TThesaurusLanguageType; UTF-8 for the translators. The list column
// is narrow: long words take the dictionaries' usual abbreviations.
constexpr std::array<TKindColumn, ThesaurusLanguageCount> kKindColumns = {
    UITextColumn<kKindCount>("другое", "сущ.", "глагол", "прил.", "наречие"),
    UITextColumn<kKindCount>("other", "noun", "verb", "adjective", "adverb"),
    UITextColumn<kKindCount>("sonstiges", "Substantiv", "Verb", "Adjektiv", "Adverb"),
    UITextColumn<kKindCount>("andet", "substantiv", "verbum", "adjektiv", "adverbium"),
    UITextColumn<kKindCount>("overig", "zelfst. nw.", "werkwoord", "bijv. nw.", "bijwoord"),
    UITextColumn<kKindCount>("autre", "nom", "verbe", "adjectif", "adverbe"),
    UITextColumn<kKindCount>("altro", "nome", "verbo", "aggettivo", "avverbio"),
    UITextColumn<kKindCount>("outro", "substantivo", "verbo", "adjetivo", "advérbio"),
    UITextColumn<kKindCount>("outro", "substantivo", "verbo", "adjetivo", "advérbio"),
    UITextColumn<kKindCount>("otro", "sustantivo", "verbo", "adjetivo", "adverbio"),
    UITextColumn<kKindCount>("övrigt", "substantiv", "verb", "adjektiv", "adverb"),
};

constexpr std::size_t kKindEnglish = static_cast<std::size_t>(TThesaurusLanguageType::ltEnglish);

const TKindTable& KindTable() {
  static const TKindTable table(kKindColumns, kKindColumns[kKindEnglish],
                                static_cast<std::size_t>(TThesaurusLanguageType::ltRussian),
                                "thesaurus kinds", InterfaceTextToAnsi);
  return table;
}

}  // namespace

std::string ThesaurusKindText(const TThesaurusEntry& Context, TThesaurusLanguageType Language) {
  if (Context.KindNumber < 0 || Context.KindNumber >= static_cast<int>(kKindCount)) return Context.KindName;
  const auto kind = static_cast<std::size_t>(Context.KindNumber);
  if (Context.KindName != kKindColumns[kKindEnglish][kind]) return Context.KindName;
  const std::string& text = KindTable().Text(kind, static_cast<std::size_t>(Language));
  return text.empty() ? Context.KindName : text;
}
