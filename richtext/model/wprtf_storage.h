#pragma once

#include <memory>

#include "base/component.h"
#include "richtext/model/wprtf_text_io.h"

class TPropertyTable;

// A document held by a form or data module, stored in the form file as "RtfText.Data" (RTF and four
// zero bytes); an empty document stores nothing.
class TWPRtfStorage : public TComponent {
 public:
  explicit TWPRtfStorage(TComponent* owner = nullptr);
  ~TWPRtfStorage() override;

  TWPRTFTextIo& GetRtfText() { return *RtfText_; }
  // Copies the document into the one this component holds.
  void SetRtfText(const TWPRTFTextIo& document) { RtfText_->Assign(document); }
  void DefineProperties(TPropertyTable& table);

 private:
  std::unique_ptr<TWPRTFTextIo> RtfText_;
};
