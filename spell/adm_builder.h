#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Compiles a word list into the bytes of a main dictionary file (see adm_format.h). The word trie is
// stored with single-child chains packed into one node and with identical subtrees stored once, so
// a node may be reached from several parents; a reader that walks it sees the same words as in the
// plain trie.
class TAdmBuilder {
 public:
  std::string Title;  // in the active code page; at most 255 characters
  std::uint32_t Language = 0x0409;

  // Words are bytes of the active code page, compared case-sensitively. False for an empty word,
  // a word with a 0 byte or one longer than adm::kMaxWordLength; a repeated word is stored once.
  bool AddWord(std::string_view word);

  // The file's bytes. Raises Exception when the title is too long or the trie does not fit the
  // format's 20-bit node references and linkage offsets.
  std::vector<std::uint8_t> Build() const;

 private:
  std::vector<std::string> Words_;
};
