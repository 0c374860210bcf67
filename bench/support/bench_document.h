#pragma once

#include <functional>
#include <memory>
#include <string>

#include "richtext/layout/editor_host.h"

class TCustomCanvas;
class TWPRTFTextPaint;
struct TParagraph;

// The rich-text benchmarks' document: 10,000 paragraphs of corpus prose (about 1 MB; 500 pages on
// fixed metrics) with tabs, a two-cell table row every 50 paragraphs and 60 fonts in 3 sizes, more
// than the metrics cache holds, laid out in an 800 by 600 window on the given canvas. Characters
// are typed into an ordinary paragraph in the middle. The header names no platform
// type, so the Windows timing programs can include it beside the platform's declarations.
class TBenchDocument {
 public:
  static constexpr int kParagraphs = 10000;
  static constexpr int kFonts = 60;
  static constexpr int kWindowWidth = 800;
  static constexpr int kWindowHeight = 600;

  // `fontName` names font slot n (0 to kFonts - 1). The document is formatted once, here.
  TBenchDocument(TCustomCanvas& canvas, const std::string& prose,
                 const std::function<std::string(int)>& fontName);
  ~TBenchDocument();
  TBenchDocument(const TBenchDocument&) = delete;
  TBenchDocument& operator=(const TBenchDocument&) = delete;

  TWPRTFTextPaint& Doc();
  // Scrolls the window to the middle paragraph, where characters are typed.
  void ShowTypingPlace();
  // One keystroke as the user feels it: the character goes into the middle paragraph, which is
  // measured and broken again, the text is laid out from it (EnterCharacter) and the window
  // repainted. A line feed opens a line, which moves every page after it.
  void TypeCharacter(char c = kLetter);
  void EnterCharacter(char c = kLetter);
  static constexpr char kLetter = 'x';
  static constexpr char kLineFeed = '\n';
  // Takes the typed character out again (not part of the keystroke's time).
  void RemoveTypedCharacter();
  void PaintWindow();
  int FontCacheMisses();
  // Lines of the paragraph typed into: whether a keystroke moves the text below it shows here.
  int TypingParagraphLines();
  // Paints compose in an off-screen bitmap and reach the window in one copy.
  void SetDoubleBuffering(bool on);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> Impl_;
};

// The window the document is shown in, as the editor control reports it.
struct TBenchWindow : TEditorHost {
  int ClientWidth() const override { return TBenchDocument::kWindowWidth; }
  int ClientHeight() const override { return TBenchDocument::kWindowHeight; }
  bool PostChangeMessage() override { return true; }
};

// Fills the empty `doc`, whose canvas and host are set, with the document described above and
// formats it once; answers the ordinary paragraph in the middle.
TParagraph* BuildBenchDocument(TWPRTFTextPaint& doc, const std::string& prose,
                               const std::function<std::string(int)>& fontName);

// The corpus prose the document is made of, as one line; a stand-in text when the file is missing.
std::string ReadBenchProse(const std::string& path);
