// Links of a page as LibreOffice reads them, from the page and from our save of it: each keeps its
// address, however the page quotes it, and its text.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/richtext/formats/flat_links.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/html_round_trip.h"
#include "tests/richtext/formats/libreoffice_peer.h"

namespace {

using namespace libreoffice_peer;
using HtmlLinksLibreOffice = PeerTest;

TEST_F(HtmlLinksLibreOffice, LinksKeepTheirAddressesThroughOurSave) {
  const std::string page =
      "<html><body><p>See <a href=\"http://example.com/a?b=1&amp;c=2\">the page</a>, "
      "<a href='http://example.com/with blank'>apostrophes</a>, <a href='mailto:a@b.example'>mail</a> "
      "and <a href=http://example.com/bare>bare</a>.</p></body></html>";
  const fs::path dir = FreshFolder("html-links");
  std::ofstream(dir / "theirs.html", std::ios::binary) << page;
  THtmlRead read = ReadHtml(page);
  std::ofstream(dir / "ours.html", std::ios::binary) << WriteHtml(*read.Doc);
  ASSERT_TRUE(ConvertAll({dir / "theirs.html", dir / "ours.html"}, "fodt", dir / "out", "HTML (StarWriter)"));
  const TFlatLinks theirs(ReadFile(dir / "out" / "theirs.fodt"));
  const TFlatLinks ours(ReadFile(dir / "out" / "ours.fodt"));
  ASSERT_EQ(theirs.Links.size(), 4U);
  EXPECT_EQ(ours.Links, theirs.Links);
  EXPECT_EQ(ours.Paragraphs, theirs.Paragraphs);
}

}  // namespace
