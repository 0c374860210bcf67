#pragma once

#include <string>

// Quoted text in a format picture ("..." or '...'), which is copied as it stands rather than read
// as format letters. Fed the picture character by character, it says which characters belong to
// quoted text (the quote marks included) and hands the text between the marks to `out`.
class TPictureQuotes {
 public:
  bool Consume(char c, std::string* out = nullptr) {
    if (Quote_ != 0) {
      if (c == Quote_) {
        Quote_ = 0;
      } else if (out != nullptr) {
        *out += c;
      }
      return true;
    }
    if (c != '"' && c != '\'') return false;
    Quote_ = c;
    return true;
  }

 private:
  char Quote_ = 0;
};
