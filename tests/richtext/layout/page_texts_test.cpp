#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "richtext/model/special_text_property.h"
#include "richtext/model/text_fields.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

// The editor's full page layout: pages on the desktop, room for headers and footers, both painted.
constexpr std::uint8_t kFullLayout = 191;

// Pages of two 13-pixel lines between margins of 40 pixels, headers and footers 20 pixels from the
// page's edges. Page k's top edge stands at kFirstPageTop + k * pitch: half the page gap (9
// pixels) above the first page, a whole gap between pages.
class PageTextsTest : public LayoutTest {
 protected:
  static constexpr int kFirstPageTop = 9;
  static constexpr int kGap = 18;
  static constexpr int kMargin = 40;

  PageTextsTest() {
    doc.Host = &window;
    doc.WordWrap = false;
    doc.PageLayoutBits = kFullLayout;
    SetTextWidth(10);
    doc.Header.SetTopMargin(kMargin * kTwipsPerPixel);
    doc.Header.SetBottomMargin(kMargin * kTwipsPerPixel);
    doc.Header.SetMarginHeader(20 * kTwipsPerPixel);
    doc.Header.SetMarginFooter(20 * kTwipsPerPixel);
    SetPageHeight(106);
  }
  void SetPageHeight(int pixels) {
    PageHeight = pixels;
    doc.Header.SetPageHeight(pixels * kTwipsPerPixel);
  }
  int PageTop(int page) const { return kFirstPageTop + page * (PageHeight + kGap); }
  TWPSpecialTextProperty* SetText(std::uint8_t range, std::uint8_t kind, const char* notation) {
    TWPSpecialTextProperty* text = doc.GetSpecialText(range, kind);
    text->SetParagraphs(BuildChain(notation, false));
    return text;
  }
  // Turns the text's first '#' into a field placeholder; the document owns the field.
  void PutField(TWPSpecialTextProperty* text, const char* name) {
    auto* field = new TWPObjectField;
    field->FieldName = name;
    TTextObj* record = doc.AddObject(field);
    TLine* line = text->First->FirstLine;
    const int at = static_cast<int>(std::string_view(line->Text.get(), line->Length).find('#'));
    line->Text[at] = kObjectChar;
    line->Attrs[at].Style |= afsIsObject;
    line->Attrs[at].Tag = record->Id;
  }
  void Paint() {
    canvas = TRecordingCanvas{};
    doc.PaintWindow();
  }
  // The placed runs whose text is one of `texts`, top to bottom.
  std::vector<TRecordingCanvas::TPlacedText> PlacedOf(const std::vector<std::string>& texts) const {
    std::vector<TRecordingCanvas::TPlacedText> found;
    for (const auto& placed : canvas.Placed)
      if (std::find(texts.begin(), texts.end(), placed.Text) != texts.end()) found.push_back(placed);
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.Rect.Top < b.Rect.Top; });
    return found;
  }
  // Per page (by where it stands), the texts drawn in its top margin.
  std::map<int, std::string> HeadersByPage(const std::vector<std::string>& texts) const {
    std::map<int, std::string> pages;
    for (const auto& placed : PlacedOf(texts)) {
      const int pitch = PageHeight + kGap;
      if ((placed.Rect.Top - kFirstPageTop) % pitch < kMargin)
        pages[(placed.Rect.Top - kFirstPageTop) / pitch] += placed.Text;
    }
    return pages;
  }

  int PageHeight = 0;
  TWideWindow window;
};

TEST_F(PageTextsTest, HeadersAndFootersStandInEachPagesRoomAndLeaveTheBodyAlone) {
  struct TCase {
    const char* Name;
    bool InMargins;
    int MarginHeader;  // pixels
    int PageHeight;    // pixels, two body lines fit
    int HeaderTop;     // from the page's top edge
    int BodyTop;
    int FooterBottom;
  } cases[] = {
      // Within the margins, header and footer stand at their distance from the page's edges.
      {"inside the margins", true, 20, 106, 20, 40, 86},
      // Outside them they stand below the top margin (above the bottom margin), the body beside them.
      {"outside the margins", false, 20, 172, 60, 73, 112},
      // A header too tall for the top margin pushes the body down to its bottom.
      {"taller than the margin", true, 35, 114, 35, 48, 94},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    doc.Header.PrintHeaderFooterInPageMargins = c.InMargins;
    doc.Header.SetMarginHeader(c.MarginHeader * kTwipsPerPixel);
    SetPageHeight(c.PageHeight);
    SetText(srAllPages, kHeaderText, "HEAD");
    SetText(srAllPages, kFooterText, "FOOT");
    doc.PageLayoutBits = kFullLayout & ~(kLayoutPaintHeaders | kLayoutPaintFooters);
    Format("a/b/c/d/e/f");
    Paint();
    const std::vector<TRecordingCanvas::TPlacedText> bodyAlone = PlacedOf({"a", "b", "c", "d", "e", "f"});
    EXPECT_TRUE(PlacedOf({"HEAD", "FOOT"}).empty()) << "without the painting bits no page text shows";

    doc.PageLayoutBits = kFullLayout;
    Format("a/b/c/d/e/f");
    ASSERT_EQ(doc.PageCount, 3);
    Paint();
    const auto body = PlacedOf({"a", "b", "c", "d", "e", "f"});
    ASSERT_EQ(body.size(), bodyAlone.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
      EXPECT_EQ(body[i].Y, bodyAlone[i].Y) << body[i].Text;
      EXPECT_EQ(body[i].Font.Color(), bodyAlone[i].Font.Color()) << body[i].Text;
    }
    const auto headers = PlacedOf({"HEAD"});
    const auto footers = PlacedOf({"FOOT"});
    ASSERT_EQ(headers.size(), 3u) << "a header on every page";
    ASSERT_EQ(footers.size(), 3u) << "a footer under every page, the last one's too";
    for (int page = 0; page < 3; ++page) {
      EXPECT_EQ(headers[page].Rect.Top, PageTop(page) + c.HeaderTop) << page;
      EXPECT_EQ(body[2 * page].Rect.Top, PageTop(page) + c.BodyTop) << page;
      EXPECT_LE(headers[page].Rect.Bottom, body[2 * page].Rect.Top) << page;
      EXPECT_EQ(headers[page].Font.Color(), clGray);
    }
    for (int page = 0; page < 3; ++page) {
      EXPECT_EQ(footers[page].Rect.Bottom, PageTop(page) + c.FooterBottom) << page;
      EXPECT_GE(footers[page].Rect.Top, body[2 * page + 1].Rect.Bottom) << page;
      EXPECT_EQ(footers[page].Font.Color(), clGray);
    }
    doc.ClearSpecialTexts();
  }
}

TEST_F(PageTextsTest, EachPageShowsTheTextItsRangeAndThePrintSettingChoose) {
  struct TCase {
    const char* Name;
    std::vector<std::pair<std::uint8_t, const char*>> Headers;  // range, text
    TWPPrintHeaderFooter When;
    std::map<int, std::string> Shown;
  } cases[] = {
      {"first page",
       {{srFirstPage, "ONE"}, {srAllPages, "ALL"}},
       wprOnAllPages,
       {{0, "ONE"}, {1, "ALL"}, {2, "ALL"}}},
      {"not on the first",
       {{srFirstPage, "ONE"}, {srAllPages, "ALL"}},
       wprNotOnFirstPage,
       {{1, "ALL"}, {2, "ALL"}}},
      {"only on the first", {{srFirstPage, "ONE"}, {srAllPages, "ALL"}}, wprOnlyOnFirstPage, {{0, "ONE"}}},
      {"odd and even",
       {{srOddPages, "ODD"}, {srEvenPages, "EVEN"}},
       wprOnAllPages,
       {{0, "ODD"}, {1, "EVEN"}, {2, "ODD"}}},
      {"never", {{srAllPages, "ALL"}}, wprNever, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> texts;
    for (const auto& [range, text] : c.Headers) {
      SetText(range, kHeaderText, text);
      texts.push_back(text);
    }
    doc.PrintHeaderFooter = c.When;
    Format("a/b/c/d/e/f");
    ASSERT_EQ(doc.PageCount, 3);
    Paint();
    EXPECT_EQ(HeadersByPage(texts), c.Shown);
    doc.ClearSpecialTexts();
  }
}

TEST_F(PageTextsTest, FieldsInHeadersShowTheirPageAndObjectsTakeTheTextsLayer) {
  PutField(SetText(srAllPages, kHeaderText, "P#"), "PAGE");
  PutField(SetText(srAllPages, kFooterText, "#"), "NUMPAGES");
  Format("a/b/c/d/e/f");
  EXPECT_EQ(doc.FindObject(1)->Layer, kHeaderLayer);
  EXPECT_EQ(doc.FindObject(2)->Layer, kFooterLayer);
  Paint();
  EXPECT_EQ(HeadersByPage({"P", "1", "2", "3"}),
            (std::map<int, std::string>{{0, "P1"}, {1, "P2"}, {2, "P3"}}));
  const auto counts = PlacedOf({"3"});
  EXPECT_EQ(counts.size(), 4u) << "the three footers and the last header read 3";
}

// Laying every text out again follows the page's settings as they are now, as formatting
// everything does: the body takes its new pages and the header and footer texts' lines stand where
// their own layout puts them, whatever stood there before.
TEST_F(PageTextsTest, RelayingOutEveryTextFollowsThePagesNewSettings) {
  const std::vector<std::string> texts = {"HEAD", "TWO", "FOOT", "a", "b", "c", "d", "e", "f"};
  TWPSpecialTextProperty* header = SetText(srAllPages, kHeaderText, "HEAD/TWO");
  SetText(srAllPages, kFooterText, "FOOT");
  Format("a/b/c/d/e/f");
  doc.Header.PrintHeaderFooterInPageMargins = false;
  SetPageHeight(172);
  for (TParagraph* par = header->First; par != nullptr; par = par->Next) par->FirstLine->Y = 500;
  doc.RelayoutAll();
  const int pages = doc.PageCount;
  Paint();
  const auto relaid = PlacedOf(texts);
  Format("a/b/c/d/e/f");
  EXPECT_EQ(pages, doc.PageCount);
  Paint();
  const auto formatted = PlacedOf(texts);
  ASSERT_EQ(relaid.size(), formatted.size());
  for (std::size_t i = 0; i < relaid.size(); ++i) {
    EXPECT_EQ(relaid[i].Text, formatted[i].Text) << i;
    EXPECT_EQ(relaid[i].Rect.Top, formatted[i].Rect.Top) << relaid[i].Text;
  }
}

}  // namespace
