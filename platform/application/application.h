#pragma once
// The application object: the program's module (whose resources its windows
// load), its main window and its message loop. The start-up code stores how
// the program was started (SetStartupInfo) before the program constructs
// its application object.

#include <cstdint>
#include <span>
#include <string>

#include "platform/module.h"
#include "platform/resources/resource_file.h"
#include "platform/response_table.h"
#include "platform/win_types.h"

class TFrameWindow;

struct TStartupInfo {
  int CmdShow = SW_SHOWNORMAL;
  // The program's compiled resources; they must outlive every application object.
  std::span<const uint8_t> Resources;
};

void SetStartupInfo(const TStartupInfo& info);

class TApplication : public TModule, public TEventHandler {
 public:
  // The resources and the show state come from the start-up information.
  explicit TApplication(const char* name = nullptr);
  // The same with other resources, which must outlive the application.
  TApplication(const char* name, std::span<const uint8_t> resources);
  // Deletes the main window (and its window with it) and shuts the dialog
  // control library down.
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const char* GetName() const { return Name.c_str(); }
  const ResourceFile& Resources() const { return ResourceData; }

  // InitInstance, then the message loop until the main window is gone;
  // returns the loop's exit code. Any error on the way is reported here, on
  // stderr and in a message box, and gives RunFailed.
  virtual int Run();
  // Makes the main window: the program's part. The default is a plain frame
  // captioned with the application's name.
  virtual void InitMainWindow();
  // InitMainWindow, then creates the main window and shows it with nCmdShow.
  virtual void InitInstance();
  virtual int MessageLoop();
  // Offers a key message, before it is dispatched, to the frame window that
  // holds the window it is for; true when the frame took it.
  virtual bool ProcessAppMsg(const MSG& msg);

  // The dialog control library: registers its window classes ("bordlg",
  // "bordlg_gray", "BorShade", "BorStatic", "BorBtn") with the window system
  // for the program's dialogs, drawn with the application's resources
  // (language is the library's language, 0 for the default).
  void EnableBWCC(bool enable = true, UINT language = 0);
  // The 3-D control library does not exist on this platform: the program
  // runs without it, as it would where the library is missing.
  void EnableCtl3d(bool enable = true);
  void EnableCtl3dAutosubclass(bool enable);

  bool Find(TEventInfo& info) override;
  static const TResponseTable& ResponseTable();

  static constexpr int RunFailed = 1;

  int nCmdShow;
  TFrameWindow* MainWindow = nullptr;  // written once, by InitMainWindow; owned

 private:
  void Report(const std::string& error) const;

  std::string Name;
  std::span<const uint8_t> ResourceBytes;
  ResourceFile ResourceData;
  bool DialogLibraryEnabled = false;
};

// The program's application object, or null while there is none.
TApplication* GetApplicationObject();
// Where the windows of a module find their resources. The application is the
// program's only module, so a null module, or any other, stands for it;
// without an application there are no resources.
const ResourceFile& ResourcesOf(const TModule* module);
