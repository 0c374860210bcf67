#include "apps/tray/about_dialog_ctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down what the controller does to the form, one line per call.
class TScriptedAboutForm : public TAboutDialogForm {
 public:
  void ShowGlyph(bool firmGlyph) override { Log.push_back(firmGlyph ? "glyph firm" : "glyph program"); }
  void SetAppTitle(const std::string& caption) override { Log.push_back("title " + caption); }
  void PlaceAppTitle(int left) override { Log.push_back("title @" + std::to_string(left)); }
  void SetCopyright(const std::string& text) override { Log.push_back("copyright " + text); }
  void ShowCompany(bool visible) override { Log.push_back(visible ? "company shown" : "company hidden"); }
  void PlaceEtchedLine(int left, int width) override {
    Log.push_back("line @" + std::to_string(left) + " w" + std::to_string(width));
  }
  void SetWebsite(const std::string& caption, const std::string& url) override {
    Log.push_back("web " + caption + " -> " + url);
  }
  void ShowModalDialog(bool inFront) override { Log.push_back(inFront ? "modal in front" : "modal"); }
  void Release() override { Log.push_back("release"); }

  std::vector<std::string> Log;
};

// The tray program arranges the form for its edition and brings it to the front; the editor shows
// the form as laid out, without a firm line.
TEST(AboutDialogCtrl, EachEditionGetsItsLayoutThenTheDialogShowsAndIsReleased) {
  struct TCase {
    const char* Name;
    const char* Title;
    bool Firm;
    TAboutBoxStyle Style;
    std::vector<std::string> Expected;
  };
  const std::string web = "web Web site: https://quillmere.example -> https://quillmere.example";
  const TCase cases[] = {
      {"tray program",
       "Kestoria",
       false,
       TAboutBoxStyle::ArrangedInFront,
       {"title Kestoria v4.0", "copyright (c) Quillmere", "company hidden", "glyph program", "title @145",
        web, "modal in front", "release"}},
      {"tray firm edition",
       "Kestoria",
       true,
       TAboutBoxStyle::ArrangedInFront,
       {"title Kestoria v4.0", "copyright (c) Quillmere", "company shown", "glyph firm", "title @116",
        "line @115 w310", web, "modal in front", "release"}},
      {"editor",
       "KestoEditor",
       false,
       TAboutBoxStyle::AsDesigned,
       {"title KestoEditor v4.0", "copyright (c) Quillmere", "company hidden", web, "modal", "release"}},
  };
  for (const TCase& c : cases) {
    TScriptedAboutForm form;
    RunAboutDialog(form, {c.Title, "4.0", "(c) Quillmere", "https://quillmere.example", c.Firm, c.Style});
    EXPECT_EQ(form.Log, c.Expected) << c.Name;
  }
}

}  // namespace
