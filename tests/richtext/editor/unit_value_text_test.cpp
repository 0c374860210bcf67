#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "richtext/editor/unit_value_text.h"

namespace {

struct TFormatCase {
  int Twips;
  TWPEditUnit Unit;
  char Separator;
  const char* Shown;
};

TEST(UnitValueTextTest, ShowsTwipsInEachUnitWithTheLocaleSeparator) {
  for (const TFormatCase& c : {
           TFormatCase{1440, euTwips, '.', "1440 tw"},
           TFormatCase{-25, euTwips, '.', "-25 tw"},
           TFormatCase{1440, euInch, '.', "1.00 in"},
           TFormatCase{2160, euInch, ',', "1,50 in"},
           TFormatCase{1440, euCm, '.', "2.54 cm"},
           TFormatCase{1440, euCm, ',', "2,54 cm"},
           TFormatCase{0, euCm, '.', "0.00 cm"},
           TFormatCase{-1, euInch, '.', "0.00 in"},  // no "-0.00"
           TFormatCase{-720, euInch, '.', "-0.50 in"},
           TFormatCase{1440, euPt, '.', "72 pt"},
           TFormatCase{1450, euPt, '.', "72.5 pt"},
           TFormatCase{15, euPt, ',', "0,75 pt"},
           TFormatCase{7, euPt, '.', "0.35 pt"},
           TFormatCase{100, euPercent, '.', "100 %"},
           TFormatCase{240, euMultiple, '.', "1.0"},
           TFormatCase{360, euMultiple, ',', "1,5"},
           TFormatCase{100, euMultiple, '.', "0.4"},
       })
    EXPECT_EQ(FormatUnitValue(c.Twips, c.Unit, c.Separator), c.Shown)
        << c.Twips << " in unit " << int(c.Unit);
}

struct TParseCase {
  const char* Text;
  TWPEditUnit Unit;
  char Separator;
  bool AllowNegative;
  std::optional<int> Twips;
};

TEST(UnitValueTextTest, ReadsTheLeadingNumberOrRefusesText) {
  for (const TParseCase& c : {
           TParseCase{"2.54 cm", euCm, '.', false, 1440},
           TParseCase{"2,54 cm", euCm, ',', false, 1440},
           TParseCase{"1.5 in", euInch, '.', false, 2160},
           TParseCase{"12 pt", euPt, '.', false, 240},
           TParseCase{"0.75 pt", euPt, '.', false, 15},
           TParseCase{"72.5", euPt, '.', false, 1450},
           TParseCase{"1440 tw", euTwips, '.', false, 1440},
           TParseCase{"0.5", euMultiple, '.', false, 120},
           TParseCase{"1,5", euMultiple, ',', false, 360},
           TParseCase{"100 %", euPercent, '.', false, 100},
           TParseCase{".5 in", euInch, '.', false, 720},
           TParseCase{"3.", euTwips, '.', false, 3},
           TParseCase{"0.0125 in", euInch, '.', false, 18},
           TParseCase{"0.00625 in", euInch, '.', false, 9},  // 9.0 exactly
           TParseCase{"2.5 tw", euTwips, '.', false, 2},     // ties to even
           TParseCase{"3.5 tw", euTwips, '.', false, 4},
           TParseCase{"-1.5 in", euInch, '.', true, -2160},
           // Refused: never read as 0.
           TParseCase{"-1.5 in", euInch, '.', false, std::nullopt},
           TParseCase{"1.2.3", euCm, '.', false, std::nullopt},
           TParseCase{"1-2", euCm, '.', true, std::nullopt},
           TParseCase{"--1", euCm, '.', true, std::nullopt},
           TParseCase{"-", euCm, '.', true, std::nullopt},
           TParseCase{".", euCm, '.', false, std::nullopt},
           TParseCase{"cm 2", euCm, '.', false, std::nullopt},
           TParseCase{"", euCm, '.', false, std::nullopt},
           TParseCase{"1,5", euCm, '.', false, 567},  // a foreign separator ends the number
           TParseCase{"99999999999", euInch, '.', false, std::nullopt},
       })
    EXPECT_EQ(ParseUnitValue(c.Text, c.Unit, c.Separator, c.AllowNegative), c.Twips) << '"' << c.Text << '"';
}

TEST(UnitValueTextTest, WhatIsShownReadsBackToTheSameTwipsWhereTheUnitCanHoldThem) {
  for (TWPEditUnit unit : {euTwips, euPt, euPercent})
    for (int twips : {0, 1, 15, 19, 20, 1440, 1450, 31680, -15})
      EXPECT_EQ(ParseUnitValue(FormatUnitValue(twips, unit, ','), unit, ',', true), twips)
          << twips << " in unit " << int(unit);
  // Two decimals of an inch are 14.4 twips: a value in between comes back on that grid.
  EXPECT_EQ(ParseUnitValue(FormatUnitValue(1450, euInch, '.'), euInch, '.', false), 1454);
}

TEST(UnitValueTextTest, StepsAndUnitTexts) {
  struct TCase {
    TWPEditUnit Unit;
    int Step;
    const char* Text;
  };
  for (const TCase& c : {TCase{euTwips, 1, "tw"}, TCase{euInch, 144, "in"}, TCase{euCm, 56, "cm"},
                         TCase{euPt, 20, "pt"}, TCase{euPercent, 1, "%"}, TCase{euMultiple, 120, ""}}) {
    EXPECT_EQ(EditUnitStep(c.Unit), c.Step);
    EXPECT_EQ(EditUnitText(c.Unit), c.Text);
  }
}

}  // namespace
