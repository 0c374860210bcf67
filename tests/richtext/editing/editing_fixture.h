#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "base/platform_services.h"
#include "richtext/editing/wprtf_text_input.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

// The locale of a Japanese system, for a TLocaleOverride: code page 932, in which 0x81 and 0x82 lead
// a double-byte pair.
inline TLocaleValues JapaneseLocale() {
  TLocaleValues values;
  values.AnsiCodePage = 932;
  return values;
}

// The editor control as the editing layer sees it: a window of a set size that counts the refresh
// messages posted to it.
struct TFakeEditorHost : TEditorHost {
  int Width = 240;
  int Height = 130;
  int Posts = 0;
  int ClientWidth() const override { return Width; }
  int ClientHeight() const override { return Height; }
  bool PostChangeMessage() override {
    ++Posts;
    return true;
  }
};

// An editing layer on a recording canvas at 96 pixels per inch (characters 6 pixels wide, lines 13
// high) in a fake control's window, with page margins of 0 and a page 40 characters wide, so line
// breaks are set in characters. Lines break at the page's width, as in a control without word wrap.
class EditingTest : public ::testing::Test {
 protected:
  static constexpr int kTwipsPerPixel = 15;  // at 96 pixels per inch
  static constexpr int kCharWidth = TRecordingCanvas::CharWidth;
  static constexpr int kLineHeight = TRecordingCanvas::LineHeight;

  EditingTest() { Prepare(doc); }

  // Puts a document in the fixture's window and on its canvas, with its page, as `doc` is: a test
  // with two texts prepares the other one so.
  void Prepare(TWPRTFTextInput& text) {
    text.Host = &host;
    text.WordWrap = false;
    text.SetCanvas(&canvas);
    text.Header.SetLeftMargin(0);
    text.Header.SetRightMargin(0);
    text.Header.SetTopMargin(0);
    text.Header.SetBottomMargin(0);
    SetTextWidth(40, text);
    text.SetWidth(host.Width);
    text.SetHeight(host.Height);
  }

  void SetTextWidth(int chars) { SetTextWidth(chars, doc); }
  static void SetTextWidth(int chars, TWPRTFTextInput& text) {
    text.Header.SetPageWidth(chars * kCharWidth * kTwipsPerPixel);
  }

  // Builds the document and measures, breaks and lays it out.
  void Format(std::string_view notation) {
    BuildDocument(doc, notation);
    doc.FormatAll();
    ASSERT_EQ(CheckModelInvariants(doc), "") << notation;
  }
  std::string Dump() const { return DumpDocument(doc); }

  TParagraph* Par(int n) const { return doc.ParagraphByIndex(n); }
  TLine* Line(int par, int line) const {
    TLine* l = Par(par)->FirstLine;
    while (line-- > 0) l = l->Next;
    return l;
  }

  // Runs each case: the start formatted (40 characters a line), the operation, then the dump and
  // the model's invariants.
  void RunCases(std::initializer_list<struct TEditCase> cases, const std::function<void()>& setUp = nullptr);
  // Runs each case with undo on, then undoes the operation: the start comes back (its text and
  // paragraphs, without cursor and selection).
  void RunUndoCases(std::initializer_list<struct TEditCase> cases);

  TFakeEditorHost host;
  TRecordingCanvas canvas;
  TWPRTFTextInput doc;
};

// One editing operation: the document it starts from, what is done, the document that must result
// (all in the notation of document_notation.h).
struct TEditCase {
  const char* Start;
  std::function<void(TWPRTFTextInput& doc)> Operation;
  const char* Expected;
};

// Commands on the selection or on marked cells: each case starts from its document as built, with
// its marked cells counted as marking them does, and no edit before the command.
class CommandTest : public EditingTest {
 protected:
  void Start(const char* notation) {
    BuildDocument(doc, notation);
    doc.MarkedCellCount = 0;
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
      if (par->Flags & parCellMarked) ++doc.MarkedCellCount;
    doc.FormatAll();
    ASSERT_EQ(CheckModelInvariants(doc), "") << notation;
  }
  void RunCases(std::initializer_list<TEditCase> cases) {
    for (const TEditCase& c : cases) {
      Start(c.Start);
      c.Operation(doc);
      EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
      EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
    }
  }
};

// The keys as InputText gets them.
inline std::function<void(TWPRTFTextInput&)> Keys(std::string keys) {
  return [keys](TWPRTFTextInput& doc) { doc.InputText(keys); };
}

// A cursor move, extending the selection or not.
inline std::function<void(TWPRTFTextInput&)> Move(int code, bool extend = false) {
  return [=](TWPRTFTextInput& doc) { doc.MoveCursor(code, extend); };
}

inline void EditingTest::RunCases(std::initializer_list<TEditCase> cases,
                                  const std::function<void()>& setUp) {
  for (const TEditCase& c : cases) {
    doc.Clear();
    Format(c.Start);
    if (setUp) setUp();
    doc.CursorX = doc.GetCharX(doc.Cursor.Par, doc.Cursor.Line, doc.Cursor.Pos);
    c.Operation(doc);
    EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
  }
}

inline void EditingTest::RunUndoCases(std::initializer_list<TEditCase> cases) {
  doc.EditOptions |= wpActivateUndo;
  for (const TEditCase& c : cases) {
    std::string start;
    RunCases({c}, [&] { start = DumpChain(doc.FirstPar); });
    doc.Undo();
    doc.FormatAll();
    EXPECT_EQ(DumpChain(doc.FirstPar), start) << "undoing from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "undoing from " << c.Start;
  }
}
