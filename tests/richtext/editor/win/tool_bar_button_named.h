#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "richtext/editor/win/wp_tool_bar.h"

// The tool bar's button of a resource name ("WPI_BOLD"); a test that names a button the bar lacks
// fails with the name.
inline TWPSpeedButton& ToolBarButton(TWPToolBar& bar, std::string_view name) {
  for (int i = 0; i < bar.ButtonCount(); ++i)
    if (bar.ButtonEntry(i).Name == name) return *bar.Buttons(i);
  throw std::runtime_error("no button " + std::string(name));
}
