#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The RTF vocabulary the reader knows: one entry per control word, in the order the table was always
// kept. The first entry of a word wins, so later entries of the same word are never used.
namespace rtf {

enum TWordKind : std::uint8_t { kwChar = 1, kwDestination = 2, kwProperty = 3, kwSpecial = 4 };

// Property actions: words of one family share an action and differ by their default.
enum TProp : std::uint8_t {
  pNone,
  pIgnored,  // read and without effect
  pPlain,
  pFont,
  pFontSize,
  pColor,
  pBackColor,
  pBold,
  pItalic,
  pUnderline,
  pHyperlink,
  pStrike,
  pHidden,
  pProtected,
  pSuper,
  pSub,
  pNoSuperSub,
  pInsertPoint,
  pAutomatic,
  pRtfCode,
  pNoText,
  pSpecialChar,
  pPard,
  pPar,
  pPage,
  pLeftIndent,
  pRightIndent,
  pFirstIndent,
  pSpaceBefore,
  pSpaceAfter,
  pLineSpacing,
  pSlMult,
  pAlign,
  pKeep,
  pKeepNext,
  pStyle,
  pParId,
  pNumberStyleNr,
  pToc,
  pParHide,
  pParNoWrap,
  pParFlag,
  pFormatted,
  pStoredLineBreak,
  pPrintHeadFoot,
  pSpecialHF,
  pTab,
  pTabKind,
  pDefTab,
  pPaperWidth,
  pPaperHeight,
  pMarginLeft,
  pMarginRight,
  pMarginTop,
  pMarginBottom,
  pMarginHeader,
  pMarginFooter,
  pFacing,
  pLandscape,
  pTrowd,
  pRowGap,
  pRowLeft,
  pRowAlign,  // 0 left, 1 centred, 2 right
  pCellX,
  pCellMerge,
  pInTable,
  pCell,
  pRow,
  pTableLeft,
  pTableRight,
  pCellFrame,
  pBorder,
  pBorderBetween,
  pBorderWidth,
  pBorderSpace,
  pBorderColor,
  pShading,
  pShadingBack,
  pShadingFore,
  pRed,
  pGreen,
  pBlue,
  pCharset,
  pWBitmap,
  pWMetafile,
  pBlip,
  pBmpFile,
  pPicW,
  pPicH,
  pPicWGoal,
  pPicHGoal,
  pPicScaleX,
  pPicScaleY,
  pBitsPixel,
  pPlanes,
  pWidthBytes,
  pAnchor,
  pRelX,
  pRelY,
  pPicWrap,
  pFootnoteNumber,
  pNumLevel,
  pNumStyle,
  pNumIndent,
  pNumFont,
  pNumRestart,
  pNumDepth,
  pNumStart,   // the number a list counts from
  pNumLevels,  // how many levels above its own a marker shows
  pNumJoint,   // the character between those levels' numbers
  pStyleAdditive,
  pStyleBasedOn,
  pStyleNext,
  pStyleAutoUpdate,
  pStyleHidden,
  pStyleChar,
  pStyleSection,
  pStyleFont,
  pAnsiCodePage,
  pEastAsianLanguage,  // the language of the run's East Asian letters
  pListStart,          // a list of the list table begins
  pLevelStart,         // a level of that list begins
  pLevelFormat,        // the level's number format
  pLevelStartAt,       // the number the level counts from
  pListId,             // the list's number, or the list an override names
  pListsMirror,        // the lists repeat the paragraphs' own numbering, which says more
  pListOverride,       // a paragraph's list (by override number), or an override's number
  pListLevel,          // a paragraph's level in its list
  pShadingPercent,     // our own: the shading percentage chosen, beside the colour it shows
  pShadingChosen,      // our own: the background colour chosen for it
  pRightToLeft,        // the paragraph reads from the right (1) or from the left (0)
  pDefaultFont,        // the font of text that names none
  pRaise,              // letters raised by half points (0: back on the line), as superscript
  pLower,              // letters lowered by half points (0: back on the line), as subscript
  pPageBreakBefore,    // the paragraph starts a page
  pCellMergeDown,      // the cell starts cells merged down a column (1) or is merged into the one above (2)
};

// Destination actions, as BeginDestination takes them.
enum TDest : std::uint8_t {
  dSkip = 2,
  dPicture = 3,
  dFontTable = 4,
  dColorTable = 5,
  dTitle = 6,
  dComment = 7,
  dSubject = 8,
  dFootnote = 9,
  dField = 10,
  dPictureFile = 11,
  dObjectData = 12,
  dBookmarkStart = 13,
  dBookmarkEnd = 14,
  dHeader = 15,
  dFooter = 16,
  dFieldInstruction = 17,
  dStyleSheet = 18,
  dNumbering = 19,
  dNumberTextAfter = 21,
  dNumberTextBefore = 22,
  dOutlineNumbering = 23,
  dTableDefinition = 24,
  dMergeText = 25,
  dInitCode = 26,
  dDatabases = 27,
  dBackground = 28,
  dObjData = 29,
  dObjClass = 30,
  dObjName = 31,
  dObjTime = 32,
  dCellName = 33,
  dCellComment = 34,
  dInfo = 35,
  dPageColor = 36,         // the page's background shape, whose fill colour is the page's colour
  dShapeInstruction = 37,  // a shape's properties: read only in the page's background shape
  dShapeName = 38,         // a shape property's name and value
  dShapeValue = 39,
  dListTable = 40,
  dListOverrideTable = 41,
  dLevelText = 42,  // a list level's marker text
  dListText = 43,   // a paragraph's marker as text, for readers without lists
};

// Special actions.
enum TSpecial : std::uint8_t { sBinary = 1, sHexChar = 2, sIgnorable = 3 };

// Character actions beyond plain codes.
constexpr int kLineBreakChar = 1010;  // a line break inside the paragraph

struct TControlWord {
  std::string_view Word;
  std::int32_t Default;
  bool UseDefault;
  TWordKind Kind;
  std::int32_t Action;
};

// The whole table in its order.
std::span<const TControlWord> ControlWords();
// The first entry of the word (case matters), or null. Found through a hash of the word, not by
// walking the table.
const TControlWord* FindControlWord(std::string_view word);

}  // namespace rtf
