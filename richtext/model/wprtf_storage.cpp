#include "richtext/model/wprtf_storage.h"

namespace {

constexpr const char* kRtfTextPrefix = "RtfText.";

}  // namespace

TWPRtfStorage::TWPRtfStorage(TComponent* owner)
    : TComponent(owner), RtfText_(std::make_unique<TWPRTFTextIo>()) {}

TWPRtfStorage::~TWPRtfStorage() = default;

void TWPRtfStorage::DefineProperties(TPropertyTable& table) {
  RtfText_->DefineProperties(table, kRtfTextPrefix);
}
