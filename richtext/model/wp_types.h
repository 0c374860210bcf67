#pragma once

#include <cstdint>

#include "base/color.h"

// Declarations every layer of the rich-text engine and the editor control share: the style bits of a
// character attribute, the enumerations of the engine's settings and the flag sets built from them.

// Style bits of a character attribute (`TAttr::Style`). Bits 0-19 have fixed values that files and
// peers see; the paragraph-style and double-byte bits follow.
enum TOneWrtStyle : std::uint32_t {
  afsBold = 0x1,
  afsItalic = 0x2,
  afsHyperLink = 0x4,
  afsSuper = 0x8,
  afsSub = 0x10,
  afsProtected = 0x20,
  afsIsFootnote = 0x40,
  afsIsInsertpoint = 0x80,  // tag = name key
  afsAutomatic = 0x100,     // tag = name key
  afsUnderline = 0x200,
  afsStrikeOut = 0x400,
  afsHidden = 0x800,
  afsIsRTFCode = 0x1000,  // written unchanged into RTF
  afsDelete = 0x2000,
  afsUserdefined = 0x4000,
  afsBookmark = 0x8000,  // tag = bookmark index
  afsMisSpelled = 0x10000,
  afsIsObject = 0x20000,  // object placeholder, tag = object id
  afsHyphen = 0x40000,
  afsWasChecked = 0x80000,
  afsParStyleBold = 1u << 20,
  afsParStyleItalic = 1u << 21,
  afsParStyleUnderline = 1u << 22,
  afsParStyleFont = 1u << 23,
  afsParStyleSize = 1u << 24,
  afsParStyleColor = 1u << 25,
  afsParStyleBGColor = 1u << 26,
  afsDBCSOne = 1u << 27,
  afsDBCSTwo = 1u << 28,
};
using WrtStyle = std::uint32_t;

enum TThreeState : std::uint8_t { tsIgnore, tsTRUE, tsFALSE };
enum TParAlign : std::uint8_t { paralLeft, paralCenter, paralRight, paralBlock };
enum TWPNumberStyle : std::uint8_t { wp_none, wp_bullet, wp_lg_a, wp_a, wp_lg_i, wp_i, wp_1 };
enum TWPMemoryFormat : std::uint8_t { fmRichText, fmPlainText };
enum TWPPageSettings : std::uint8_t {
  wp_Custom,
  wp_Letter,
  wp_Legal,
  wp_Executive,
  wp_DinA3,
  wp_DinA4,
  wp_DinA5,
  wp_DinA6
};
enum TWPUnit : std::uint8_t { UnitCm, UnitIn, UnitPt, UnitPix };
enum TWPScreenResMode : std::uint8_t { rmNormal, rm1440 };
enum TWPEditUnit : std::uint8_t { euTwips, euInch, euCm, euPt, euPercent, euMultiple };
enum TWPLayoutMode : std::uint8_t { wplayNormal, wplayPageGap, wplayLayout, wplayFullLayout };
enum TWPAutoZoom : std::uint8_t { wpAutoZoomOff, wpAutoZoomWidth, wpAutoZoomFullPage };
enum TWPPrintHeaderFooter : std::uint8_t { wprNever, wprOnAllPages, wprNotOnFirstPage, wprOnlyOnFirstPage };
enum TStoreHTMLComment : std::uint8_t { shcFootnote, shcHiddenFootnote, shcField, shcOFF };
enum TWPHTMLCreateImages : std::uint8_t { wpciDontCreateImages, wpciCreateImages, wpciCreateImageEvent };
enum TWPWriteBitmapMode : std::uint8_t { wbmBMPFile, wbmWBitmap, wbmDIBBitmap };
enum TWPObjectWriteRTFModeGlobal : std::uint8_t {
  wobDependingOnObject,
  wobStandard,
  wobRTF,
  wobStandardAndRTF
};

// Flag sets: each element is its bit, a set is the OR of its elements.
enum TOneStoreOption : std::uint32_t {
  soNoColorTableInRTF = 1u << 0,
  soNoPageFormatInRTF = 1u << 1,
  soHardLineBreaks = 1u << 2,
  soNoNULLChar = 1u << 3,
  soNoNumberCompatibilityText = 1u << 4,
  soOnlyNumberCompatibilityText = 1u << 5,
  soNoOutlineStyleTable = 1u << 6,
  soNoHeaderText = 1u << 7,
  soNoFooterText = 1u << 8,
  soWordwrapInformation = 1u << 9,
  soNewParInTableCell = 1u << 10,
  soNoShadingInformation = 1u << 11,
};
using TStoreOptions = std::uint32_t;

enum TOneHTMLStoreOption : std::uint32_t {
  soOnlyHTMLBody = 1u << 0,
  soNoBasefontTag = 1u << 1,
  soAllFontInformation = 1u << 2,
  soNoSPANBackgroundColor = 1u << 3,
};
using THTMLStoreOptions = std::uint32_t;

enum TOneLoadOption : std::uint32_t {
  loIgnoreDefaultTabstop = 1u << 0,
  loIgnorePageSize = 1u << 1,
  loIgnoreHeaderFooter = 1u << 2,
  loIgnorePageMargins = 1u << 3,
  loIgnoreOutlineStyles = 1u << 4,
  loIgnoreFonts = 1u << 5,
  loIgnoreFontSize = 1u << 6,
  soIgnoreWordwrapInformation = 1u << 7,
  loIgnoreColorTable = 1u << 8,
  loPrintHeaderFooterParameter = 1u << 9,
};
using TLoadOptions = std::uint32_t;

enum TWPEditOption : std::uint32_t {
  wpTableResizing = 1u << 0,
  wpTableOneCellResizing = 1u << 1,
  wpTableColumnResizing = 1u << 2,
  wpObjectMoving = 1u << 3,
  wpObjectResizingWidth = 1u << 4,
  wpObjectResizingHeight = 1u << 5,
  wpObjectResizingKeepRatio = 1u << 6,
  wpObjectSelecting = 1u << 7,
  wpObjectDeletion = 1u << 8,
  wpSpreadsheetCursorMovement = 1u << 9,
  wpAutoInsertRow = 1u << 10,
  wpNoEditOutsideTable = 1u << 11,
  wpActivateUndo = 1u << 12,
  wpActivateUndoHotkey = 1u << 13,
  wpStreamUndoOperation = 1u << 14,
  wpActivateRedo = 1u << 15,
  wpActivateRedoHotkey = 1u << 16,
  wpAlwaysInsert = 1u << 17,
  wpDeactivateCharsetSwitching = 1u << 18,
  wpMoveCPOnPageUpDown = 1u << 19,
};
using TWPEditOptions = std::uint32_t;

enum TWPViewOption : std::uint32_t {
  wpUseDoubleBuffer = 1u << 0,
  wpUseFullScreenDoubleBuffer = 1u << 1,
  wpGrayTables = 1u << 2,
  wpShowGridlines = 1u << 3,
  wpShowCR = 1u << 4,
  wpShowNL = 1u << 5,
  wpShowSPC = 1u << 6,
  wpShowHardSPC = 1u << 7,
  wpShowTAB = 1u << 8,
  wpHideObjectFrame = 1u << 9,
  wpShowInvisibleText = 1u << 10,
  wpShowPageNRinGap = 1u << 11,
  wpDrawFineUnderlines = 1u << 12,
  wpCenterLinesVertically = 1u << 13,
  wpUseAbsoluteFontHeight = 1u << 14,
  wpDontGrayHeaderFooterInLayout = 1u << 15,
  wpThinObjectFrames = 1u << 16,
  wpNoTransparentFloatingObjects = 1u << 17,
  wpNoEndOfDocumentLine = 1u << 18,
};
using TWPViewOptions = std::uint32_t;

enum TProtectProps : std::uint32_t {
  ppProtected = 1u << 0,
  ppHidden = 1u << 1,
  ppIsInsertpoint = 1u << 2,
  ppAutomatic = 1u << 3,
  ppIsInvisible = 1u << 4,
  ppParProtected = 1u << 5,
  ppProtectSelectedTextToo = 1u << 6,
  ppDontCopyProtectedAttribute = 1u << 7,
  ppDontUseAttrOfProtected = 1u << 8,
  ppNoEditAfterProtection = 1u << 9,
  ppInsertBetweenProtectedPar = 1u << 10,
  ppAllExceptForEditFields = 1u << 11,
};
using TProtectProp = std::uint32_t;

enum TWPPrintOption : std::uint32_t {
  wpIgnoreBorders = 1u << 0,
  wpIgnoreShading = 1u << 1,
  wpIgnoreText = 1u << 2,
  wpIgnoreGraphics = 1u << 3,
};
using TWPPrintOptions = std::uint32_t;

enum TWPPrintPageMode : std::uint32_t {
  ppmUseBorders = 1u << 0,
  ppmPrintFrame = 1u << 1,
  ppmStretchWidth = 1u << 2,
  ppmStretchHeight = 1u << 3,
  ppmIgnoreSelection = 1u << 4,
  ppmDrawSmallAsBlock = 1u << 5,
  ppmUseEvents = 1u << 6,
  ppmInternPrintPageOnly = 1u << 7,
};
using TPrintPageMode = std::uint32_t;

enum TWPEditBoxMode : std::uint32_t {
  wpemLimitTextHeight = 1u << 0,
  wpemLimitTextWidth = 1u << 1,
  wpemAutoSizeWidth = 1u << 2,
  wpemAutoSizeHeight = 1u << 3,
  wpemCheckCursorMovement = 1u << 4,
  wpemCheckTextFlow = 1u << 5,
};
using TWPEditBoxModes = std::uint32_t;

enum TWPDBCSOneMode : std::uint32_t {
  wpdb_Enabled = 1u << 0,
  wpdb_OnlyNotANSIChar = 1u << 1,
  wpdb_CalcCharWidth = 1u << 2,
  wpdb_NoWordWrapAtSpace = 1u << 3,
};
using TWPDBCSMode = std::uint32_t;

// Tool-bar icon groups of the editor's tool bar; each group's set is a mask of its elements.
enum TWpTbIcon : std::uint32_t {
  SelNormal = 1u << 0,
  SelBold = 1u << 1,
  SelItalic = 1u << 2,
  SelUnder = 1u << 3,
  SelHyperLink = 1u << 4,
  SelStrikeOut = 1u << 5,
  SelSuper = 1u << 6,
  SelSub = 1u << 7,
  SelHidden = 1u << 8,
  SelProtected = 1u << 9,
  SelRTFCode = 1u << 10,
  SelLeft = 1u << 11,
  SelRight = 1u << 12,
  SelBlock = 1u << 13,
  SelCenter = 1u << 14,
};
using TwpTbIcons = std::uint32_t;

enum TWpTbIcon2 : std::uint32_t {
  SelExit = 1u << 0,
  SelNew = 1u << 1,
  SelOpen = 1u << 2,
  SelSave = 1u << 3,
  SelClose = 1u << 4,
  SelPrint = 1u << 5,
  SelPrintSetup = 1u << 6,
  SelFitWidth = 1u << 7,
  SelFitHeight = 1u << 8,
  SelZoomIn = 1u << 9,
  SelZoomOut = 1u << 10,
  SelNextPage = 1u << 11,
  SelPriorPage = 1u << 12,
};
using TwpTbIcons2 = std::uint32_t;

enum TWPTbIcon3 : std::uint32_t {
  SelToStart = 1u << 0,
  SelNext = 1u << 1,
  SelPrev = 1u << 2,
  SelToEnd = 1u << 3,
  SelEdit = 1u << 4,
  SelAdd = 1u << 5,
  SelDel = 1u << 6,
  SelCancel = 1u << 7,
  SelPost = 1u << 8,
};
using TwpTbIcons3 = std::uint32_t;

enum TWPTbIcon4 : std::uint32_t {
  SelUndo = 1u << 0,
  SelCopy = 1u << 1,
  SelCut = 1u << 2,
  SelPaste = 1u << 3,
  SelSelAll = 1u << 4,
  SelHideSel = 1u << 5,
  SelFind = 1u << 6,
  SelReplace = 1u << 7,
  SelLexivet = 1u << 8,
};
using TwpTbIcons4 = std::uint32_t;

enum TWPTbIcon5 : std::uint32_t {
  SelCreateTable = 1u << 0,
  SelSelRow = 1u << 1,
  SelInsRow = 1u << 2,
  SelDelRow = 1u << 3,
  SelInsCol = 1u << 4,
  SelDelCol = 1u << 5,
  SelSelCol = 1u << 6,
  SelSplitCell = 1u << 7,
  SelCombineCell = 1u << 8,
  SelBAllOff = 1u << 9,
  SelBAllOn = 1u << 10,
  SelBInner = 1u << 11,
  SelBOuter = 1u << 12,
  SelBLeft = 1u << 13,
  SelBRight = 1u << 14,
  SelBTop = 1u << 15,
  SelBBottom = 1u << 16,
};
using TwpTbIcons5 = std::uint32_t;

enum TWPTbIcon6 : std::uint32_t {
  SelBullets = 1u << 0,
  SelNumbers = 1u << 1,
  SelNextLevel = 1u << 2,
  SelPriorLevel = 1u << 3,
  SelParProtect = 1u << 4,
  SelParKeep = 1u << 5,
};
using TwpTbIcons6 = std::uint32_t;

enum TWpTbListbox : std::uint32_t {
  SelFontName = 1u << 0,
  SelFontSize = 1u << 1,
  SelFontColor = 1u << 2,
  SelBackgroundColor = 1u << 3,
  SelStyle = 1u << 4,
  SelParColor = 1u << 5,
};
using TwpTbListboxen = std::uint32_t;
