/*
 * Builds the window title from the version numbers and runs the main window's opening steps.
 */
#include "app/AppLifecycle.h"

#include "model/TextUtil.h"

namespace q7m {

std::string VersionTitle(int majorVersion, int minorVersion) {
  return "Q7M Ladder Logic Editor And Code Generator - Version: " + IntToText(majorVersion) + "." +
         IntToText(minorVersion);
}

void Event_Opening(Document& document) {
  document.InitRung();
  document.Services().ShowPreviewWindow();
}

}  // namespace q7m
