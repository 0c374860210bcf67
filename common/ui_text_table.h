#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The texts of one family of dialogs: one column per interface language, one cell per text id.
// Columns are written in UTF-8 so translators can read them; the table turns every cell into its
// language's code page once, when it is built.

template <std::size_t Texts>
using TUITextColumn = std::array<const char*, Texts>;

// A column with every cell written out: a column that misses a cell, or has one too many, does not
// compile. A null cell is one the language leaves untranslated; it reads as the English cell.
template <std::size_t Texts, class... TCells>
consteval TUITextColumn<Texts> UITextColumn(TCells... Cells) {
  static_assert(sizeof...(TCells) == Texts, "a text column holds exactly one cell for every text id");
  return {Cells...};
}

// Whether a column has no untranslated cell, as the column others fall back on must.
template <std::size_t Texts>
consteval bool EveryCellWritten(const TUITextColumn<Texts>& Column) {
  for (const char* cell : Column)
    if (cell == nullptr) return false;
  return true;
}

template <std::size_t Texts, std::size_t Languages>
class TUITextTable {
 public:
  using TColumn = TUITextColumn<Texts>;
  // One cell in its language's code page (Russian: the Cyrillic one); Table and Id name the cell
  // when it cannot be converted.
  using TConvert = std::string (*)(std::string_view Utf8, bool Russian, const char* Table, int Id);

  TUITextTable(const std::array<TColumn, Languages>& Columns, const TColumn& English,
               std::size_t RussianColumn, const char* Table, TConvert Convert) {
    for (std::size_t language = 0; language < Languages; ++language) {
      for (std::size_t id = 0; id < Texts; ++id) {
        const char* text = Columns[language][id];
        Cells_[language][id] = Convert(text != nullptr ? text : English[id], language == RussianColumn, Table,
                                       static_cast<int>(id));
      }
    }
  }

  // The empty text for an id or a language outside the table.
  const std::string& Text(std::size_t Id, std::size_t Language) const {
    static const std::string empty;
    return Id < Texts && Language < Languages ? Cells_[Language][Id] : empty;
  }

 private:
  std::array<std::array<std::string, Texts>, Languages> Cells_;
};
