// A paragraph's texts as users and anchored objects name it.
#include <string>

#include "richtext/layout/wprtf_text_paint.h"

std::string TWPRTFTextPaint::GetParText(TParagraph* par) {
  if (par == nullptr) return {};
  std::string text;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
    if (line->Text) text.append(line->Text.get(), line->Length);
  if (text.empty()) return {};
  if (par->NumberStyle == 0 && par->NumberLevel == 0) return text;
  return GetNumberText(par) + ' ' + text;
}

std::string TWPRTFTextPaint::GetParIdText(TParagraph* par) {
  return par != nullptr ? std::to_string(ParagraphNumber(par)) : std::string();
}
