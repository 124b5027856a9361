#pragma once
// The window classes of the dialog control library.

class ResourceFile;

class DialogLibraryClasses {
 public:
  virtual ~DialogLibraryClasses() = default;

  // Registers the library's classes for the dialogs made from then on; its
  // buttons take their pictures from the resources, which must stay until
  // the library is unregistered. A backend without the library's looks
  // registers nothing, and its dialogs put placeholders where the library's
  // controls would be.
  virtual void RegisterDialogLibrary(const ResourceFile& resources) = 0;
  virtual void UnregisterDialogLibrary() = 0;
};
