#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "richtext/editor/tool_bar_buttons.h"

// How callers address a tool bar's buttons. Index 0 (what every caller passes) addresses by group
// and number; another index addresses the entries with that command index.

// The entry a press or release acts on: the first of the group with that number, or the first of
// the group for number 0. None when this tool bar has no such button (the call goes on along the chain).
std::optional<std::size_t> FindToolButton(std::span<const TToolButtonEntry> entries, int index, int group,
                                          int number);

// The entries enabling acts on: those of the group with that number; every one of the group for
// number 0; every one but the one with number -n for a negative n.
std::vector<std::size_t> ToolButtonsToEnable(std::span<const TToolButtonEntry> entries, int index, int group,
                                             int number);
