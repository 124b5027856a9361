#pragma once
// The dialog control library on the Qt backend: the grey dialog classes
// "bordlg_gray" and "bordlg" (a lighter steel), the sunken group frame
// "BorShade", the text "BorStatic" and the button "BorBtn". Buttons take
// their pictures from the given resources, which must outlive the
// registration. Free of Qt, for whoever switches the library on.

class ResourceFile;

void RegisterDialogLibraryControls(const ResourceFile& resources);
void UnregisterDialogLibraryControls();
