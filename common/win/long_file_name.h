#pragma once

#include <string>

// The path with every component in the long form the file system reports. A component that does
// not exist, or that holds a wildcard, stays as it is; a drive root comes back without its
// backslash ("C:"). Relative paths expand as far as they reach.
std::string ExpandLongFileName(const std::string& path);
