#include "richtext/model/mul_div.h"

int EngineMulDiv(int a, int b, int c) {
  return MulDiv(a, b, c);
}
