#pragma once

// Lengths in the document are twips: twentieths of a point.
constexpr int kTwipsPerInch = 1440;
