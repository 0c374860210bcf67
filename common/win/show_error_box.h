#pragma once

#include <exception>
#include <string_view>

// The programs' application-level exception handler: brings the program to the front and shows a
// task-modal error box whose text depends on the exception's class.
void ShowErrorBox(const std::exception& error, std::string_view displayName);
