#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/Document.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace q7m::testing {

// A document on the recording fake window, with a temporary folder for the
// files a test reads or writes.
class ProjectTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    window.Attach(doc);
  }

  // Makes the rungs the project, the first one current and loaded, as the
  // editor has them after loading a file.
  void Project(std::vector<std::string> rungs, std::vector<std::string> comments = {}) {
    doc.Rungs = std::move(rungs);
    doc.RungComments = std::move(comments);
    doc.EnsureRungCommentsMatchRungs();
    doc.CurrentRungIndex = 0;
    doc.LoadRungText(doc.Rungs[0]);
  }

  FakeServices window;
  Document doc{window};
};

}  // namespace q7m::testing
