#pragma once

#include <array>
#include <string>
#include <vector>

#include "richtext/layout/bidi_line.h"
#include "richtext/layout/line_frame.h"
#include "richtext/model/paragraph.h"

class TWPObjectField;
class TWPRTFTextPaint;
class TWPTagField;
struct TParagraph;
struct TLine;

// Draws one line from its frame, in a fixed order: the backgrounds of the text, margins and page-gap
// room, the line between pages, the desktop around the pages with their edges, the number text,
// then the text in runs of equal looks (at most kMaxRun characters, split at the selection's ends,
// at tabs and, in justified lines, at blanks, never inside a double-byte pair, and where the direction
// changes in a line of a right-to-left script), each placed by the advances hit testing uses, with per run
// the marks (visible blanks, the misspelling zigzag, underlines), the paragraph mark and last the borders.
class TLinePainter {
 public:
  static constexpr int kMaxRun = 200;

  explicit TLinePainter(TWPRTFTextPaint& doc) : Doc_(doc) {}
  void DrawLine(TParagraph* par, TLine* line, const TLineFrame& frame);

 private:
  // The bullet of the Windows code pages of the western, central European, Cyrillic, Greek,
  // Turkish, Hebrew, Arabic, Baltic and Vietnamese scripts.
  static constexpr const char* kTextBullet = "\x95";

  struct TRun {
    int Start = 0;
    int End = 0;
    int X = 0;  // canvas x of the run's first character
    bool Selected = false;
    bool RightToLeft = false;  // drawn from its right end, shaped by the platform
  };
  void CollectRuns(TParagraph* par, TLine* line, const TLineFrame& frame);
  void DrawRun(TParagraph* par, TLine* line, const TLineFrame& frame, const TRun& run);
  // A bullet typed as a sign of a symbol font (WordPad's bullets: the sign and a tab opening the
  // paragraph) is drawn, where the system lacks that font, as the bullet of the text's own font, as
  // a list's bullet is: the face standing in would show a box or a stray letter.
  void StandInForMissingBullet(TParagraph* par, TLine* line, const TRun& run);
  void DrawObject(TLine* line, const TLineFrame& frame, const TRun& run);
  void FillObjectBox(const TLineFrame& frame, const TRun& run, const TRect& box);
  void DrawField(TParagraph* par, TLine* line, const TLineFrame& frame, const TRun& run,
                 TWPObjectField& field);
  bool DrawFieldFrame(const TWPTagField& field, const TRect& box, TColor paper);
  unsigned SelectRunBrush(const TLineFrame& frame, const TRun& run);
  bool ShowsSelection(const TLineFrame& frame, const TRun& run) const;
  void DrawMarks(TParagraph* par, TLine* line, const TLineFrame& frame, const TRun& run);
  void DrawUnderline(TParagraph* par, TLine* line, const TLineFrame& frame, const TRun& run, int right);
  // A visible tab: an arrow across the middle of the tab's box, in the text's colour.
  void DrawTabArrow(const TRect& box);
  // A window pixel in device units, the size of the marks: many layout units at 1440 an inch.
  int WindowPixel() const;
  void GrayPageText(const TLineFrame& frame);
  void DrawBackgrounds(TParagraph* par, TLine* line, const TLineFrame& frame);
  // Whether the paragraph's shading shows: not when painting leaves it out, nor on a print that
  // ignores shading.
  bool ShowsShading(const TLineFrame& frame) const;
  // The shading across the line's box (a cell's text area), so a print shows it as the screen does:
  // past the last character, in the indent and on empty lines, not only behind the words.
  void DrawShading(TParagraph* par, const TLineFrame& frame);
  // Paper behind text: the background image where one is shown, else the paper colour, then the
  // control's OnDrawBackground.
  void FillTextBackground(TParagraph* par, TLine* line, const TRect& rect);
  // Writes the run's text; over the background image the image is put into the box first,
  // composed off-screen with the run when double buffering allows it.
  void WriteRun(const TRect& box, int x, int y, unsigned options, bool overImage, bool rightToLeft);
  // Answers the text-output options of a run on a printer.
  unsigned PrepareRunForPrinter(const TRect& box, unsigned options);
  void DrawPageFrames(const TLineFrame& frame);
  // A database band's own part of the line: paper in the margins beside it (and, above a band that
  // opens a page, left of its text area up to the page's edge) and its merge text, its label, at
  // the band's size from the left of the margin, in the window's pixels.
  void DrawBand(TParagraph* par, TLine* line, const TLineFrame& frame);
  void DrawPageBreakLine(const TLineFrame& frame);
  void DrawNumberText(TParagraph* par, TLine* line, const TLineFrame& frame);
  void DrawParagraphMark(TParagraph* par, TLine* line, const TLineFrame& frame);
  void DrawBorders(TParagraph* par, TLine* line, const TLineFrame& frame);
  // A ruled paragraph's lines: under the line unless its bottom side is drawn, and down the line
  // at each of its tab stops inside the text area, inside the sides drawn.
  void DrawTabStopLines(TParagraph* par, const TLineFrame& frame, const std::array<int, kBorderSideCount>& w,
                        bool topDrawn, bool bottomDrawn);
  int BorderWidthOf(const TParagraph* par, TBorderSide side) const;
  TColor SideColor(const TParagraph* par, TBorderSide side) const;

  TWPRTFTextPaint& Doc_;
  std::vector<int> Advances_;  // of every character of the line
  std::vector<TRun> Runs_;
  std::string Text_;
  std::vector<int> RunAdvances_;
  TBidiLine Bidi_;
  bool Mixed_ = false;  // the line holds right-to-left letters: Bidi_ places its characters
  int LineEndX_ = 0;
};
