#include "tools/glyph_painter/toolbar_glyphs.h"

#include <vector>

namespace {

using C = TGlyphCanvas;
namespace K = GlyphColor;

// A sheet of paper with a folded corner.
void Page(C& c, int left = 3, int top = 1, int right = 12, int bottom = 14) {
  c.Fill(left, top, right, bottom, K::White);
  c.Frame(left, top, right, bottom, K::Black);
  c.Line(right - 3, top, right, top + 3, K::Black);
  c.Fill(right - 2, top, right, top + 1, C::kKey);
  c.Set(right, top + 2, C::kKey);
  c.Line(right - 3, top, right - 3, top + 3, K::Black);
  c.Line(right - 3, top + 3, right, top + 3, K::Black);
}

// Text lines of a paragraph: each row from `lefts[i]` to `rights[i]`.
void Lines(C& c, std::initializer_list<std::pair<int, int>> rows, int top = 2,
           std::uint32_t color = K::Black) {
  int y = top;
  for (const auto& [left, right] : rows) {
    c.Line(left, y, right, y, color);
    y += 2;
  }
}

// A table of three columns and three rows; each side and the inner lines solid or dotted.
struct TBorders {
  bool Left, Top, Right, Bottom, Inner;
};
void Grid(C& c, TBorders solid, std::uint32_t color = K::Black) {
  c.Fill(1, 2, 14, 13, K::White);
  const auto side = [&](bool isSolid, int x0, int y0, int x1, int y1) {
    if (isSolid)
      c.Line(x0, y0, x1, y1, color);
    else
      c.DottedLine(x0, y0, x1, y1, K::Grey);
  };
  side(solid.Inner, 5, 2, 5, 13);
  side(solid.Inner, 10, 2, 10, 13);
  side(solid.Inner, 1, 6, 14, 6);
  side(solid.Inner, 1, 10, 14, 10);
  side(solid.Left, 1, 2, 1, 13);
  side(solid.Right, 14, 2, 14, 13);
  side(solid.Top, 1, 2, 14, 2);
  side(solid.Bottom, 1, 13, 14, 13);
}

void PlainGrid(C& c) {
  Grid(c, {true, true, true, true, true});
}

void RedCross(C& c, int x, int y) {
  c.Line(x, y, x + 4, y + 4, K::Red);
  c.Line(x + 1, y, x + 5, y + 4, K::Red);
  c.Line(x + 4, y, x, y + 4, K::Red);
  c.Line(x + 5, y, x + 1, y + 4, K::Red);
}

void GreenPlus(C& c, int x, int y) {
  c.Fill(x + 2, y, x + 3, y + 5, K::Green);
  c.Fill(x, y + 2, x + 5, y + 3, K::Green);
}

void Triangle(C& c, int tipX, int y, bool right, std::uint32_t color = K::Black) {
  for (int i = 0; i < 5; ++i) {
    const int x = right ? tipX - i : tipX + i;
    c.Line(x, y - i, x, y + i, color);
  }
}

void Magnifier(C& c) {
  c.Frame(2, 2, 8, 8, K::Black);
  c.Set(2, 2, C::kKey);
  c.Set(8, 2, C::kKey);
  c.Set(2, 8, C::kKey);
  c.Set(8, 8, C::kKey);
  c.Fill(3, 3, 7, 7, 0xE0F0FF);
  c.Line(8, 8, 13, 13, K::Black);
  c.Line(9, 8, 14, 13, K::Black);
  c.Line(8, 9, 13, 14, K::Black);
}

void Printer(C& c) {
  c.Fill(4, 1, 11, 6, K::White);
  c.Frame(4, 1, 11, 6, K::Black);
  c.Fill(1, 6, 14, 11, K::Silver);
  c.Frame(1, 6, 14, 11, K::Black);
  c.Set(12, 8, K::Green);
  c.Fill(4, 10, 11, 14, K::White);
  c.Frame(4, 10, 11, 14, K::Black);
  c.Line(5, 12, 10, 12, K::Grey);
}

void DoubleArrow(C& c, bool horizontal) {
  if (horizontal) {
    c.Line(4, 8, 11, 8, K::Blue);
    c.Pattern(4, 6, {"..#", ".#.", "#..", ".#.", "..#"}, K::Blue);
    c.Pattern(9, 6, {"#..", ".#.", "..#", ".#.", "#.."}, K::Blue);
  } else {
    c.Line(8, 4, 8, 11, K::Blue);
    c.Pattern(6, 4, {"..#..", ".#.#.", "#...#"}, K::Blue);
    c.Pattern(6, 9, {"#...#", ".#.#.", "..#.."}, K::Blue);
  }
}

void Folder(C& c) {
  c.Fill(1, 4, 6, 5, K::Yellow);
  c.Frame(1, 4, 6, 5, K::Black);
  c.Fill(1, 5, 13, 13, K::Yellow);
  c.Frame(1, 5, 13, 13, K::Black);
}

void Check(C& c, std::uint32_t color) {
  c.Pattern(2, 5,
            {"...........#", "..........##", ".........##.", "#.......##..", "##.....##...", ".##...##....",
             "..##.##.....", "...###......", "....#......."},
            color);
}

void BigCross(C& c, std::uint32_t color) {
  for (int i = 0; i < 2; ++i) {
    c.Line(3 + i, 3, 12 + i, 12, color);
    c.Line(12 + i, 3, 3 + i, 12, color);
  }
}

void Padlock(C& c, int x, int y) {
  c.Frame(x + 1, y, x + 5, y + 3, K::Black);
  c.Fill(x, y + 3, x + 6, y + 8, K::Yellow);
  c.Frame(x, y + 3, x + 6, y + 8, K::Black);
  c.Set(x + 3, y + 5, K::Black);
  c.Set(x + 3, y + 6, K::Black);
}

void ParagraphMark(C& c, int x, int y) {
  c.Pattern(x, y, {".####", "###.#", "###.#", ".##.#", "..#.#", "..#.#", "..#.#", "..#.#", "..#.#"},
            K::Black);
}

// A diskette of `size` pixels square with its top left at (left, top): label above, shutter below.
void Diskette(C& c, int left, int top, int size) {
  const int right = left + size - 1;
  const int bottom = top + size - 1;
  c.Fill(left, top, right, bottom, K::Navy);
  c.Fill(left + 2, top, right - 2, top + size / 3, K::White);
  c.Fill(left + 2, bottom - size / 3 + 1, right - 2, bottom, K::Silver);
  c.Fill(right - 4, bottom - size / 3 + 2, right - 3, bottom - 1, K::Navy);
}

// A closed book with its cover in `cover` and the pages' edge at its right.
void Book(C& c, std::uint32_t cover) {
  c.Fill(2, 1, 11, 14, cover);
  c.Frame(2, 1, 11, 14, K::Black);
  c.Fill(12, 2, 13, 14, K::White);
  c.Line(12, 14, 13, 14, K::Black);
  c.Line(13, 2, 13, 14, K::Black);
  c.Line(4, 1, 4, 14, K::Black);
}

std::vector<TNamedGlyph> MakeGlyphs() {
  return {
      {"WPI_NORMAL", [](C& c) { c.Text(5, 4, "A", K::Black); }},
      {"WPI_BOLD", [](C& c) { c.Text(4, 4, "B", K::Black, true); }},
      {"WPI_ITALIC", [](C& c) { c.Text(5, 4, "I", K::Black); }},
      {"WPI_UNDER",
       [](C& c) {
         c.Text(5, 3, "U", K::Black);
         c.Line(3, 12, 12, 12, K::Black);
       }},
      {"WPI_SUPER",
       [](C& c) {
         c.Text(1, 7, "x", K::Black);
         c.Pattern(8, 1, {"###.", "...#", ".##.", "#...", "####"}, K::Blue);
       }},
      {"WPI_SUB",
       [](C& c) {
         c.Text(1, 2, "x", K::Black);
         c.Pattern(8, 10, {"###.", "...#", ".##.", "#...", "####"}, K::Blue);
       }},
      {"WPI_STRIKEOUT",
       [](C& c) {
         c.Text(5, 4, "S", K::Black);
         c.Line(2, 8, 13, 8, K::Red);
       }},
      {"WPI_HYPERLINK",
       [](C& c) {
         c.Text(0, 2, "ww", K::Blue);
         c.Line(1, 11, 13, 11, K::Blue);
       }},
      {"WPI_HIDDEN",
       [](C& c) {
         c.Text(1, 2, "ab", K::Grey);
         c.DottedLine(1, 12, 13, 12, K::Black);
       }},
      {"WPI_PROTECTED",
       [](C& c) {
         c.Text(0, 4, "A", K::Black);
         Padlock(c, 8, 5);
       }},
      {"WPI_RTFCODE",
       [](C& c) {
         c.Text(1, 4, "{", K::Teal);
         c.Text(10, 4, "}", K::Teal);
       }},
      {"WPI_LEFT",
       [](C& c) {
         Lines(c, {{1, 14}, {1, 9}, {1, 12}, {1, 7}, {1, 14}, {1, 10}});
       }},
      {"WPI_CENTER",
       [](C& c) {
         Lines(c, {{1, 14}, {4, 11}, {2, 13}, {5, 10}, {1, 14}, {3, 12}});
       }},
      {"WPI_JUSTIFIED",
       [](C& c) {
         Lines(c, {{1, 14}, {1, 14}, {1, 14}, {1, 14}, {1, 14}, {1, 8}});
       }},
      {"WPI_RIGHT",
       [](C& c) {
         Lines(c, {{1, 14}, {6, 14}, {3, 14}, {8, 14}, {1, 14}, {5, 14}});
       }},
      {"WPI_New", [](C& c) { Page(c); }},
      {"WPI_OPEN", [](C& c) { Folder(c); }},
      {"WPI_SAVE",
       [](C& c) {
         c.Fill(1, 1, 14, 14, K::Navy);
         c.Fill(4, 1, 11, 6, K::White);
         c.Fill(4, 9, 11, 14, K::Silver);
         c.Fill(8, 10, 9, 13, K::Navy);
       }},
      {"WPI_CLOSE",
       [](C& c) {
         Page(c, 1, 1, 10, 14);
         RedCross(c, 9, 9);
       }},
      {"WPI_EXIT",
       [](C& c) {
         c.Fill(1, 1, 8, 14, 0x996633);
         c.Frame(1, 1, 8, 14, K::Black);
         c.Set(6, 8, K::Yellow);
         c.Line(9, 8, 14, 8, K::Red);
         c.Pattern(12, 6, {"#..", ".#.", "..#", ".#.", "#.."}, K::Red);
       }},
      {"WPI_FITWIDTH",
       [](C& c) {
         Page(c, 2, 1, 13, 14);
         DoubleArrow(c, true);
       }},
      {"WPI_FITHEIGHT",
       [](C& c) {
         Page(c, 2, 1, 13, 14);
         DoubleArrow(c, false);
       }},
      {"WPI_ZOOMOUT",
       [](C& c) {
         Magnifier(c);
         c.Line(3, 5, 7, 5, K::Black);
       }},
      {"WPI_ZOOMIN",
       [](C& c) {
         Magnifier(c);
         c.Line(3, 5, 7, 5, K::Black);
         c.Line(5, 3, 5, 7, K::Black);
       }},
      {"WPI_PRIORPAGE",
       [](C& c) {
         Page(c, 4, 1, 14, 14);
         Triangle(c, 1, 8, false, K::Blue);
       }},
      {"WPI_NEXTPAGE",
       [](C& c) {
         Page(c, 1, 1, 11, 14);
         Triangle(c, 14, 8, true, K::Blue);
       }},
      {"WPI_PRINT", [](C& c) { Printer(c); }},
      {"WPI_PRINTSETUP",
       [](C& c) {
         Printer(c);
         c.Text(10, 0, "?", K::Blue);
       }},
      {"WPI_TOSTART",
       [](C& c) {
         c.Fill(3, 3, 4, 13, K::Black);
         Triangle(c, 6, 8, false);
       }},
      {"WPI_PREV", [](C& c) { Triangle(c, 5, 8, false); }},
      {"WPI_NEXT", [](C& c) { Triangle(c, 10, 8, true); }},
      {"WPI_TOEND",
       [](C& c) {
         Triangle(c, 9, 8, true);
         c.Fill(11, 3, 12, 13, K::Black);
       }},
      {"WPI_ADD", [](C& c) { c.Text(5, 4, "+", K::Black, true); }},
      {"WPI_DEL", [](C& c) { c.Text(5, 4, "-", K::Black, true); }},
      {"WPI_EDIT",
       [](C& c) {
         for (int i = 0; i < 3; ++i) c.Line(4 + i, 13, 13, 4 + i - 0, K::Yellow);
         c.Line(3, 13, 12, 4, K::Black);
         c.Line(5, 14, 14, 5, K::Black);
         c.Set(2, 14, K::Black);
       }},
      {"WPI_CANCEL", [](C& c) { BigCross(c, K::Red); }},
      {"WPI_POST", [](C& c) { Check(c, K::Green); }},
      {"WPI_UNDO",
       [](C& c) {
         c.Pattern(2, 3,
                   {"..#.......", ".##.......", "#########.", ".##......#", "..#.......#", ".........#",
                    "........#", "......##"},
                   K::Blue);
       }},
      {"WPI_SelAll",
       [](C& c) {
         c.DottedLine(1, 1, 14, 1, K::Black);
         c.DottedLine(1, 14, 14, 14, K::Black);
         c.DottedLine(1, 1, 1, 14, K::Black);
         c.DottedLine(14, 1, 14, 14, K::Black);
         c.Fill(3, 3, 12, 12, K::Highlight);
         Lines(c, {{4, 11}, {4, 9}, {4, 11}, {4, 8}}, 4, K::White);
       }},
      {"WPI_HideSel",
       [](C& c) {
         c.DottedLine(1, 1, 14, 1, K::Grey);
         c.DottedLine(1, 14, 14, 14, K::Grey);
         c.DottedLine(1, 1, 1, 14, K::Grey);
         c.DottedLine(14, 1, 14, 14, K::Grey);
         Lines(c, {{4, 11}, {4, 9}, {4, 11}, {4, 8}}, 4);
       }},
      {"WPI_CUT",
       [](C& c) {
         c.Line(4, 1, 9, 9, K::Grey);
         c.Line(11, 1, 6, 9, K::Grey);
         c.Frame(2, 9, 6, 13, K::Black);
         c.Frame(9, 9, 13, 13, K::Black);
       }},
      {"WPI_COPY",
       [](C& c) {
         c.Fill(1, 1, 8, 10, K::White);
         c.Frame(1, 1, 8, 10, K::Black);
         c.Fill(6, 5, 14, 14, K::White);
         c.Frame(6, 5, 14, 14, K::Black);
         Lines(c, {{8, 12}, {8, 12}, {8, 11}}, 8, K::Grey);
       }},
      {"WPI_PASTE",
       [](C& c) {
         c.Fill(1, 2, 11, 14, 0x996633);
         c.Frame(1, 2, 11, 14, K::Black);
         c.Fill(4, 1, 8, 3, K::Silver);
         c.Frame(4, 1, 8, 3, K::Black);
         c.Fill(7, 6, 14, 14, K::White);
         c.Frame(7, 6, 14, 14, K::Black);
         Lines(c, {{9, 12}, {9, 12}, {9, 11}}, 9, K::Grey);
       }},
      {"WPI_FIND", [](C& c) { Magnifier(c); }},
      {"WPI_REPLACE",
       [](C& c) {
         c.Text(0, 0, "a", K::Black);
         c.Text(9, 8, "b", K::Blue);
         c.Line(3, 10, 7, 10, K::Red);
         c.Line(3, 10, 3, 8, K::Red);
         c.Pattern(6, 8, {"#..", "##.", "###", "##.", "#.."}, K::Red);
       }},
      {"WPI_SPELL",
       [](C& c) {
         c.Pattern(0, 0, {".#..##...##", "#.#.#.#.#..", "###.##..#..", "#.#.#.#.#..", "#.#.##...##"},
                   K::Black);
         Check(c, K::Green);
       }},
      {"WPI_CREATETABLE",
       [](C& c) {
         PlainGrid(c);
         c.Fill(2, 3, 4, 5, K::Yellow);
       }},
      {"WPI_SELROW",
       [](C& c) {
         PlainGrid(c);
         c.Fill(2, 7, 13, 9, K::Highlight);
       }},
      {"WPI_INSROW",
       [](C& c) {
         Grid(c, {true, true, true, true, true});
         c.Fill(0, 11, 15, 15, C::kKey);
         GreenPlus(c, 9, 10);
       }},
      {"WPI_DELROW",
       [](C& c) {
         PlainGrid(c);
         c.Fill(2, 7, 13, 9, K::Silver);
         RedCross(c, 9, 10);
       }},
      {"WPI_INSCOL",
       [](C& c) {
         PlainGrid(c);
         c.Fill(11, 0, 15, 15, C::kKey);
         GreenPlus(c, 10, 9);
       }},
      {"WPI_DELCOL",
       [](C& c) {
         PlainGrid(c);
         c.Fill(6, 3, 9, 12, K::Silver);
         RedCross(c, 10, 10);
       }},
      {"WPI_SELCOL",
       [](C& c) {
         PlainGrid(c);
         c.Fill(6, 3, 9, 12, K::Highlight);
       }},
      {"WPI_SPLITCELL",
       [](C& c) {
         c.Fill(1, 3, 14, 12, K::White);
         c.Frame(1, 3, 14, 12, K::Black);
         c.DottedLine(7, 4, 7, 11, K::Red);
         c.Pattern(2, 6, {"..#", ".##", "###", ".##", "..#"}, K::Blue);
         c.Pattern(11, 6, {"#..", "##.", "###", "##.", "#.."}, K::Blue);
       }},
      {"WPI_COMBINECELL",
       [](C& c) {
         c.Fill(1, 3, 14, 12, K::White);
         c.Frame(1, 3, 14, 12, K::Black);
         c.DottedLine(7, 4, 7, 11, K::Grey);
         c.Pattern(3, 6, {"#..", "##.", "###", "##.", "#.."}, K::Blue);
         c.Pattern(10, 6, {"..#", ".##", "###", ".##", "..#"}, K::Blue);
       }},
      {"WPI_BOFF",
       [](C& c) {
         Grid(c, {false, false, false, false, false});
       }},
      {"WPI_BON",
       [](C& c) {
         Grid(c, {true, true, true, true, true});
       }},
      {"WPI_BINNER",
       [](C& c) {
         Grid(c, {false, false, false, false, true});
       }},
      {"WPI_BOUTER",
       [](C& c) {
         Grid(c, {true, true, true, true, false});
       }},
      {"WPI_BLEFT",
       [](C& c) {
         Grid(c, {true, false, false, false, false});
       }},
      {"WPI_BRIGHT",
       [](C& c) {
         Grid(c, {false, false, true, false, false});
       }},
      {"WPI_BTOP",
       [](C& c) {
         Grid(c, {false, true, false, false, false});
       }},
      {"WPI_BBOTTOM",
       [](C& c) {
         Grid(c, {false, false, false, true, false});
       }},
      {"WPI_BULLETS",
       [](C& c) {
         for (const int y : {2, 7, 12}) {
           c.Fill(1, y, 3, y + 2, K::Navy);
           c.Line(6, y + 1, 14, y + 1, K::Black);
         }
       }},
      {"WPI_NUMBERS",
       [](C& c) {
         c.Pattern(1, 0, {".#.", "##.", ".#.", ".#.", "###"}, K::Navy);
         c.Pattern(1, 5, {"##.", "..#", ".#.", "#..", "###"}, K::Navy);
         c.Pattern(1, 10, {"##.", "..#", ".#.", "..#", "##."}, K::Navy);
         for (const int y : {2, 7, 12}) c.Line(6, y, 14, y, K::Black);
       }},
      {"WPI_INCINDENT",
       [](C& c) {
         Lines(c, {{1, 14}, {7, 14}, {7, 14}, {7, 14}, {7, 14}, {1, 14}});
         c.Pattern(1, 5, {"#..", "##.", "###", "##.", "#.."}, K::Blue);
       }},
      {"WPI_DECINDENT",
       [](C& c) {
         Lines(c, {{1, 14}, {7, 14}, {7, 14}, {7, 14}, {7, 14}, {1, 14}});
         c.Pattern(2, 5, {"..#", ".##", "###", ".##", "..#"}, K::Blue);
       }},
      {"WPI_PARPROTECT",
       [](C& c) {
         ParagraphMark(c, 1, 2);
         Padlock(c, 8, 6);
       }},
      {"WPI_PARKEEP",
       [](C& c) {
         ParagraphMark(c, 1, 2);
         c.Line(9, 1, 13, 1, K::Blue);
         c.Line(13, 1, 13, 14, K::Blue);
         c.Line(9, 14, 13, 14, K::Blue);
       }},
      // The text and highlight colour buttons: a letter and a marker pen above the rows 11 to 14,
      // where the program shows the colour chosen last.
      {"WPI_FONTCOLOR", [](C& c) { c.Text(5, 2, "A", K::Black, true); }},
      {"WPI_HIGHLIGHT",
       [](C& c) {
         c.Pattern(3, 1,
                   {".......##", "......#.#", ".....#.#.", "....#.#..", "...#.#...", "..###....", "..##.....",
                    ".#.......", "#........"},
                   K::Black);
       }},
      // The main window's own commands beside the component's: closing and saving every page, Save
      // As, the print preview, Redo, the help's contents and the two look-ups.
      {"WPI_CLOSEALL",
       [](C& c) {
         Page(c, 4, 0, 13, 10);
         Page(c, 1, 3, 10, 14);
         RedCross(c, 9, 9);
       }},
      {"WPI_SAVEALL",
       [](C& c) {
         Diskette(c, 1, 0, 10);
         Diskette(c, 5, 5, 10);
       }},
      {"WPI_SAVEAS",
       [](C& c) {
         Diskette(c, 0, 0, 11);
         // A pencil writing the new name, its point at the lower left.
         c.Pattern(6, 4,
                   {".......##.", "......#..#", ".....#YY#.", "....#YY#..", "...#YY#...", "..#YY#....",
                    ".#YY#.....", ".##.#.....", "###......."},
                   K::Black);
         c.Pattern(6, 4,
                   {"..........", "..........", "......##..", ".....##...", "....##....", "...##.....",
                    "..##......", "..........", ".........."},
                   K::Yellow);
       }},
      {"WPI_PREVIEW",
       [](C& c) {
         Page(c, 1, 1, 10, 14);
         Lines(c, {{3, 7}, {3, 8}, {3, 6}}, 4, K::Grey);
         c.Frame(7, 6, 12, 11, K::Black);
         c.Fill(8, 7, 11, 10, 0xE0F0FF);
         c.Line(12, 11, 14, 13, K::Black);
         c.Line(12, 12, 14, 14, K::Black);
       }},
      {"WPI_REDO",
       [](C& c) {
         c.Pattern(4, 3,
                   {".......#..", ".......##.", ".#########", "#......##.", "#......#..", "#.........",
                    ".#........", "..##......"},
                   K::Blue);
       }},
      {"WPI_HELP",
       [](C& c) {
         c.Fill(3, 1, 12, 14, K::Yellow);
         c.Frame(3, 1, 12, 14, K::Black);
         c.Text(5, 4, "?", K::Blue, true);
       }},
      {"WPI_THESAURUS",
       [](C& c) {
         Book(c, K::Teal);
         c.Text(6, 2, "A", K::White);
         c.Line(6, 10, 9, 10, K::White);
         c.Line(6, 12, 9, 12, K::White);
       }},
      {"WPI_DEFINITIONS",
       [](C& c) {
         Book(c, K::Red);
         c.Pattern(6, 3, {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}, K::White);
         c.Line(6, 12, 9, 12, K::White);
       }},
      // The table-size pop-up's buttons: borders on or off, cancel, confirm.
      {"WPTS_BORDERS", [](C& c) { PlainGrid(c); }},
      {"WPTS_CANCEL", [](C& c) { BigCross(c, K::Red); }},
      {"WPTS_OK", [](C& c) { Check(c, K::Green); }},
  };
}

}  // namespace

std::span<const TNamedGlyph> ToolbarGlyphs() {
  static const std::vector<TNamedGlyph> glyphs = MakeGlyphs();
  return glyphs;
}
