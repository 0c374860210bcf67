#pragma once

#include <string_view>

#include "richtext/editor/set_mode_control.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editor/recording_mode_host.h"

// A formatting dialog's document as its controller sees it: an editing layer with the rich-text
// component's attribute facade over it, whose change protocol is counted.
class DialogTest : public EditingTest {
 protected:
  void Start(std::string_view notation) {
    doc.Clear();
    Format(notation);
    host = TRecordingModeHost{};
    facade.ForceRefresh();
    facade.UpdateParagraphState();
    facade.UpdateCharState();
  }

  TRecordingModeHost host;
  TWPSetModeControl facade{host, doc};
};
