#include "preview/AllRungsPreview.h"

namespace q7m {

std::string AllRungsPreviewText(const Document& /*document*/) { return std::string(); }

void UpdateAllRungsPreview(const Document& document) {
  document.Services().SetPreviewText(AllRungsPreviewText(document));
}

}  // namespace q7m
