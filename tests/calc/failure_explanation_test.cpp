#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calc/calculation_cases.h"

namespace velnor {
namespace {

// A calculation that fails on these texts, and what the report then says, the boxes called by
// their control names.
struct ExplanationCase {
  std::string name;
  void (*calculation)(FormFields&);
  MemoryFormFields typed;
  char decimalMark;
  Reason reason;
  Box box;
  std::string sentence;
};

Explanation ExplainFailure(const ExplanationCase& c) {
  MemoryFormFields fields = c.typed;
  fields.setDecimalMark(c.decimalMark);
  try {
    c.calculation(fields);
  } catch (const CalcError& error) {
    return Explain(error, fields);
  }
  ADD_FAILURE() << c.name << ": the calculation completed";
  return {};
}

TEST(FailureExplanation, NamesTheBoxToChangeAndWhyInWholeSentences) {
  const std::vector<ExplanationCase> cases = {
      {"a comma user's example is written with a comma",
       SolveMine,
       {{Box::R1, "300"}, {Box::R2, "1_000"}, {Box::R3, "300"}, {Box::Z0, "50"}},
       ',',
       Reason::NotAResistance,
       Box::R2,
       "\u201c1_000\u201d in R2 is not a number. Type a resistance such as 300, 4k7 or 2,2 k\u03a9 "
       "in R2."},
      {"a comma user's small input shunt is read with their mark",
       SolveMine,
       {{Box::R1, "0,001"}, {Box::R2, "18"}, {Box::R3, "300"}, {Box::Z0, "50"}},
       ',',
       Reason::InputShuntShortsInput,
       Box::R1,
       "R1 holds \u201c0,001\u201d and shorts the input, so no signal passes and there is no level "
       "ratio. Change R1."},
      {"placeholders in the typed text stay as typed",
       Solve,
       {{Box::dB, "%1 %2 %3"}, {Box::Z0, "50"}},
       '.',
       Reason::NotANumber,
       Box::dB,
       "\u201c%1 %2 %3\u201d in dB is not a number. Type a number alone in dB, such as 3, with no "
       "unit."},
      {"an input shunt that cancels the rest exactly as typed",
       SolveMine,
       {{Box::R1, "-53.761"}, {Box::R2, "9.361"}, {Box::R3, "111"}, {Box::Z0, "74"}},
       '.',
       Reason::InputShuntCancelsRest,
       Box::R1,
       "R1 cancels the rest of the network, exactly or too nearly for the calculator to tell, so "
       "it has no input impedance to show. Change R1."},
      // Shunt and load so small that the output branch underflows: the output shunt is said to
      // hold its number, never to be 0 ohms.
      {"an output shunt too small for any double's product",
       SolveMine,
       {{Box::R1, "300"}, {Box::R2, "0"}, {Box::R3, "1e-200"}, {Box::Z0, "1e-200"}},
       '.',
       Reason::OutputShuntShortAtInput,
       Box::R3,
       "R3 holds \u201c1e-200\u201d and shorts the output, and R2, at 0 \u03a9, carries that short "
       "to the input: no signal passes, so there is no level ratio. Change R3."},
      {"a negative load inverts the output",
       SolveMine,
       {{Box::R1, "300"}, {Box::R2, "100"}, {Box::R3, "30"}, {Box::Z0, "-20"}},
       '.',
       Reason::NegativeValueInvertsOutput,
       Box::Z0,
       "The negative value in Z0 turns the output upside down (a negative voltage ratio), which "
       "has no level in dB. Use a positive value in Z0."},
      {"an attenuation whose power ratio is 0",
       Solve,
       {{Box::dB, "-7000"}, {Box::Z0, "50"}},
       '.',
       Reason::PowerRatioZero,
       Box::dB,
       "\u201c-7000\u201d dB is too far below 0 dB for a pad to be computed. Type an attenuation "
       "such as 3."},
  };
  for (const ExplanationCase& c : cases) {
    const Explanation explanation = ExplainFailure(c);
    EXPECT_EQ(explanation.reason, c.reason) << c.name;
    EXPECT_EQ(explanation.box, c.box) << c.name;
    EXPECT_EQ(Filled(SentenceOf(explanation.reason), BoxName(c.box), explanation.typed,
                     explanation.example),
              c.sentence)
        << c.name;
  }
}

TEST(FailureExplanation, QuotesAtMostThirtyCharacters) {
  const std::string ohms = "\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string(30, 'x'), std::string(30, 'x')},
      {std::string(31, 'x'), std::string(29, 'x') + "\u2026"},
      {ohms + ohms + ohms, ohms + ohms + ohms},
      {ohms + ohms + ohms + "x", ohms + ohms + ohms.substr(0, 18) + "\u2026"},
  };
  for (const auto& [typed, quoted] : cases) {
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(Box::Z0, typed);
    try {
      Solve(fields);
      ADD_FAILURE() << typed << " was read";
    } catch (const CalcError& error) {
      EXPECT_EQ(Explain(error, fields).typed, quoted);
    }
  }
}

TEST(FailureExplanation, AFailureOutsideACalculationNamesNoBox) {
  const Explanation explanation = Explain(CalcError(CalcFailure::Overflow), MemoryFormFields());
  EXPECT_EQ(explanation.box, std::nullopt);
  EXPECT_EQ(explanation.reason, Reason::CannotComplete);
}

// Every sentence fills only the three placeholders, each where it stands.
TEST(FailureExplanation, EverySentenceFillsItsPlaceholders) {
  for (const ReasonSentence& row : kReasonSentences) {
    const std::string filled = Filled(row.sentence, "BOX", "TYPED", "EXAMPLE");
    EXPECT_EQ(filled.find('%'), std::string::npos) << row.sentence;
    EXPECT_TRUE(filled.ends_with('.')) << row.sentence;
  }
}

}  // namespace
}  // namespace velnor
