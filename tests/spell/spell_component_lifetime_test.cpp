#include <gtest/gtest.h>

#include <utility>

#include "spell/verba_spell3_base.h"
#include "tests/support/spell/fake_spell_platform.h"
#include "tests/support/temp_folder.h"

namespace {

// A program frees the spelling component from a message handler while the component's check waits
// at its form for an answer: the editor closing a document tab whose check dialog is open. Under
// the sanitizers any touch of the freed component fails the test.
TEST(SpellComponentLifetime, FreeingTheComponentWhileItsCheckWaitsEndsTheWait) {
  struct TCase {
    const char* Name;
    std::int32_t Mode;
  };
  for (const TCase& c : {TCase{"WholeText", TVerbaSpell3Base::cmWholeText},
                         TCase{"SelectionThenRest", TVerbaSpell3Base::cmSelectionThenRest}}) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    TFakeSpellPlatform platform;
    TComponent form;
    std::vector<std::string> events;
    auto* spell = new TVerbaSpell3Base;
    spell->Platform = &platform;
    spell->SetConfigStorage(TConfigStorage::csFile);
    spell->SetConfigFilename(folder.File("Spell.cfg"));
    spell->UIType = TSpellUI::suiDialog;
    spell->OnCreateSpellDialog = [&form](TObject*, TComponent*& spellForm, bool create) {
      spellForm = create ? &form : nullptr;
    };
    spell->OnPromptWord = [&](TObject*, const std::string& word, bool) {
      events.push_back("prompt:" + word);
      platform.Queue.push_back([] {});  // a message that is no answer
      platform.Queue.push_back([&spell] { delete std::exchange(spell, nullptr); });
      platform.Queue.push_back([&events] { events.push_back("the wait went on after the free"); });
    };
    spell->OnCompleteCheck = [&events](TObject* Sender) {
      events.push_back(static_cast<TVerbaSpell3Base*>(Sender)->CheckCancelled ? "complete:cancelled"
                                                                              : "complete");
    };

    std::string text = "wrng text";
    auto parser = std::make_unique<TStringParser>();
    parser->AttachTo(&text);
    spell->CheckNewParser(std::move(parser), c.Mode);

    EXPECT_EQ(spell, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"prompt:wrng", "complete:cancelled"}));
    EXPECT_EQ(text, "wrng text");
    EXPECT_EQ(platform.Waits, 2);
    delete spell;
  }
}

}  // namespace
