// The design and the analysis on seven arbitrary box texts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/attenuator.h"
#include "tests/support/box_changes.h"
#include "tests/support/exact_decimal.h"

namespace {

using velnor::Box;

// The input is the seven texts in box order, separated by new lines (a box holds one line);
// missing ones are empty. The first byte chooses the calculation and the decimal mark.
velnor::MemoryFormFields FieldsFrom(std::string_view input) {
  velnor::MemoryFormFields fields;
  for (Box box : velnor::kAllBoxes) {
    const std::size_t end = input.find('\n');
    fields.write(box, input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return fields;
}

// Whether the resistor and impedance texts, as exact decimals, leave the input open.
bool InputIsOpen(const velnor::MemoryFormFields& fields) {
  const char mark = fields.decimalMark();
  const std::string r1 = fields.read(Box::R1), r2 = fields.read(Box::R2), r3 = fields.read(Box::R3),
                    z0 = fields.read(Box::Z0);
  return velnor::checks::InputIsOpen(
      {r1, r2, r3, z0}, mark,
      {velnor::LeadingNumber(r1, mark), velnor::LeadingNumber(r2, mark),
       velnor::LeadingNumber(r3, mark), velnor::StrictNumber(z0, mark)});
}

void Check(bool design, velnor::MemoryFormFields fields) {
  const auto before = velnor::checks::Snapshot(fields);
  bool failed = false;
  try {
    (design ? velnor::Solve : velnor::SolveMine)(fields);
  } catch (const velnor::CalcError& error) {
    failed = true;
    // Every failure is explained, and sends the user to a box.
    if (!velnor::Explain(error, fields).box) {
      std::fprintf(stderr, "%s: a failure names no box\n", design ? "Solve" : "SolveMine");
      std::abort();
    }
  }
  if (!design && !failed && InputIsOpen(fields)) {
    std::fprintf(stderr, "SolveMine: shows Zin %s where the typed values leave the input open\n",
                 fields.read(Box::Zin).c_str());
    std::abort();
  }
  if (auto broken = velnor::checks::BrokenRule(design, before, velnor::checks::Snapshot(fields),
                                               failed, fields.decimalMark())) {
    std::fprintf(stderr, "%s: %s\n", design ? "Solve" : "SolveMine", broken->c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  velnor::MemoryFormFields fields =
      FieldsFrom(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  fields.setDecimalMark(data[0] & 2 ? ',' : '.');
  Check(data[0] % 2 == 0, fields);
  // A design followed by the analysis of what it left, as a user clicks.
  velnor::MemoryFormFields designed = fields;
  try {
    velnor::Solve(designed);
  } catch (const velnor::CalcError&) {
  }
  Check(false, designed);
  return 0;
}
