#include <iostream>
#include <string>

#include "codegen/c/Q7MCProjectText.h"
#include "codegen/c/RungToQ7MC.h"
#include "model/DecimalReader.h"
#include "model/TextUtil.h"
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

namespace {

// The 1-based rung number of the argument, or 0 when it names no rung of
// the project.
std::size_t RungNumberArgument(const ExportRun& run) {
  if (run.args.size() != 1) return 0;
  const std::string& text = run.args[0];
  if (text.empty() || text.size() > 18) return 0;
  for (const char c : text) {
    if (!IsDigit(c)) return 0;
  }
  const std::int64_t number = ReadDecimalInteger(text);
  if (number < 1 || static_cast<std::uint64_t>(number) > run.document.Rungs.size()) return 0;
  return static_cast<std::size_t>(number);
}

}  // namespace

int ExportRung(ExportRun& run) {
  const std::size_t number = RungNumberArgument(run);
  if (number == 0) {
    std::cerr << "export-project: rung needs one rung number from 1 to "
              << run.document.Rungs.size() << '\n';
    return 2;
  }
  Document& doc = run.document;
  doc.EnsureRungCommentsMatchRungs();
  const std::size_t index = number - 1;
  run.out << RungToQ7MC(doc, doc.Rungs[index], static_cast<std::int64_t>(number),
                        doc.RungComments[index]);
  // Like every caller that translates rungs, put the current rung back.
  if (doc.HasCurrentRung()) doc.LoadRungText(doc.Rungs[static_cast<std::size_t>(doc.CurrentRungIndex)]);
  return 0;
}

int ExportC(ExportRun& run) {
  if (!run.args.empty()) {
    std::cerr << "export-project: c takes no further arguments\n";
    return 2;
  }
  run.out << Q7MCProjectText(run.document);
  return 0;
}

}  // namespace q7m::tools
