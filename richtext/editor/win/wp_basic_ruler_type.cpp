#include "richtext/editor/win/wp_basic_ruler_type.h"

void TWPBasicRulerType::AttachEditor(TPersistent*) {}

void TWPBasicRulerType::SetResolution(int) {}

void TWPBasicRulerType::ShowIndents(int, int, int, int) {}

void TWPBasicRulerType::SetXOffset(int) {}

void TWPBasicRulerType::Recalc() {}

void TWPBasicRulerType::SetPageRange(int, int) {}
