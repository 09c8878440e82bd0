#include "codegen/c/ModularExport.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "codegen/EditorRestore.h"
#include "codegen/c/ExportSelfCheck.h"
#include "codegen/c/GeneratorText.h"
#include "codegen/c/LegacyExports.h"
#include "codegen/c/Q7MCProjectText.h"
#include "codegen/c/RungToQ7MC.h"
#include "model/Document.h"
#include "model/LineEnding.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

constexpr std::string_view kMainLogic = "MainLogic";
constexpr std::string_view kMainFile = "main.c";
constexpr std::string_view kReturnLine = "return;";
// Room a function file must keep beyond a rung's code before the rung is
// placed in it.
constexpr std::int64_t kPlacementHeadroom = 20;
constexpr auto kLimit = static_cast<std::int64_t>(kModularFileLimit);

constexpr std::string_view kGroupPrefixes[] = {"FUNC:", "GROUP:", "FILE:"};

std::int64_t Chars(std::string_view text) { return static_cast<std::int64_t>(CharCount(text)); }

std::string LimitText() { return IntToText(kLimit); }

struct FunctionFile {
  std::string name;  // without ".c"
  std::string body;
  std::int64_t chars = 0;
};

// Puts every rung into the first file of its group, in suffix order, that
// still has room for it, making the next file of the group when none has.
// File names are compared without regard to letter case, so two groups
// that differ only in case share their files instead of overwriting them.
class FunctionFilePacker {
 public:
  void Place(const std::string& group, std::string_view code) {
    const std::int64_t need = Chars(code) + kPlacementHeadroom;
    // The files of the group in suffix order: its own, and any of another
    // group that bears one of its names (the file of a group "pump_2" for
    // the group "pump"). A project has a few hundred files at most, so the
    // first with room is found by a walk over them.
    std::vector<std::size_t>& chain = chains_[ToLowerAscii(group)];
    const auto withRoom =
        std::find_if(chain.begin(), chain.end(), [&](std::size_t file) { return Room(file) >= need; });
    std::size_t file = 0;
    if (withRoom != chain.end()) {
      file = *withRoom;
    } else {
      // Every file the chain knows is too full: go on along the names
      // group, group_2, group_3, ... to a file with room or a new one.
      while (true) {
        const std::size_t n = chain.size() + 1;
        const std::string candidate = n == 1 ? group : group + "_" + IntToText(static_cast<std::int64_t>(n));
        const auto found = fileByName_.find(ToLowerAscii(candidate));
        if (found == fileByName_.end()) {
          file = NewFile(candidate);
          chain.push_back(file);
          break;
        }
        chain.push_back(found->second);
        if (Room(found->second) >= need) {
          file = found->second;
          break;
        }
      }
    }
    Append(file, code);
    Append(file, kLineEnding);
  }

  std::vector<FunctionFile>& Files() { return files_; }

 private:
  std::int64_t Room(std::size_t file) const { return kLimit - files_[file].chars; }

  std::size_t NewFile(const std::string& name) {
    const std::size_t file = files_.size();
    files_.push_back({name, {}, 0});
    fileByName_.emplace(ToLowerAscii(name), file);
    Append(file, "// Function file: ");
    Append(file, name);
    Append(file, kLineEnding);
    return file;
  }

  void Append(std::size_t file, std::string_view text) {
    FunctionFile& f = files_[file];
    f.body += text;
    f.chars += Chars(text);
  }

  std::vector<FunctionFile> files_;
  std::unordered_map<std::string, std::size_t> fileByName_;           // lower-case name
  std::unordered_map<std::string, std::vector<std::size_t>> chains_;  // lower-case group
};

// The checks before anything is written; the refusal, or nothing.
std::optional<std::string> RefuseFunctionFiles(std::vector<FunctionFile>& files) {
  for (const FunctionFile& f : files) {
    if (EqualsIgnoreCase(f.name + ".c", kMainFile)) {
      return "Function file " + f.name + ".c would replace main.c. Give that rung group another FUNC: name.";
    }
  }
  const std::string returnLine = std::string(kReturnLine) + std::string(kLineEnding);
  for (FunctionFile& f : files) {
    if (f.chars + Chars(returnLine) > kLimit) {
      return "Function file " + f.name + ".c is still larger than " + LimitText() +
             " bytes. Split that rung group into smaller FUNC: groups.";
    }
    f.body += returnLine;
    f.chars += Chars(returnLine);
  }
  return std::nullopt;
}

std::string ModularSuccessMessage(std::size_t filesWritten) {
  std::string message = "Legacy modular export complete.";
  message += kLineEnding;
  message += "Files written: " + IntToText(static_cast<std::int64_t>(filesWritten));
  message += kLineEnding;
  message += "Limit checked: " + LimitText() + " bytes per file.";
  return message;
}

std::string ModularFailureMessage(const ModularWriteResult& written, std::size_t total) {
  std::string message = "Legacy modular export did not complete. Files written before the failure: " +
                        IntToText(static_cast<std::int64_t>(written.written)) + " of " +
                        IntToText(static_cast<std::int64_t>(total)) + ".";
  message += kLineEnding;
  message += kLineEnding;
  message += written.result.error;
  return message;
}

// Whether Windows takes the name for a device rather than a file: CON, PRN,
// AUX, NUL, COM1-COM9 or LPT1-LPT9 in any letter case, alone or before a dot.
bool IsDeviceName(std::string_view name) {
  const std::string_view stem = name.substr(0, name.find('.'));
  for (const std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (EqualsIgnoreCase(stem, device)) return true;
  }
  const bool numbered = stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9';
  return numbered && (StartsWithIgnoreCase(stem, "COM") || StartsWithIgnoreCase(stem, "LPT"));
}

}  // namespace

std::string Q7MFileSafeName(std::string_view text) {
  std::string name;
  for (const char c : CleanName(text)) {
    if (c == '$') continue;
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    const bool unsafe = control || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    name += unsafe ? '_' : c;
  }
  if (Trim(name).empty()) return std::string(kMainLogic);
  // Put in as one character: GCC 12 warns wrongly (-Wrestrict) about a one-letter text put in front.
  if (IsDeviceName(name)) name.insert(name.begin(), '_');
  return name;
}

std::string ModularFunctionGroup(const Document& doc, std::int64_t rungIndex) {
  const bool hasComment = rungIndex >= 0 && static_cast<std::uint64_t>(rungIndex) < doc.RungComments.size();
  const std::string_view comment =
      hasComment ? Trim(doc.RungComments[static_cast<std::size_t>(rungIndex)]) : std::string_view();
  for (const std::string_view prefix : kGroupPrefixes) {
    // The prefixes are ASCII, so the name starts right after their bytes.
    if (StartsWithIgnoreCase(comment, prefix)) return Q7MFileSafeName(Trim(comment.substr(prefix.size())));
  }
  return std::string(kMainLogic);
}

std::string ModularMainFromCalls(std::string_view programText, const std::vector<std::string>& names) {
  const std::string executeMarker = Indent(1) + "// Execute Ladder Rungs";
  const std::string outputsMarker = Indent(1) + "// Update Outputs";
  const std::size_t execute = FindIgnoreCase(programText, executeMarker);
  const std::size_t outputs = FindIgnoreCase(programText, outputsMarker);
  if (execute == std::string_view::npos || outputs == std::string_view::npos ||
      outputs < execute + executeMarker.size()) {
    return std::string(programText);
  }
  std::string main(programText.substr(0, execute + executeMarker.size()));
  main += kLineEnding;
  for (const std::string& name : names) AppendLine(main, 1, {"call function(\"", name, "\");"});
  AppendEmptyLine(main);
  main += programText.substr(outputs);
  return main;
}

ModularFiles BuildModularFiles(Document& doc, std::string_view programText) {
  FunctionFilePacker packer;
  for (std::size_t j = 0; j < doc.Rungs.size(); ++j) {
    const auto index = static_cast<std::int64_t>(j);
    const std::string group = ModularFunctionGroup(doc, index);
    const std::string_view comment = j < doc.RungComments.size() ? std::string_view(doc.RungComments[j]) : "";
    packer.Place(group, RungToQ7MC(doc, doc.Rungs[j], index + 1, comment));
  }
  // No translated rung may stay behind in Elements, whatever follows.
  LoadCurrentRungAgain(doc, WithoutCurrentRung::LoadNothing);

  ModularFiles result;
  std::vector<FunctionFile>& files = packer.Files();
  if (std::optional<std::string> refusal = RefuseFunctionFiles(files)) {
    result.refusal = std::move(*refusal);
    return result;
  }
  std::vector<std::string> names;
  names.reserve(files.size());
  for (const FunctionFile& f : files) names.push_back(f.name);
  std::string main = ModularMainFromCalls(programText, names);
  if (Chars(main) > kLimit) {
    result.refusal = "main.c is larger than " + LimitText() +
                     " bytes after modular export. Reduce global declarations, shorten tag names, or split "
                     "more logic into smaller projects.";
    return result;
  }
  result.files.reserve(files.size() + 1);
  result.files.push_back({std::string(kMainFile), std::move(main)});
  for (FunctionFile& f : files) result.files.push_back({f.name + ".c", std::move(f.body)});
  return result;
}

ModularWriteResult WriteModularFiles(const std::string& folder, const std::vector<ModularFile>& files) {
  ModularWriteResult written;
  // Every file is on the disk before the first one replaces its old file;
  // the temporary files of a failed set go away with the staged files.
  std::vector<StagedFile> staged(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    written.result = staged[i].Stage(PathInFolder(folder, files[i].name), files[i].text);
    if (!written.result.ok) return written;
  }
  for (StagedFile& file : staged) {
    written.result = file.Commit();
    if (!written.result.ok) break;
    ++written.written;
  }
  return written;
}

void ExportModularQ7MCButton_Pressed(Document& doc) {
  WindowServices& window = doc.Services();
  doc.SaveCurrentRung();
  const std::string program = Q7MCProjectText(doc);
  const std::string findings = ValidateQ7MCExport(program);
  if (!findings.empty()) {
    window.ShowMessage(SelfCheckRefusal("Export self-check failed. Modular files were not saved.", findings));
    return;
  }
  const std::optional<std::string> folder = window.AskFolder();
  if (!folder) return;

  const ModularFiles built = BuildModularFiles(doc, program);
  if (!built.refusal.empty()) {
    window.ShowMessage(built.refusal);
    return;
  }
  const ModularWriteResult written = WriteModularFiles(*folder, built.files);
  if (!written.result.ok) {
    window.ShowMessage(ModularFailureMessage(written, built.files.size()));
    return;
  }
  window.ShowMessage(ModularSuccessMessage(built.files.size()));
}

}  // namespace q7m
