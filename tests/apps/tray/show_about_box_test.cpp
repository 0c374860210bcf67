#include "apps/tray/show_about_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/tray/frm_about.h"
#include "base/geometry.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/lang/lang_dispatcher.h"

namespace {

// Every control that shows lies inside the client area and clear of every other one that shows.
void ExpectTidyLayout(TfrmAbout& form, const std::string& layout) {
  const TRect client = form.ClientRect();
  std::vector<TControl*> shown;
  for (int i = 0; i < form.ControlCount(); ++i) {
    if (form.Controls(i)->Visible()) shown.push_back(form.Controls(i));
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const TRect r = shown[i]->BoundsRect();
    EXPECT_TRUE(r.Left >= client.Left && r.Top >= client.Top && r.Right <= client.Right &&
                r.Bottom <= client.Bottom)
        << layout << ": " << shown[i]->Name() << " leaves the client area";
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(Intersects(r, shown[j]->BoundsRect())) << layout << ": overlap " << i << " and " << j;
    }
  }
}

TEST(AboutBox, BothLayoutsShowTheirPartsAndAPicture) {
  struct TCase {
    bool Firm;
    const char* Shot;
    int TitleLeft;
  };
  for (const TCase& c : {TCase{false, "about_program", 145}, TCase{true, "about_firm", 116}}) {
    wintest::TWatchdog watchdog;
    bool seen = false;
    wintest::WhenIdle([&] {
      TfrmAbout* form = wintest::FindForm<TfrmAbout>();
      ASSERT_NE(form, nullptr);
      seen = true;
      EXPECT_EQ(form->Caption(), "About");
      EXPECT_EQ(form->ClientWidth(), 442);
      EXPECT_EQ(form->ClientHeight(), 223);
      EXPECT_EQ(form->HelpContext, 3000);
      EXPECT_EQ(form->lblAppTitle->Caption(), "Kestoria v4.0");
      EXPECT_EQ(form->lblAppTitle->Left(), c.TitleLeft);
      EXPECT_EQ(form->lblCopyright->Caption(), "Copyright (c) Quillmere");
      EXPECT_EQ(form->lblCompany->Visible(), c.Firm);
      EXPECT_EQ(form->imgBraskGlyph->Visible(), c.Firm);
      EXPECT_EQ(form->imgAppGlyph->Visible(), !c.Firm);
      EXPECT_FALSE(form->imgAppGlyph->Picture().Empty());
      if (c.Firm) {
        EXPECT_EQ(form->cxBvLabel1->Left(), 115);
        EXPECT_EQ(form->cxBvLabel1->Width(), 310);
      }
      EXPECT_EQ(form->ulbWebsite->Caption(), "Web site: https://quillmere.example");
      EXPECT_EQ(form->ulbWebsite->URL, "https://quillmere.example");
      // The link stands centred under the texts.
      EXPECT_EQ(form->ulbWebsite->Alignment(), taCenter);
      EXPECT_EQ(form->ulbWebsite->Left() + form->ulbWebsite->Width() / 2, form->ClientWidth() / 2);
      EXPECT_EQ(GetForegroundWindow(), form->Handle());
      ExpectTidyLayout(*form, c.Shot);
      EXPECT_FALSE(SaveWindowShot(form->Handle(), c.Shot).empty());
      wintest::ClickAt(form->btnOK->Handle(), 10, 10);
    });
    ShowAboutBox("Kestoria", "4.0", "Copyright (c) Quillmere", LoadIconA(nullptr, IDI_APPLICATION), c.Firm,
                 "https://quillmere.example");
    EXPECT_TRUE(seen);
    wintest::Pump();
    EXPECT_EQ(wintest::FindForm<TfrmAbout>(), nullptr) << "the dialog is freed when it closes";
  }
}

TEST(AboutBox, TheCaptionFollowsEveryLanguageOfTheSuite) {
  const std::vector<std::string> captions = {"About",           "Om",    "Info",      "A propos de", "Info",
                                             "Informazioni su", "Sobre", "Acerca do", "Acerca de",   "Om"};
  wintest::TWatchdog watchdog;
  TLangDispatcher languages(nullptr);
  wintest::WhenIdle([&] {
    TfrmAbout* form = wintest::FindForm<TfrmAbout>();
    ASSERT_NE(form, nullptr);
    for (int language = 1; language <= languages.NumOfLanguages(); ++language) {
      languages.SetActiveLanguage(language);
      EXPECT_EQ(form->Caption(), captions[static_cast<std::size_t>(language - 1)]) << language;
      ExpectTidyLayout(*form, captions[static_cast<std::size_t>(language - 1)]);
    }
    form->Close();
  });
  ShowAboutBox("Kestoria", "4.0", "Copyright (c) Quillmere", nullptr, false, "https://quillmere.example",
               &languages);
  wintest::Pump();
}

}  // namespace
