#include "richtext/model/document_platform.h"

#include <utility>

namespace {

TDocumentPlatform* overridden = nullptr;

}  // namespace

TDocumentPlatform& TDocumentPlatform::Current() {
  return overridden != nullptr ? *overridden : DefaultDocumentPlatform();
}

TScopedDocumentPlatform::TScopedDocumentPlatform(TDocumentPlatform& platform)
    : Previous_(std::exchange(overridden, &platform)) {}

TScopedDocumentPlatform::~TScopedDocumentPlatform() {
  overridden = Previous_;
}
