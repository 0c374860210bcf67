#pragma once

class TWPRTFTextInput;

// How the typing attribute follows the text after the cursor moved.
struct TTypingAttrRules {
  // Take the attribute of the character before the cursor even where that is a blank.
  bool PreferPrevious = false;
  // An insertion that keeps the style bits of the typing attribute is running.
  bool KeepStyles = false;
};

// The typing attribute becomes that of the text at the cursor, without the marks that belong to
// the characters they sit on (insert points, fields, object placeholders, hyperlinks that end at
// the cursor, the checker's marks): what is typed next continues in the surrounding style only.
void FollowTextAttr(TWPRTFTextInput& doc, const TTypingAttrRules& rules);
