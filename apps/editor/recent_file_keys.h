#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// The access keys of the recent-files entries, the newest entry first: the digits 0 to 9, then the
// letters A to Z, leaving out every key `taken` answers true for (the keys of the other items of the
// entries' menu, asked in capitals), so pressing a key always reaches one item. Entries beyond the
// keys left get none ('\0').
std::vector<char> RecentFileKeys(std::size_t count, const std::function<bool(char key)>& taken);
