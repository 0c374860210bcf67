#include "apps/tray/about_dialog_ctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down what the controller does to the form, one line per call.
class TScriptedAboutForm : public TAboutDialogForm {
 public:
  void ShowGlyph(bool firmGlyph) override { Log.push_back(firmGlyph ? "glyph firm" : "glyph program"); }
  void SetAppTitle(const std::string& caption, int left) override {
    Log.push_back("title " + caption + " @" + std::to_string(left));
  }
  void SetCopyright(const std::string& text) override { Log.push_back("copyright " + text); }
  void ShowCompany(bool visible) override { Log.push_back(visible ? "company shown" : "company hidden"); }
  void PlaceEtchedLine(int left, int width) override {
    Log.push_back("line @" + std::to_string(left) + " w" + std::to_string(width));
  }
  void SetWebsite(const std::string& caption, const std::string& url) override {
    Log.push_back("web " + caption + " -> " + url);
  }
  void ShowModalDialog() override { Log.push_back("modal"); }
  void Release() override { Log.push_back("release"); }

  std::vector<std::string> Log;
};

TEST(AboutDialogCtrl, EachEditionGetsItsLayoutThenTheDialogShowsAndIsReleased) {
  struct TCase {
    bool Firm;
    std::vector<std::string> Expected;
  };
  const TCase cases[] = {
      {false,
       {"glyph program", "copyright (c) Quillmere", "company hidden", "title Kestoria v4.0 @145",
        "web Web site: https://quillmere.example -> https://quillmere.example", "modal", "release"}},
      {true,
       {"glyph firm", "copyright (c) Quillmere", "company shown", "title Kestoria v4.0 @116",
        "line @115 w310", "web Web site: https://quillmere.example -> https://quillmere.example", "modal",
        "release"}},
  };
  for (const TCase& c : cases) {
    TScriptedAboutForm form;
    RunAboutDialog(form, {"Kestoria", "4.0", "(c) Quillmere", "https://quillmere.example", c.Firm});
    EXPECT_EQ(form.Log, c.Expected) << (c.Firm ? "firm" : "program");
  }
}

}  // namespace
