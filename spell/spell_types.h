#pragma once

#include <cstdint>

#include "common/enum_set.h"

// The published types of the spelling component, shared by the component, its configuration store
// and the dialogs.

enum class TConfigStorage : std::uint8_t { csFile, csRegistry, csCallback, csNone };

enum class TSpellUI : std::uint8_t { suiDialog, suiSilent };

enum class TSpellDialogInitialPos : std::uint8_t {
  ipScreenCenter,
  ipUnderSelection,
  ipAvoidControl,
  ipUserDefined,
  ipLastUserPos,
  ipIgnore,
};

enum class TSpellDialogAvoidPos : std::uint8_t { saNone, saAvoid, saAvoidUpDown, saMove, saMoveUpDown };

enum class TSpellEndMessage : std::uint8_t { emNever, emAlways, emExceptCancel, emNoDialog };

enum class TSpellEndPosition : std::uint8_t { epHome, epOriginal, epNoModify };

enum class TSpellPopupOption : std::uint8_t {
  spCancel,
  spDialog,
  spAutoCorrect,
  spChangeAll,
  spAdd,
  spIgnoreAll,
  spIgnore,
  spReplace,
};
using TSpellPopupOptions = TEnumSet<TSpellPopupOption, std::uint8_t>;

enum class TSpellDialogCommand : std::uint8_t {
  sdcIgnore,
  sdcIgnoreAll,
  sdcChange,
  sdcChangeAll,
  sdcAdd,
  sdcAutoCorrect,
  sdcUndo,
  sdcHelp,
  sdcCancel,
  sdcOptions,
  sdcCustomDictionary,
  sdcCustomDictionaries,
  sdcConfigOK,
  sdcAddedEdit,
  sdcAutoCorrectEdit,
  sdcExcludedEdit,
  sdcInternalEdit,
  sdcMainDictFolderBrowse,
};
constexpr int SpellDialogCommandCount = 18;
using TSpellDialogCommands = TEnumSet<TSpellDialogCommand, std::uint32_t>;
constexpr TSpellDialogCommands AllSpellDialogCommands =
    TSpellDialogCommands::FromBits((std::uint32_t{1} << SpellDialogCommandCount) - 1);

enum class TSpellOption : std::uint8_t {
  soLiveSpelling,
  soLiveCorrect,
  soUpcase,
  soNumbers,
  soHTML,
  soInternet,
  soQuoted,
  soAbbreviations,
  soPrimaryOnly,
  soRepeated,
  soUser1,
  soUser2,
  soUser3,
  soUser4,
};
using TSpellOptions = TEnumSet<TSpellOption, std::uint16_t>;

// The state of a word in the check loop (the CheckType of OnWordCheck). Other values may be set
// by OnWordCheck and let the loop go on.
using TWordCheckType = std::uint8_t;
constexpr TWordCheckType wcCorrect = 0;
constexpr TWordCheckType wcExcluded = 1;
constexpr TWordCheckType wcReplace = 2;
constexpr TWordCheckType wcNotFound = 3;
constexpr TWordCheckType wcRepeated = 4;

// The kind of an undo record: one of the TControlParser::ua... values the parsers' UndoNotify gets.
using TSpellAction = std::uint8_t;
