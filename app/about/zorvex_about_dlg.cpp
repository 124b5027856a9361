#include "app/about/zorvex_about_dlg.h"

#include <cstdio>
#include <utility>

#include "app/version/project_rc_version.h"
#include "platform/dialogs/static_text.h"
#include "resources/resource_ids.h"

namespace {

constexpr int TextLimit = 255;
// The template's word between name and version: at most 127 characters.
constexpr int LabelBufferBytes = 128;
// Name, label, version, two blanks and the zero; what does not fit is cut.
constexpr int VersionLineBytes = 256;

}  // namespace

zorvexAboutDlg::zorvexAboutDlg(TWindow* parent, ResourceId resource, TModule* module,
                               VersionOperations& operations)
    : TDialog(parent, std::move(resource), module), Operations(operations) {}

zorvexAboutDlg::~zorvexAboutDlg() {
  if (HWindow) Destroy(IDCANCEL);
}

void zorvexAboutDlg::SetupWindow() {
  // Made before the base runs, which binds them to the template's controls.
  // The dialog owns them.
  auto* versionText = new TStatic(this, IDC_ABOUT_VERSION, TextLimit);
  auto* copyrightText = new TStatic(this, IDC_ABOUT_COPYRIGHT, TextLimit);
  auto* specialBuildText = new TStatic(this, IDC_ABOUT_SPECIAL_BUILD, TextLimit);
  TDialog::SetupWindow();

  // The texts point into the reader, which goes when this function returns;
  // by then each control holds its own copy.
  const ProjectRCVersion version(Module, Operations);
  const char* productName = nullptr;
  const char* productVersion = nullptr;
  const char* copyright = nullptr;
  const bool hasName = version.GetProductName(productName);
  const bool hasVersion = version.GetProductVersion(productVersion);
  const bool hasCopyright = version.GetLegalCopyright(copyright);

  char label[LabelBufferBytes] = {};
  versionText->GetText(label, LabelBufferBytes);
  if (hasName && hasVersion) {
    char line[VersionLineBytes];
    std::snprintf(line, sizeof line, "%s %s %s", productName, label, productVersion);
    versionText->SetText(line);
  }
  if (hasCopyright) copyrightText->SetText(copyright);
  const char* specialBuild = nullptr;
  if (version.GetSpecialBuild(specialBuild)) specialBuildText->SetText(specialBuild);
}
