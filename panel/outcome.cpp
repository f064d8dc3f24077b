#include "panel/outcome.h"

#include "calc/calculations.h"
#include "calc/failure_explanation.h"
#include "panel/report_sentences.h"
#include "panel/results_spoken.h"

namespace velnor::panel {
namespace {

std::string Said(const Words& words, std::string_view english) {
  return words ? words(english) : std::string(english);
}

// The sentence with its placeholders filled in one pass, so that a typed "%1" stays as typed: %1
// by what the screen calls the box, %2 by its text, %3 by a value to type instead.
std::string Filled(std::string_view sentence, const Explanation& explanation) {
  const std::string_view box = layout::CalledInReport(explanation.box);
  std::string filled;
  for (std::size_t at = 0; at < sentence.size(); ++at) {
    const char next = at + 1 < sentence.size() ? sentence[at + 1] : '\0';
    if (sentence[at] == '%' && next >= '1' && next <= '3') {
      filled += next == '1'   ? box
                : next == '2' ? std::string_view(explanation.typed)
                              : std::string_view(explanation.example);
      ++at;
    } else {
      filled += sentence[at];
    }
  }
  return filled;
}

Report ReportOf(const Explanation& explanation, const Words& words) {
  Report report{.headline = Said(words, FailureText(explanation.kind)),
                .sentences = {},
                .boxToChange = explanation.box};
  for (const std::string_view sentence :
       {SentenceOf(explanation.finding), SentenceOf(explanation.effect),
        SentenceOf(explanation.remedy)}) {
    if (!sentence.empty()) {
      report.sentences.push_back(Filled(Said(words, sentence), explanation));
    }
  }
  return report;
}

}  // namespace

std::string Report::detail() const {
  std::string paragraph;
  for (const std::string& sentence : sentences) {
    paragraph += paragraph.empty() ? "" : " ";
    paragraph += sentence;
  }
  return paragraph;
}

Outcome Run(layout::Command command, FormFields& fields, const Words& words) {
  try {
    (command == layout::Command::Solve ? Solve : SolveMine)(fields);
  } catch (const CalcError& error) {
    return {.completed = false, .spoken = {}, .report = ReportOf(Explain(error, fields), words)};
  }
  return {.completed = true, .spoken = layout::ResultsSpoken(command, fields), .report = {}};
}

}  // namespace velnor::panel
