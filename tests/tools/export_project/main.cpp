// export-project: loads a project file through the editor's own loader,
// against a fake window, and prints one of the texts the editor would write.
// A test-support program; it is not part of the editor.

#include <array>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/FileIO.h"
#include "model/TextUtil.h"
#include "support/CommandScript.h"
#include "support/FakeServices.h"
#include "tools/export_project/ExportKinds.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using q7m::tools::ExportKind;

// clang-format off
constexpr std::array kKinds = {
  ExportKind{"project", "", &q7m::tools::ExportProject},
  ExportKind{"preview", "", &q7m::tools::ExportPreview},
  ExportKind{"report",  "", &q7m::tools::ExportReport},
  ExportKind{"rung",    "N", &q7m::tools::ExportRung},
  ExportKind{"script",  "SCRIPT", &q7m::tools::ExportScript},
  ExportKind{"c",       "",  &q7m::tools::ExportC},
  ExportKind{"basic",   "",  &q7m::tools::ExportBasic},
  ExportKind{"arduino", "",  &q7m::tools::ExportArduino},
  ExportKind{"arduino-compressed", "", &q7m::tools::ExportArduinoCompressed},
  ExportKind{"c-check", "",  &q7m::tools::ExportCCheck},
  ExportKind{"c-compact", "", &q7m::tools::ExportCCompact},
  ExportKind{"modular", "DIR", &q7m::tools::ExportModular},
};
// clang-format on

int Usage() {
  std::cerr << "usage: export-project FILE KIND [ARGS]\n"
               "FILE is a project file, or - for the default first rung.\n"
               "KIND is one of:\n";
  for (const ExportKind& kind : kKinds) {
    std::cerr << "  " << kind.name;
    if (*kind.arguments) std::cerr << ' ' << kind.arguments;
    std::cerr << '\n';
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The texts already end their lines with CR LF; a text-mode stream would
  // write CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (argc < 3) return Usage();
  const std::string file = argv[1];
  const std::string kindName = argv[2];
  const ExportKind* kind = nullptr;
  for (const ExportKind& k : kKinds) {
    if (kindName == k.name) kind = &k;
  }
  if (kind == nullptr) {
    std::cerr << "export-project: unknown kind \"" << kindName << "\"\n";
    return Usage();
  }
  if (*kind->arguments == '\0' && argc > 3) {
    std::cerr << "export-project: " << kind->name << " takes no further arguments\n";
    return 2;
  }

  q7m::testing::FakeServices window;
  window.onMessage = [](const std::string& text) { std::cerr << q7m::testing::OneLine(text) << '\n'; };
  q7m::Document document(window);
  window.Attach(document);

  // The editor opens with the default first rung; "-" keeps it.
  document.InitRung();
  if (file != "-") {
    std::string text;
    const q7m::FileResult read = q7m::ReadFileBytes(file, text);
    if (!read.ok) {
      std::cerr << "export-project: " << read.error << '\n';
      return 1;
    }
    document.LoadProjectText(text);
  }

  q7m::tools::ExportRun run{document, window, {argv + 3, argv + argc}, std::cout};
  const int code = kind->handler(run);
  std::cout.flush();
  return code;
}
