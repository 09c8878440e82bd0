/*
 * Handles the C-family export kinds: a single rung, the whole program, its self-check findings, a
 * compact single-line form, and modular files written to a folder. Every kind except rung starts
 * from the full program text of the document. modular runs the self-check and the modular build
 * before writing anything, and stops at the first refusal. Errors go to standard error, with exit
 * code 2 for bad arguments and 1 for a failed check or write.
 */
#include <iostream>
#include <string>

#include "codegen/c/CompactedC.h"
#include "codegen/c/ExportSelfCheck.h"
#include "codegen/c/ModularExport.h"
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
  // Exactly one argument must be given.
  if (run.args.size() != 1) return 0;
  const std::string& text = run.args[0];
  // At most 18 digits always fits a signed 64-bit integer, so reading cannot overflow; an empty
  // argument, or one of 20 digits, is refused here.
  if (text.empty() || text.size() > 18) return 0;
  for (const char c : text) {
    // Only digits are allowed, so "+1", "-1", " 1" and "1.5" are all refused.
    if (!IsDigit(c)) return 0;
  }
  const std::int64_t number = ReadDecimalInteger(text);
  // With five rungs, "6" gives 0 here, just as "0" does.
  if (number < 1 || static_cast<std::uint64_t>(number) > run.document.Rungs.size()) return 0;
  return static_cast<std::size_t>(number);
}

}  // namespace

int ExportRung(ExportRun& run) {
  const std::size_t number = RungNumberArgument(run);
  if (number == 0) {
    std::cerr << "export-project: rung needs one rung number from 1 to " << run.document.Rungs.size() << '\n';
    return 2;
  }
  Document& doc = run.document;
  // Makes sure RungComments has an entry for the chosen index before it is read.
  doc.EnsureRungCommentsMatchRungs();
  const std::size_t index = number - 1;
  run.out << RungToQ7MC(doc, doc.Rungs[index], static_cast<std::int64_t>(number), doc.RungComments[index]);
  // Like every caller that translates rungs, put the current rung back.
  if (doc.HasCurrentRung()) doc.LoadRungText(doc.Rungs[static_cast<std::size_t>(doc.CurrentRungIndex)]);
  return 0;
}

namespace {

// A kind that prints one text made from the program text.
int PrintFromProgram(ExportRun& run, std::string (*text)(std::string_view program)) {
  run.out << text(Q7MCProjectText(run.document));
  return 0;
}

std::string Unchanged(std::string_view program) { return std::string(program); }

}  // namespace

int ExportC(ExportRun& run) { return PrintFromProgram(run, &Unchanged); }

// Prints the self-check findings, which are empty when the program passes.
int ExportCCheck(ExportRun& run) { return PrintFromProgram(run, &ValidateQ7MCExport); }

int ExportCCompact(ExportRun& run) { return PrintFromProgram(run, &ObfuscateQ7MC); }

int ExportModular(ExportRun& run) {
  // The one argument is the target folder; a missing or empty one is a usage error.
  if (run.args.size() != 1 || run.args[0].empty()) {
    std::cerr << "export-project: modular needs the folder to write into\n";
    return 2;
  }
  Document& doc = run.document;
  const std::string program = Q7MCProjectText(doc);
  const std::string findings = ValidateQ7MCExport(program);
  // Any finding stops the export before anything is built or written.
  if (!findings.empty()) {
    std::cerr << "export-project: the self-check failed:\n" << findings;
    return 1;
  }
  const ModularFiles built = BuildModularFiles(doc, program);
  if (!built.refusal.empty()) {
    std::cerr << "export-project: " << built.refusal << '\n';
    return 1;
  }
  const ModularWriteResult written = WriteModularFiles(run.args[0], built.files);
  // Lists only the files actually written: if writing stops after two of four files, two lines are
  // printed before the error.
  for (std::size_t i = 0; i < written.written; ++i) {
    run.out << built.files[i].name << ' ' << CharCount(built.files[i].text) << '\n';
  }
  if (!written.result.ok) {
    std::cerr << "export-project: " << written.result.error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace q7m::tools
