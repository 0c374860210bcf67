#pragma once

#include <string>
#include <utility>

#include "richtext/editor/set_mode_control.h"

namespace editortest {

// The facade's attributes at the caret, read afresh, in a line a reader checks by eye: the style
// bits of the Format commands (B, I, U, sup, sub, S; "-" for none), the size, the alignment, the
// first, left and right indents and the numbering style.
inline std::string CaretAttributes(TWPSetModeControl& facade) {
  facade.ForceRefresh();
  facade.UpdateParagraphState();
  facade.UpdateCharState();
  std::string styles;
  for (const auto& [bit, name] :
       {std::pair{afsBold, "B"}, std::pair{afsItalic, "I"}, std::pair{afsUnderline, "U"},
        std::pair{afsSuper, "sup"}, std::pair{afsSub, "sub"}, std::pair{afsStrikeOut, "S"}})
    if ((facade.Style() & bit) != 0) styles += std::string(styles.empty() ? "" : "+") + name;
  return (styles.empty() ? "-" : styles) + " size " + std::to_string(facade.Size()) + " align " +
         std::to_string(facade.Alignment()) + " indents " + std::to_string(facade.IndentFirst()) + "/" +
         std::to_string(facade.IndentLeft()) + "/" + std::to_string(facade.IndentRight()) + " outline " +
         std::to_string(facade.OutlineStyle());
}

}  // namespace editortest
