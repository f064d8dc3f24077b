#include "panel/outcome.h"

#include <algorithm>

#include "calc/calculations.h"
#include "calc/failure_explanation.h"
#include "panel/report_sentences.h"
#include "panel/results_spoken.h"

namespace velnor::panel {
namespace {

// The sentence with its placeholders filled in one pass, so that a typed "%1" stays as typed: %1
// by what the screen calls the box, %2 by its text, %3 by a value to type instead.
std::string Filled(std::string_view sentence, std::string_view box,
                   const Explanation& explanation) {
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
  Report report{.headline = Said(words, context::kReport, FailureText(explanation.kind)),
                .sentences = {},
                .boxToChange = explanation.box};
  const std::string box = CalledInReport(explanation.box, words);
  for (const std::string_view sentence :
       {SentenceOf(explanation.finding), SentenceOf(explanation.effect),
        SentenceOf(explanation.remedy)}) {
    if (!sentence.empty()) {
      report.sentences.push_back(Filled(Said(words, context::kReport, sentence), box, explanation));
    }
  }
  return report;
}

}  // namespace

std::string Report::detail() const {
  // 。！？ and their full-width kin end a sentence with the room of a space in them.
  constexpr std::string_view kWideStops[] = {"\u3002", "\uff01", "\uff1f", "\uff0e"};
  std::string paragraph;
  for (const std::string& sentence : sentences) {
    const bool wideStop = std::ranges::any_of(
        kWideStops, [&paragraph](std::string_view stop) { return paragraph.ends_with(stop); });
    paragraph += paragraph.empty() || wideStop ? "" : " ";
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
  return {.completed = true, .spoken = ResultsSpoken(command, fields, words), .report = {}};
}

}  // namespace velnor::panel
