#pragma once

#include <cstdint>
#include <string>

#include "common/language_type.h"

// The interface languages (TSpellLanguageType) are the suite's, shared with the language holder
// that sets them; their order is the order of the text table's columns.
constexpr int SpellLanguageCount = 11;

// The id of one text of the table: 0 to 65.
using TSpellLanguageString = std::uint8_t;
constexpr int SpellTextCount = 66;

// The texts by name, in table order. Ids 0 to 9 are the captions of the checking options in option
// order; ids 60 to 65 are the entries of the suggestion menu shown while typing.
enum TSpellText : TSpellLanguageString {
  stOptionLiveSpelling,
  stOptionLiveCorrect,
  stOptionUppercase,
  stOptionNumbers,
  stOptionHTML,
  stOptionInternet,
  stOptionQuoted,
  stOptionAbbreviations,
  stOptionPrimaryOnly,
  stOptionRepeated,
  stConfirmation,
  stDeleteDictionaryQuestion,
  stSessionDictionaryName,
  stSpelling,
  stOptionsCaption,
  stDictionariesCaption,
  stSessionDictionaryCaption,
  stNewDictionaryCaption,
  stNotFound,
  stRepeatedWord,
  stReplaceWith,
  stSuggestions,
  stUndo,
  stOptions,
  stIgnoreAll,
  stIgnore,
  stChangeAll,
  stChange,
  stAdd,
  stAutoCorrect,
  stHelp,
  stCancel,
  stOptionsGroup,
  stDictionariesGroup,
  stNameColumn,
  stFileNameColumn,
  stCustomDictionaryLabel,
  stDictionariesButton,
  stLocateDictionaries,
  stChooseFolderTitle,
  stCustomDictionariesGroup,
  stEdit,
  stDelete,
  stNew,
  stOK,
  stNewDictionaryPrompt,
  stAddedWordsSheet,
  stAddedWordsExplanation,
  stIgnoreWordLabel,
  stAutoCorrectSheet,
  stAutoCorrectExplanation,
  stReplaceLabel,
  stWithLabel,
  stExcludedWordsSheet,
  stExcludedWordsExplanation,
  stExcludeWordLabel,
  stCheckComplete,
  stWordsChecked,
  stCheckRemainder,
  stNoSuggestions,
  stMenuIgnore,
  stMenuIgnoreAll,
  stMenuAdd,
  stMenuChangeAll,
  stMenuAutoCorrect,
  stMenuSpelling,
  stTextsInTable
};
static_assert(stTextsInTable == SpellTextCount, "every text of the table has a name");

// Every caption and message of the spelling engine and its dialogs, byte for byte in the code page
// of its language (1251 for Russian, 1252 for the others). An id above 65 or a language above 10
// gives the empty text.
const std::string& SpellUIText(TSpellLanguageString Id, TSpellLanguageType Language);
