#pragma once

#include <optional>
#include <string>
#include <string_view>

// The zoom list's texts: "150%" and the like, or a plain number typed by the user.
namespace ZoomText {

inline constexpr int MinZoom = 10;
inline constexpr int MaxZoom = 500;
// The list's items; the last two fit the page to the window.
inline constexpr const char* Items[] = {"500%", "200%", "150%", "125%",       "100%",     "75%",
                                        "50%",  "25%",  "10%",  "Page Width", "Full Page"};
inline constexpr int PageWidthItem = 9;
inline constexpr int FullPageItem = 10;

// The zoom a text asks for, before it is kept within 10 to 500: the number before "%", or the
// number the text is; -1 when there is none. An empty text asks for nothing.
std::optional<int> Requested(std::string_view text);
int Clamped(int zoom);
// The text the list shows for a zoom.
std::string Of(int zoom);
}  // namespace ZoomText

// Zoom In and Zoom Out: each step multiplies or divides by 1.1 the zoom the steps started from,
// rounded to a whole per cent, so steps back come back to it (100, 91, 83, 91, 100) where steps from
// each rounded zoom would drift. A zoom the steps did not give (chosen from the list, typed, another
// page's) starts them anew, and so does reaching 10 or 500 %.
class TZoomSteps {
 public:
  // The zoom one step in or out from `current`.
  int Step(int current, bool in);

 private:
  int At(int steps) const;

  int Start_ = 100;
  int Steps_ = 0;
};
