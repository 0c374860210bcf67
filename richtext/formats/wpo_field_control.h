#pragma once

#include <functional>
#include <memory>

#include "base/component.h"
#include "base/geometry.h"

class TWPOFormField;

// The platform's control shown over a form field while the user edits it (the class library's
// edit, combo box, check box or memo). The field keeps its state; the control shows that state
// while it is up and hands every change the user makes back to the field.
class TWPOFieldControl {
 public:
  virtual ~TWPOFieldControl() = default;
  // The control as a component; its Tag refers back to the field.
  virtual TComponent& Component() = 0;
  // Puts the field's state, font and colour into the control.
  virtual void Load() = 0;
  // Loads the control and shows it over the rectangle of its parent window: `parent`, else the
  // field's owner when that is a window. Nothing shows without either.
  virtual void Show(TComponent* parent, const TRect& rect) = 0;
  virtual void Hide() = 0;
  // Whether the control is up over the rectangle it was last shown over.
  virtual bool ShowsOver(const TRect& rect) const = 0;
  // The control's size in pixels as the platform made it.
  virtual TSize PixelSize() const = 0;
};

// Makes the control of a field; the built-in service makes none, so fields paint themselves.
struct TWPOFieldControlSeam {
  using TValue = std::function<std::unique_ptr<TWPOFieldControl>(TWPOFormField& field)>;
  static TValue BuiltIn();
};
