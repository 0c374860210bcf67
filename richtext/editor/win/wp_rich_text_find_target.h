#pragma once

#include "richtext/editor/find_replace_commands.h"

class TWPCustomRichText;

// The rich-text component as the find and replace dialogs' handlers see it.
class TWPRichTextFindTarget : public TFindTarget {
 public:
  explicit TWPRichTextFindTarget(TWPCustomRichText& editor) : Editor_(editor) {}

  TWPRTFText* SearchedDocument() override;
  int CaretPosition() override;
  int SelStart() override;
  int SelLength() override;
  void SelectMatch(int start, int length) override;
  bool Changing() override;
  bool ReplaceSelection(const std::string& text) override;
  void TextReplaced() override;
  void Report(const std::string& message) override;

 private:
  TWPCustomRichText& Editor_;
};
