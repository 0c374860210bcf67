#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/component.h"
#include "spell/live_popup_menu.h"
#include "spell/live_verba_spell_base.h"
#include "spell/string_parser.h"
#include "spell/verba_spell3_base.h"

// A one-line editor of our own for the live-spelling tests: text, a selection, a fixed character
// cell on the screen (every character CharWidth wide, the line LineHeight high at ScreenTop), and
// the three places where a live-spelling binding plugs in: a word judge asked while painting, a
// report of each finished word while typing, and a right click.
class TTestEditor : public TComponent {
 public:
  static constexpr std::int32_t CharWidth = 8;
  static constexpr std::int32_t LineHeight = 16;
  static constexpr std::int32_t ScreenLeft = 100;
  static constexpr std::int32_t ScreenTop = 200;

  using TWordJudge = std::function<bool(std::string_view Word)>;
  // A word ended at [Start, End) of the text; the handler may replace it.
  using TWordFinished = std::function<void(TTestEditor& Editor, std::size_t Start, std::size_t End)>;
  using TRightClick = std::function<void(TTestEditor& Editor, std::size_t Position)>;

  using TComponent::TComponent;

  std::string Text;
  std::size_t SelStart = 0;
  std::size_t SelEnd = 0;
  TWordJudge WordJudge;
  TWordFinished OnWordFinished;
  TRightClick OnRightClick;
  // Words the last paint marked, in text order.
  std::vector<std::string> Marked;
  int Paints = 0;

  static bool IsWordChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '\''; }

  void Paint() {
    ++Paints;
    Marked.clear();
    if (!WordJudge) return;
    for (std::size_t i = 0; i < Text.size();) {
      const std::size_t end = WordEnd(i);
      if (end > i) {
        const std::string word = Text.substr(i, end - i);
        if (!WordJudge(word)) Marked.push_back(word);
        i = end;
      } else {
        ++i;
      }
    }
  }

  // Types at the end of the text; a character that is no word character finishes the word before it.
  void Type(std::string_view Keys) {
    for (char c : Keys) {
      if (!IsWordChar(c) && !Text.empty() && IsWordChar(Text.back()) && OnWordFinished) {
        const std::size_t end = Text.size();
        OnWordFinished(*this, WordStart(end), end);
      }
      Text += c;
      SelStart = SelEnd = Text.size();
    }
  }

  void RightClick(std::size_t Position) {
    if (OnRightClick) OnRightClick(*this, Position);
  }

  void Replace(std::size_t Start, std::size_t End, std::string_view With) {
    Text.replace(Start, End - Start, With);
    SelStart = SelEnd = Start + With.size();
  }

  std::size_t WordStart(std::size_t Position) const {
    while (Position > 0 && IsWordChar(Text[Position - 1])) --Position;
    return Position;
  }
  std::size_t WordEnd(std::size_t Position) const {
    while (Position < Text.size() && IsWordChar(Text[Position])) ++Position;
    return Position;
  }
};

// The string parser over the editor's text, with the editor's selection and screen cells.
class TTestEditorParser : public TStringParser {
 public:
  void AttachTo(void* Target) override {
    Editor = static_cast<TTestEditor*>(Target);
    TStringParser::AttachTo(&Editor->Text);
  }
  // String parser positions count from 1.
  void CaretXY(std::int32_t& X, std::int32_t& Y) override {
    X = static_cast<std::int32_t>(Editor->SelStart) + 1;
    Y = 0;
  }
  void SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                   std::int32_t& EndY) override {
    CaretXY(StartX, StartY);
    EndX = static_cast<std::int32_t>(Editor->SelEnd) + 1;
    EndY = 0;
  }
  void SelectionScreenRect(TScreenRect& R) override {
    R = {TTestEditor::ScreenLeft + static_cast<std::int32_t>(Editor->SelStart) * TTestEditor::CharWidth,
         TTestEditor::ScreenTop,
         TTestEditor::ScreenLeft + static_cast<std::int32_t>(Editor->SelEnd) * TTestEditor::CharWidth,
         TTestEditor::ScreenTop + TTestEditor::LineHeight};
  }

  TTestEditor* Editor = nullptr;
};

// Shows nothing: records each menu and answers the entry a test scripted by its caption path
// ("&Change All/the"), or dismisses the menu when the script is empty.
class TScriptedMenu : public TLiveMenuPresenter {
 public:
  const TLiveMenuItem* Popup(TComponent* Owner, const std::vector<TLiveMenuItem>& Items, std::int32_t X,
                             std::int32_t Y) override {
    Shown.push_back({Owner, Items, X, Y});
    if (OnPopup) OnPopup();
    if (Choices.empty()) return nullptr;
    const std::string path = Choices.front();
    Choices.pop_front();
    return Find(Items, path);
  }

  struct TShown {
    TComponent* Owner;
    std::vector<TLiveMenuItem> Items;
    std::int32_t X, Y;
  };
  std::vector<TShown> Shown;
  std::deque<std::string> Choices;
  std::function<void()> OnPopup;

 private:
  static const TLiveMenuItem* Find(const std::vector<TLiveMenuItem>& Items, std::string_view Path) {
    const std::size_t slash = Path.find('/');
    const std::string_view head = Path.substr(0, slash);
    for (const TLiveMenuItem& item : Items) {
      if (item.Caption != head) continue;
      return slash == std::string_view::npos ? &item : Find(item.Items, Path.substr(slash + 1));
    }
    return nullptr;
  }
};

// The portable spelling component with the menu shown through a scripted presenter.
class TTestSpellComponent : public TVerbaSpell3Base {
 public:
  using TVerbaSpell3Base::TVerbaSpell3Base;

  std::int32_t LivePopupMenu(TComponent* Owner, TSpellPopupOptions Options, std::int32_t X, std::int32_t Y,
                             std::string& Word) {
    return RunLivePopupMenu(*this, Menu, PopupBusy, Owner, Options, X, Y, Word);
  }

  TScriptedMenu Menu;
  bool PopupBusy = false;
};

// The binding of the live features to the test editor, built the way an editor binding is: the
// judge and the two handlers are installed on start and taken away on stop, a handler the editor
// had for finished words is kept and still called, and a right click acts on the menu's choice.
class TTestLiveSpell : public TLiveVerbaSpellBase<TTestSpellComponent> {
 public:
  using TLiveVerbaSpellBase::TLiveVerbaSpellBase;
  ~TTestLiveSpell() override {
    UpdateLiveSpelling(false);
    UpdateLiveCorrect(false);
  }

  TTestEditor* Editor() const { return static_cast<TTestEditor*>(LiveControl()); }

  void CheckLiveControl() override {
    ++DialogChecks;
    CheckedWith.push_back({EndMessage, DialogInitialPos});
    auto parser = std::make_unique<TTestEditorParser>();
    parser->AttachTo(Editor());
    CheckNewParser(std::move(parser), cmSelection);
  }
  void StartLiveSpelling() override {
    Calls.push_back("start spelling");
    Editor()->WordJudge = [this](std::string_view word) { return IsLiveWordCorrect(word); };
    Editor()->OnRightClick = [this](TTestEditor& editor, std::size_t position) {
      RightClick(editor, position);
    };
    Editor()->Paint();
  }
  void StopLiveSpelling() override {
    Calls.push_back(ControlGoing() ? "stop spelling (control going)" : "stop spelling");
    if (ControlGoing()) return;
    Editor()->WordJudge = nullptr;
    Editor()->OnRightClick = nullptr;
    Editor()->Paint();
  }
  void StartLiveCorrect() override {
    Calls.push_back("start correct");
    SavedFinished_ = Editor()->OnWordFinished;
    Editor()->OnWordFinished = [this](TTestEditor& editor, std::size_t start, std::size_t end) {
      std::string replacement;
      if (FindAutoCorrect(editor.Text.substr(start, end - start), replacement))
        editor.Replace(start, end, replacement);
      if (SavedFinished_) SavedFinished_(editor, start, end);
    };
  }
  void StopLiveCorrect() override {
    Calls.push_back(ControlGoing() ? "stop correct (control going)" : "stop correct");
    if (ControlGoing()) return;
    Editor()->OnWordFinished = SavedFinished_;
  }

  struct TDialogSettings {
    TSpellEndMessage EndMessage;
    TSpellDialogInitialPos Position;
  };
  std::vector<std::string> Calls;
  int DialogChecks = 0;
  std::vector<TDialogSettings> CheckedWith;
  std::vector<std::int32_t> Choices;

 protected:
  void* LiveParserTarget() override { return LiveControl(); }

 private:
  void RightClick(TTestEditor& editor, std::size_t position) {
    const std::size_t start = editor.WordStart(position), end = editor.WordEnd(position);
    if (end == start) return;
    editor.SelStart = start;
    editor.SelEnd = end;
    std::string word = editor.Text.substr(start, end - start);
    TTestEditorParser parser;
    const std::int32_t choice = LiveWordMenu(parser, word);
    Choices.push_back(choice);
    if (choice == lcReplace || choice == lcChangeAll || choice == lcAutoCorrect)
      editor.Replace(start, end, word);
    editor.Paint();
  }

  TTestEditor::TWordFinished SavedFinished_;
};
