// Tables and borders of other programs' RTF as LibreOffice reads them, before and after our read and
// save: inner tables, border colours, the width and place of a table and cells that span columns.
// Each file is converted by LibreOffice as it is and as we saved it, all of a test in two runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/richtext/formats/libreoffice_peer.h"
#include "tests/richtext/formats/rtf_fixture.h"
#include "tests/richtext/formats/rtf_write.h"

namespace {

using namespace libreoffice_peer;
using RtfTablesLibreOffice = PeerTest;

struct TCase {
  const char* Name;
  const char* Rtf;
};

// LibreOffice's reading of each file, as it is and as the editor saves it after reading it.
struct TReadings {
  std::vector<std::string> Original, Saved;
};

TReadings ReadingsOf(const std::vector<TCase>& cases, const std::string& folder, const std::string& to) {
  const fs::path dir = fs::path(kBuildDir / "interop" / folder);
  fs::remove_all(dir);
  for (const char* side : {"original", "saved"}) fs::create_directories(dir / side);
  std::vector<fs::path> originals, saved;
  for (const TCase& c : cases) {
    originals.push_back(dir / "original" / (std::string(c.Name) + ".rtf"));
    saved.push_back(dir / "saved" / (std::string(c.Name) + ".rtf"));
    std::ofstream(originals.back(), std::ios::binary) << c.Rtf;
    TRtfRead read = ReadRtf(c.Rtf, 0, true);  // the editor's colour mode
    std::ofstream(saved.back(), std::ios::binary) << WriteRtf(*read.Doc);
  }
  EXPECT_TRUE(ConvertAll(originals, to, dir / "original-out"));
  EXPECT_TRUE(ConvertAll(saved, to, dir / "saved-out"));
  TReadings readings;
  const std::string extension = to.substr(0, to.find(':'));
  for (const TCase& c : cases) {
    const std::string name = std::string(c.Name) + "." + extension;
    readings.Original.push_back(ReadFile(dir / "original-out" / name));
    readings.Saved.push_back(ReadFile(dir / "saved-out" / name));
  }
  return readings;
}

// The lines of LibreOffice's text, blanks around them and a bullet before them left out: a list in
// a cell keeps its marker as text in our model.
std::vector<std::string> TextLines(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF", kBullet = "\xE2\x80\xA2";
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    auto trim = [&line] {
      while (!line.empty() && std::string_view(" \t\r").find(line.front()) != std::string_view::npos)
        line.remove_prefix(1);
      while (!line.empty() && std::string_view(" \t\r").find(line.back()) != std::string_view::npos)
        line.remove_suffix(1);
    };
    trim();
    if (line.starts_with(kBullet)) {
      line.remove_prefix(kBullet.size());
      trim();
      lines.push_back("* " + std::string(line));
    } else {
      lines.emplace_back(line);
    }
  }
  return lines;
}

// A flat ODF document as LibreOffice writes it: the properties of its automatic styles and the
// attributes of its elements.
class TFlatDocument {
 public:
  explicit TFlatDocument(std::string xml) : Xml_(std::move(xml)) {
    for (std::size_t at = Xml_.find("<style:style "); at != std::string::npos;
         at = Xml_.find("<style:style ", at + 1)) {
      const std::size_t end = Xml_.find("</style:style>", at);
      Styles_[Attribute(Xml_.substr(at, Xml_.find('>', at) - at), "style:name")] = Xml_.substr(at, end - at);
    }
    const std::size_t body = Xml_.find("<office:body>");
    Body_ = body == std::string::npos ? "" : Xml_.substr(body);
  }

  static std::string Attribute(std::string_view tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string_view::npos) return "";
    const std::size_t start = at + name.size() + 3;
    return std::string(tag.substr(start, tag.find('"', start) - start));
  }
  // A property of the named style, from whichever of its property elements gives it.
  std::string StyleProperty(const std::string& style, const std::string& name) const {
    const auto it = Styles_.find(style);
    return it == Styles_.end() ? "" : Attribute(it->second, name);
  }
  // The opening tags of the body in order, those named in `names` only.
  std::vector<std::string_view> Tags(const std::vector<std::string_view>& names) const {
    std::vector<std::string_view> tags;
    for (std::size_t at = Body_.find('<'); at != std::string::npos; at = Body_.find('<', at + 1)) {
      const std::string_view tag = std::string_view(Body_).substr(at, Body_.find('>', at) - at);
      for (const std::string_view name : names)
        if (tag.starts_with(name) && (tag.size() == name.size() || tag[name.size()] == ' '))
          tags.push_back(tag);
    }
    return tags;
  }
  // A property of the page layout that gives it.
  std::string PageProperty(const std::string& name) const {
    for (std::size_t at = Xml_.find("<style:page-layout-properties"); at != std::string::npos;
         at = Xml_.find("<style:page-layout-properties", at + 1))
      if (std::string value = Attribute(std::string_view(Xml_).substr(at, Xml_.find('>', at) - at), name);
          !value.empty())
        return value;
    return "";
  }

 private:
  std::string Xml_, Body_;
  std::map<std::string, std::string> Styles_;
};

double Inches(const std::string& length) {
  if (length.empty()) return 0;
  const double value = std::stod(length);
  return length.ends_with("cm") ? value / 2.54 : length.ends_with("mm") ? value / 25.4 : value;
}

// The borders of each bordered paragraph and cell, side by side, in the order they stand.
std::vector<std::string> Borders(const TFlatDocument& doc) {
  std::vector<std::string> out;
  for (const std::string_view tag : doc.Tags({"<text:p", "<table:table-cell"})) {
    const std::string style =
        TFlatDocument::Attribute(tag, tag.starts_with("<text:p") ? "text:style-name" : "table:style-name");
    std::string borders;
    for (const char* side :
         {"fo:border", "fo:border-left", "fo:border-top", "fo:border-right", "fo:border-bottom"})
      if (const std::string value = doc.StyleProperty(style, side); !value.empty() && value != "none")
        borders += std::string(side) + "=" + value + " ";
    if (!borders.empty()) out.push_back(borders);
  }
  return out;
}

struct TTableShape {
  double Left = 0, Width = 0;  // inches from the left margin
  std::string Spans;  // the columns each cell spans ("v" and the rows of a cell spanning rows), rows apart
};

std::vector<TTableShape> TableShapes(const TFlatDocument& doc) {
  const double textWidth = Inches(doc.PageProperty("fo:page-width")) -
                           Inches(doc.PageProperty("fo:margin-left")) -
                           Inches(doc.PageProperty("fo:margin-right"));
  std::vector<TTableShape> tables;
  for (const std::string_view tag : doc.Tags({"<table:table", "<table:table-row", "<table:table-cell"})) {
    if (tag.starts_with("<table:table-row")) {
      if (!tables.empty()) tables.back().Spans += "/";
    } else if (tag.starts_with("<table:table-cell")) {
      const std::string span = TFlatDocument::Attribute(tag, "table:number-columns-spanned");
      const std::string rows = TFlatDocument::Attribute(tag, "table:number-rows-spanned");
      if (!tables.empty())
        tables.back().Spans += (span.empty() ? "1" : span) + (rows.empty() ? "" : "v" + rows);
    } else {
      const std::string style = TFlatDocument::Attribute(tag, "table:style-name");
      TTableShape shape;
      shape.Width = Inches(doc.StyleProperty(style, "style:width"));
      const std::string align = doc.StyleProperty(style, "table:align");
      shape.Left = align == "center"  ? (textWidth - shape.Width) / 2
                   : align == "right" ? textWidth - shape.Width
                                      : Inches(doc.StyleProperty(style, "fo:margin-left"));
      tables.push_back(shape);
    }
  }
  return tables;
}

constexpr const char* kHead =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 OpenSymbol;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red128\\green128\\blue128;\\red192\\green192\\blue192;}"
    "\\paperw12240\\margl1440\\margr1440 ";

// A table of `depth` levels, each cell of a level but the last holding the next level's table, in
// the words RichEdit and LibreOffice write inner tables with.
std::string NestedLevels(int level, int depth) {
  const std::string itap = level > 1 ? "\\itap" + std::to_string(level) : "";
  const std::string cellEnd = level > 1 ? "\\nestcell" : "\\cell";
  std::string rtf = "\\pard\\intbl" + itap + " L" + std::to_string(level) + "a";
  if (level < depth) rtf += "\\par " + NestedLevels(level + 1, depth) + "\\pard\\intbl" + itap + " ";
  rtf += cellEnd + "\\pard\\intbl" + itap + " L" + std::to_string(level) + "b" + cellEnd;
  if (level > 1)
    return rtf + "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}";
  return "\\trowd\\cellx4000\\cellx8000" + rtf + "\\row";
}

TEST_F(RtfTablesLibreOffice, InnerTableCellsStaySeparateLinesOfTheirCell) {
  // LibreOffice's words for a list in an inner cell, its empty items among them.
  const std::string item =
      "\\pard\\plain\\s21\\intbl\\itap2{\\listtext\\pard\\plain\\f1 "
      "\\u8226\\'95\\tab}\\ilvl0\\ls1\\fi-283\\li709 ";
  const std::string listTable =
      "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}"
      "{\\levelnumbers;}\\fi-283\\li709}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1"
      "\\listoverridecount0\\ls1}}";
  const std::string listInCell =
      std::string(kHead) + listTable + "\\trowd\\cellx4000\\cellx8000\\pard\\plain\\intbl outer\\par " +
      item + "full\\par " + item + "\\par " + item +
      "last\\nestcell\\pard\\plain\\intbl\\itap2 "
      "inner 2\\nestcell" +
      item +
      "\\nestcell{\\*\\nesttableprops\\trowd\\cellx1265"
      "\\cellx2271\\cellx3000\\nestrow}{\\nonesttables\\par}\\pard\\plain\\intbl\\fs4 "
      "\\cell\\pard\\plain\\intbl outer 2\\cell\\row\\pard\\plain After\\par}";
  const std::string threeLevels = std::string(kHead) + NestedLevels(1, 3) + "\\pard After\\par}";
  const std::string hundredLevels = std::string(kHead) + NestedLevels(1, 100) + "\\pard After\\par}";
  const std::vector<TCase> cases = {
      {"list_in_inner_cell", listInCell.c_str()},
      {"three_levels", threeLevels.c_str()},
      {"hundred_levels", hundredLevels.c_str()},
  };
  const TReadings readings = ReadingsOf(cases, "rtf-inner-tables", "txt:Text (encoded):UTF8");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    const std::vector<std::string> original = TextLines(readings.Original[i]);
    ASSERT_GT(original.size(), 4u);
    EXPECT_EQ(TextLines(readings.Saved[i]), original);
  }
}

TEST_F(RtfTablesLibreOffice, BordersKeepTheirColours) {
  const std::string cellSides =
      "\\clbrdrt\\brdrs\\brdrw10\\brdrcf2\\clbrdrl\\brdrs\\brdrw10\\brdrcf2\\clbrdrb\\brdrs\\brdrw10\\brdrcf3"
      "\\clbrdrr\\brdrs\\brdrw10\\brdrcf3";
  const std::string paragraphs =
      std::string(kHead) +
      "\\pard\\box\\brdrs\\brdrw15\\brdrcf2 Grey box\\par"
      "\\pard\\brdrt\\brdrs\\brdrw10\\brdrcf3 Silver top\\par"
      "\\pard\\brdrbtw\\box\\brdrs\\brdrw10\\brdrcf2 Between one\\par Between two\\par"
      "\\pard\\brdrb\\brdrcf2\\brdrs\\brdrw10 Colour before line\\par\\pard Plain\\par}";
  const std::string cells = std::string(kHead) + "\\trowd\\trgaph108" + cellSides +
                            "\\cellx3000\\clbrdrt\\brdrcf2\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\brdrcf3"
                            "\\cellx6000\\pard\\intbl a\\cell b\\cell\\row\\pard After\\par}";
  // A cell merged into the one before it takes its borders along; the cell after it has none.
  const std::string merged = std::string(kHead) + "\\trowd\\trgaph108\\clmgf" + cellSides + "\\cellx3000" +
                             cellSides +
                             "\\clmrg\\cellx6000\\cellx9000\\pard\\intbl a\\cell\\cell c\\cell\\row"
                             "\\trowd\\trgaph108" +
                             cellSides + "\\cellx3000" + cellSides +
                             "\\cellx6000\\cellx9000"
                             "\\pard\\intbl d\\cell e\\cell f\\cell\\row\\pard After\\par}";
  const std::vector<TCase> cases = {{"paragraph_borders", paragraphs.c_str()},
                                    {"cell_borders", cells.c_str()},
                                    {"merged_cell_borders", merged.c_str()}};
  const TReadings readings = ReadingsOf(cases, "rtf-border-colours", "fodt");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    const std::vector<std::string> original = Borders(TFlatDocument(readings.Original[i]));
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(Borders(TFlatDocument(readings.Saved[i])), original);
  }
}

TEST_F(RtfTablesLibreOffice, TablesKeepTheirWidthPlaceAndSpans) {
  const std::string row = "\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\row";
  const std::string narrow =
      std::string(kHead) + "\\trowd\\trgaph108\\cellx2000\\cellx4000" + row + "\\pard After\\par}";
  const std::string centred = std::string(kHead) + "\\trowd\\trgaph108\\trqc\\cellx2000\\cellx4000" + row +
                              "\\trowd\\trgaph108\\trqc\\cellx2000\\cellx4000" + row + "\\pard After\\par}";
  const std::string right =
      std::string(kHead) + "\\trowd\\trgaph108\\trqr\\cellx3000\\cellx4000" + row + "\\pard After\\par}";
  const std::string offset = std::string(kHead) + "\\trowd\\trgaph108\\trleft1000\\cellx3000\\cellx5000" +
                             row + "\\pard After\\par}";
  // Merged cells and a cell as wide as two of the other rows'.
  const std::string spans =
      std::string(kHead) +
      "\\trowd\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl a1\\cell a2\\cell a3\\cell\\row"
      "\\trowd\\clmgf\\cellx3000\\clmrg\\cellx6000\\cellx9000\\pard\\intbl b1\\cell\\cell b3\\cell\\row"
      "\\trowd\\cellx3000\\cellx9000\\pard\\intbl c1\\cell c2\\cell\\row"
      "\\trowd\\cellx9000\\pard\\intbl d\\cell\\row\\pard After\\par}";
  // Cells merged down a column: over three rows in the first, over the last two in the second.
  const std::string down =
      std::string(kHead) +
      "\\trowd\\trgaph108\\clvmgf\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl tall\\cell a2\\cell "
      "a3\\cell\\row"
      "\\trowd\\trgaph108\\clvmrg\\cellx3000\\clvmgf\\cellx6000\\cellx9000\\pard\\intbl\\cell b2\\cell "
      "b3\\cell\\row"
      "\\trowd\\trgaph108\\clvmrg\\cellx3000\\clvmrg\\cellx6000\\cellx9000\\pard\\intbl\\cell\\cell "
      "c3\\cell\\row"
      "\\trowd\\trgaph108\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl d1\\cell d2\\cell d3\\cell\\row"
      "\\pard After\\par}";
  const std::vector<TCase> cases = {{"narrow", narrow.c_str()}, {"centred", centred.c_str()},
                                    {"right", right.c_str()},   {"offset", offset.c_str()},
                                    {"spans", spans.c_str()},   {"merged_down", down.c_str()}};
  const TReadings readings = ReadingsOf(cases, "rtf-table-shapes", "fodt");
  // A cell's edge moves by at most a 255th of the row.
  constexpr double kEdgeInches = 0.03;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    const std::vector<TTableShape> original = TableShapes(TFlatDocument(readings.Original[i]));
    const std::vector<TTableShape> saved = TableShapes(TFlatDocument(readings.Saved[i]));
    ASSERT_EQ(saved.size(), original.size());
    ASSERT_FALSE(original.empty());
    for (std::size_t t = 0; t < original.size(); ++t) {
      EXPECT_NEAR(saved[t].Left, original[t].Left, kEdgeInches);
      EXPECT_NEAR(saved[t].Width, original[t].Width, kEdgeInches);
      EXPECT_EQ(saved[t].Spans, original[t].Spans);
    }
  }
}

}  // namespace
