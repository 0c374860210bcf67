#pragma once

#include <array>
#include <cstddef>

#include "tests/support/win/interface_languages.h"
#include "win/interface_text.h"
#include "win/lang/lang_dispatcher.h"

namespace editortest {

// The number of the main window's dispatcher language for each interface language, in the order of
// wintest::kInterfaceLanguageNames. The editor has no Russian texts of its own: Russian users see
// the English ones, in their code page.
inline constexpr std::array<int, wintest::kInterfaceLanguageCount> kDispatcherLanguage = {1, 1, 5, 2, 3, 4,
                                                                                          6, 7, 8, 9, 10};

// Switches the dialogs bound to the dispatcher, and the code page windows get their texts in, to
// the interface language.
inline void UseInterfaceLanguage(TLangDispatcher& dispatcher, std::size_t language) {
  SetInterfaceCodePage(wintest::InterfaceCodePageOf(language));
  dispatcher.SetActiveLanguage(kDispatcherLanguage[language]);
}

}  // namespace editortest
