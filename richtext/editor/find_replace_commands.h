#pragma once

#include <string>

class TWPRTFText;
class TWPTextFinder;

// The component's message when a search finds nothing.
constexpr int kTextNotFoundString = 56529;

// What the find or replace dialog asks for when the user presses one of its buttons.
struct TFindRequest {
  std::string FindText;
  std::string ReplaceText;
  bool Down = true;
  bool WholeWord = false;
  bool MatchCase = false;
  bool ReplaceAll = false;
};

// The editor a dialog search works in, in absolute positions.
class TFindTarget {
 public:
  virtual ~TFindTarget() = default;
  virtual TWPRTFText* SearchedDocument() = 0;
  virtual int CaretPosition() = 0;
  virtual int SelStart() = 0;
  virtual int SelLength() = 0;
  // Selects a match and brings it into view.
  virtual void SelectMatch(int start, int length) = 0;
  // The change protocol's question before the finder changes the text itself.
  virtual bool Changing() = 0;
  // Replaces the selection through the change protocol and selects what went in; false when the
  // editor refused or changed nothing.
  virtual bool ReplaceSelection(const std::string& text) = 0;
  // The finder replaced text behind the editor's back: the selection goes, the text is laid out
  // again and the change announced.
  virtual void TextReplaced() = 0;
  virtual void Report(const std::string& message) = 0;
};

// The find and replace dialogs' handlers over the component's finder. Every search starts at the
// editor's caret (upwards: at the selection's start), so moving the caret between two presses
// moves the search; a search never wraps to the other end of the text.
//
// Replace replaces the selection only while it is a match of the search the dialog asks for (else
// it only finds); Replace All runs the finder's replace-all, one undo step, from the caret on,
// without a message. A search text is cut to the finder's 255 characters before and after its
// wildcard, as the finder keeps it.
class TFindReplaceCommands {
 public:
  TFindReplaceCommands(TWPTextFinder& finder, TFindTarget& target) : Finder_(finder), Target_(target) {}

  // Find Next: true when a match was selected; "Text not found" otherwise.
  bool Find(const TFindRequest& request);
  // Replace or Replace All.
  void Replace(const TFindRequest& request);

  // The message text in the interface language (English when it has none).
  static std::string NotFoundText();

 private:
  // Binds the finder with the request's options.
  void Prepare(const TFindRequest& request);
  bool FindFrom(int position, const TFindRequest& request);
  bool SelectionIsMatch(const TFindRequest& request);

  TWPTextFinder& Finder_;
  TFindTarget& Target_;
};
