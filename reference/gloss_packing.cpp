#include "reference/gloss_packing.h"

#include <array>
#include <bitset>

namespace {

constexpr char kEscape = '/';

// The fragment of each code byte ("" for bytes that are not codes); "~" in the fragment lists of
// the format is a blank here.
constexpr std::array<std::string_view, 256> MakeFragments() {
  std::array<std::string_view, 256> f{};
  f[1] = "ed ", f[2] = "es ", f[3] = "al ", f[4] = "er ", f[5] = "ter", f[6] = "on ", f[7] = "con";
  f[8] = "per", f[9] = "ing", f[10] = "res", f[11] = "le ", f[12] = "ers", f[13] = "ver", f[14] = "eri";
  f[15] = "ine", f[16] = "ant", f[17] = "re ", f[18] = "en ", f[19] = "all", f[20] = "se ", f[21] = "pro";
  f[22] = "ess", f[23] = "str", f[24] = "com", f[25] = "ent", f[26] = "is ", f[27] = "tra", f[28] = "est";
  f[29] = "ste", f[30] = "der", f[31] = "low";
  f[35] = "p ", f[36] = "ex", f[37] = "sp", f[38] = "ag";
  f[60] = "um", f[61] = "ff", f[62] = "gr", f[63] = "fi", f[64] = "bo";
  f[66] = "pi", f[67] = "mb", f[68] = "ck", f[69] = "of", f[70] = "ru", f[71] = "wh", f[72] = "e;";
  f[73] = "em", f[74] = "br", f[75] = "im", f[76] = "s;", f[77] = "ab", f[78] = "ph", f[79] = "wa";
  f[80] = "gi", f[81] = "ap", f[82] = "oo", f[83] = "uc", f[84] = "mp", f[85] = "g ", f[86] = "om";
  f[87] = "od", f[88] = "o ", f[89] = "bi", f[90] = "pr";
  f[91] = "in", f[92] = "re", f[93] = "k ", f[94] = "ir", f[95] = "n ", f[96] = "qu";
  f[123] = "ation ", f[124] = "tion ", f[125] = "ical ", f[126] = "having ", f[127] = "relating ";
  f[128] = "ing ", f[129] = "ate ", f[130] = "ment ", f[131] = "manner ", f[132] = "ness ", f[133] = "able ";
  f[134] = "some", f[135] = "form", f[136] = "one ", f[137] = "ive ", f[138] = "ted ", f[139] = "ther";
  f[140] = "ous ", f[141] = "ter ", f[142] = "ent ", f[143] = "all ", f[144] = "tion", f[145] = "nce ";
  f[146] = "tic ", f[147] = "ight ", f[148] = ";the ", f[149] = "of ", f[150] = "the ", f[151] = "for ";
  f[152] = "and ", f[153] = ";a ", f[154] = "a ", f[155] = "in ", f[156] = "to ", f[157] = "with ";
  f[158] = "that ", f[159] = "or ", f[160] = "by ", f[161] = "from ", f[162] = "especially ", f[163] = "as ";
  f[164] = "used ", f[165] = "an ", f[166] = "genus ", f[167] = "ally ";
  f[168] = "ar", f[169] = "e ", f[170] = "l ", f[171] = "m ", f[172] = "t ", f[173] = "an", f[174] = "or";
  f[175] = "s ", f[176] = "at", f[177] = "it", f[178] = "la", f[179] = "ic", f[180] = "ea", f[181] = "el";
  f[182] = "en", f[183] = "li", f[184] = "ac", f[185] = "ri", f[186] = "is", f[187] = "ra", f[188] = "th";
  f[189] = "ou", f[190] = "ro", f[191] = "le", f[192] = "st", f[193] = "ch", f[194] = "on", f[195] = "al";
  f[196] = "us", f[197] = "ma", f[198] = "er", f[199] = "ti", f[200] = "ha", f[201] = "nd", f[202] = "un";
  f[203] = "il", f[204] = "ta", f[205] = "de", f[206] = "di", f[207] = "si", f[208] = "ur", f[209] = "ce";
  f[210] = "as", f[211] = "ho", f[212] = "ol", f[213] = "ca", f[214] = "se", f[215] = "d ", f[216] = "ge";
  f[217] = "sh", f[218] = "te", f[219] = "ec", f[220] = "lo", f[221] = "h ", f[222] = "et", f[223] = "ni";
  f[224] = "he", f[225] = "po", f[226] = "co", f[227] = "id", f[228] = "be", f[229] = "hi", f[230] = "pa";
  f[231] = "ct", f[232] = "rt", f[233] = "ne", f[234] = "me", f[235] = "mi", f[236] = "mo", f[237] = "es";
  f[238] = "su", f[239] = "no", f[240] = "ut", f[241] = "pe", f[242] = "to", f[243] = "am", f[244] = "ad";
  f[245] = "ul", f[246] = "op", f[247] = "ci", f[248] = "ot", f[249] = "ed", f[250] = "pl", f[251] = "ns";
  f[252] = "ll", f[253] = "ee", f[254] = "tr", f[255] = "os";
  return f;
}

constexpr std::array<std::string_view, 256> kFragments = MakeFragments();

struct TCodeRange {
  int First;
  int Last;
};

// Groups are replaced in this order, each in ascending code order: longer and more telling fragments
// first, so shorter ones only take what is left.
constexpr std::array<TCodeRange, 7> kGroupOrder{
    {{123, 167}, {1, 31}, {168, 255}, {91, 96}, {35, 38}, {60, 64}, {66, 90}}};

// Characters that stand for themselves: blank to double quote, apostrophe to full stop, the digits
// to the semicolon, capital A and the small letters.
constexpr bool IsPlain(unsigned char c) {
  return (c >= 32 && c <= 34) || (c >= 39 && c <= 46) || (c >= 48 && c <= 59) || c == 65 ||
         (c >= 97 && c <= 122);
}

// Replaces every occurrence of one fragment in a piece. A code byte never takes part in a fragment,
// so searching on after each replacement finds what searching again from the start would.
void ReplaceFragment(std::string& piece, std::string_view fragment, char code) {
  for (std::size_t at = piece.find(fragment); at != std::string::npos; at = piece.find(fragment, at + 1)) {
    piece.replace(at, fragment.size(), 1, code);
  }
}

void PackPiece(std::string& piece) {
  std::bitset<256> present;
  for (const char c : piece) present.set(static_cast<unsigned char>(c));
  for (const TCodeRange& group : kGroupOrder) {
    for (int code = group.First; code <= group.Last; ++code) {
      const std::string_view fragment = kFragments[static_cast<std::size_t>(code)];
      if (fragment.size() > piece.size() || !present.test(static_cast<unsigned char>(fragment[0]))) continue;
      ReplaceFragment(piece, fragment, static_cast<char>(code));
    }
  }
}

}  // namespace

std::string EscapeGloss(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() * 2);
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (IsPlain(u)) {
      escaped += c;
    } else if (c == '_') {
      escaped += ' ';
    } else if (c == '`') {
      escaped += '\'';
    } else {
      escaped += kEscape;
      escaped += c;
    }
  }
  return escaped;
}

std::string PackGloss(std::string_view text) {
  const std::string escaped = EscapeGloss(text);
  std::string packed;
  packed.reserve(escaped.size() + 1);
  // Pieces end after each blank; an escape and its character never part, and are never packed.
  std::string piece;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == kEscape) {
      PackPiece(piece);
      packed += piece;
      piece.clear();
      packed += escaped[i];
      packed += escaped[++i];
      continue;
    }
    piece += escaped[i];
    if (escaped[i] == ' ') {
      PackPiece(piece);
      packed += piece;
      piece.clear();
    }
  }
  PackPiece(piece);
  packed += piece;
  packed += '\0';
  return packed;
}

TUnpackedGloss UnpackGloss(std::span<const std::uint8_t> packed, std::string& text, std::size_t maxLength) {
  text.clear();
  TUnpackedGloss result;
  std::size_t i = 0;
  while (i < packed.size()) {
    const std::uint8_t b = packed[i++];
    if (b == 0) {
      result.Complete = true;
      break;
    }
    char single = static_cast<char>(b);
    if (b == static_cast<std::uint8_t>(kEscape)) {
      if (i >= packed.size()) break;
      single = static_cast<char>(packed[i++]);
    }
    const bool isCode = !kFragments[b].empty();
    const std::string_view out = isCode ? kFragments[b] : std::string_view(&single, 1);
    if (text.size() + out.size() > maxLength) break;
    text += out;
  }
  result.PackedSize = i;
  return result;
}
