#pragma once

#include <cstdint>

#include "win/control.h"

class TWPRuler;

// The small button at a horizontal ruler's left end that chooses the kind of tab stop the next click
// on the ruler adds: each click moves on from left to right, centred and decimal, and back to left.
class TNewTabkind : public TGraphicControl {
 public:
  static constexpr int kSide = 17;
  static constexpr std::uint8_t kKinds = 4;

  explicit TNewTabkind(TWPRuler& ruler);

  void Click() override;

 protected:
  void Paint(TCustomCanvas& canvas) override;

 private:
  TWPRuler& Ruler_;
};
