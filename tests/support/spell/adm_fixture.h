#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_writer.h"
#include "base/safe_save.h"
#include "spell/adm_builder.h"
#include "spell/adm_format.h"

// A main dictionary file put together node by node, for the boundary and damaged cases that the
// compiler never writes. Nodes are numbered in the order given, which must keep the classes (the
// number of extra characters) in ascending order.
struct TRawAdmNode {
  std::uint8_t Char = 0;
  std::uint32_t Reference = adm::kNoChildren;
  std::uint8_t Count = 0;
  bool EndOfWord = false;
  std::string Extra;
};

class TRawAdm {
 public:
  std::vector<TRawAdmNode> Nodes;
  std::vector<std::uint8_t> Linkage;
  std::array<std::uint8_t, adm::kFirstCharTableSize> FirstChars{};
  std::string Title = "Raw";
  std::int64_t NodeCount = -1;  // the count written; -1 writes the number of nodes

  void SetFirstChar(char c, bool oneLetterWord, std::uint8_t count, std::uint32_t reference) {
    std::uint8_t* entry = &FirstChars[static_cast<std::uint8_t>(c) * adm::kFirstCharEntrySize];
    entry[0] = oneLetterWord ? 1 : 0;
    entry[adm::kFirstCharCountOffset] = count;
    for (int i = 0; i < 4; ++i)
      entry[adm::kFirstCharReferenceOffset + i] = static_cast<std::uint8_t>(reference >> (8 * i));
  }

  std::vector<std::uint8_t> Bytes() const {
    TByteWriter out;
    out.Chars(adm::kBanner);
    out.Zeros(adm::kHeaderSize - adm::kBanner.size());
    out.U8(static_cast<std::uint8_t>(Title.size()));
    for (char c : Title) out.U16(static_cast<std::uint8_t>(c));
    out.U16(0);
    out.U32(9);
    out.U32(0);
    out.U32(static_cast<std::uint32_t>(NodeCount < 0 ? Nodes.size() : NodeCount));
    std::array<std::uint32_t, adm::kClassCount> counts{};
    for (const TRawAdmNode& node : Nodes) ++counts[node.Extra.size()];
    for (std::uint32_t count : counts) out.U32(count);
    for (const TRawAdmNode& node : Nodes) {
      out.U32(adm::PackNodeWord({node.Char, node.Reference, node.Count, node.EndOfWord}));
      out.Chars(node.Extra);
    }
    out.U32(static_cast<std::uint32_t>(Linkage.size()));
    out.Bytes(Linkage);
    out.Bytes(FirstChars);
    out.Zeros(adm::kCharTableSize);
    return out.Data();
  }
};

inline void SaveBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  SafeSaveFile(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A main dictionary of these words, titled and saved as the file name says.
inline void SaveMainDictionary(const std::string& fileName, const std::string& title,
                               const std::vector<std::string>& words, std::uint32_t language = 0x0409) {
  TAdmBuilder builder;
  builder.Title = title;
  builder.Language = language;
  for (const std::string& word : words) builder.AddWord(word);
  SaveBytes(fileName, builder.Build());
}

inline std::vector<std::uint8_t> CompileWords(const std::vector<std::string>& words) {
  TAdmBuilder builder;
  builder.Title = "Test words";
  for (const std::string& word : words) builder.AddWord(word);
  return builder.Build();
}
