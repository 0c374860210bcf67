#pragma once

#include <functional>
#include <string>

class TMenuItem;

// A new item at the end of `parent`'s items, owned by it: a command with its action, or a
// separator for the caption "-".
TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, std::function<void()> action = {});
// The same, placed at `index` among `parent`'s items.
TMenuItem* InsertItem(TMenuItem* parent, int index, const std::string& caption,
                      std::function<void()> action = {});
