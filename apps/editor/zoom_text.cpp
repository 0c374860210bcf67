#include "apps/editor/zoom_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ZoomText {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// -1 for a text that is not a whole number; a number too large to read is as large as can be.
int NumberOf(std::string_view text) {
  text = Trimmed(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size()) return -1;
  if (error == std::errc::result_out_of_range) return text.front() == '-' ? -1 : MaxZoom;
  return value;
}

}  // namespace

std::optional<int> Requested(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::size_t percent = text.find('%');
  return NumberOf(percent == std::string_view::npos ? text : text.substr(0, percent));
}

int Clamped(int zoom) {
  return std::clamp(zoom, MinZoom, MaxZoom);
}

std::string Of(int zoom) {
  return std::to_string(zoom) + "%";
}

}  // namespace ZoomText

int TZoomSteps::At(int steps) const {
  constexpr double StepFactor = 1.1;
  return ZoomText::Clamped(static_cast<int>(std::lround(Start_ * std::pow(StepFactor, steps))));
}

int TZoomSteps::Step(int current, bool in) {
  if (current != At(Steps_)) {
    Start_ = ZoomText::Clamped(current);
    Steps_ = 0;
  }
  Steps_ += in ? 1 : -1;
  const int zoom = At(Steps_);
  // At a limit the steps start from it, so the first step back leaves it.
  if (zoom == ZoomText::MinZoom || zoom == ZoomText::MaxZoom) {
    Start_ = zoom;
    Steps_ = 0;
  }
  return zoom;
}
