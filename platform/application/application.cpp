/*
 * Ties a program's start, run and end to one application object. The start-up information must be
 * stored first, because the constructor reads its show state and, by default, its resources from
 * it; the constructor then makes the object current and installs the key message filter. Run makes
 * and shows the main window and enters the loop. The destructor takes these steps back, the window
 * going first while the application is still current.
 */
#include "platform/application/application.h"

#include <optional>

#include <iostream>
#include <stdexcept>
#include <utility>

#include "platform/application/frame_window.h"
#include "platform/window_system.h"

namespace {

TStartupInfo Startup;
// The start-up resources as a file, for windows made while no application
// object exists.
std::optional<ResourceFile> StartupResources;
TApplication* Current = nullptr;

}  // namespace

void SetStartupInfo(const TStartupInfo& info) {
  Startup = info;
  StartupResources.emplace(info.Resources);
}

TApplication::TApplication(const char* name) : TApplication(name, Startup.Resources) {}

TApplication::TApplication(const char* name, std::span<const uint8_t> resources)
    : nCmdShow(Startup.CmdShow),
      Name(name ? name : ""),
      ResourceBytes(resources),
      ResourceData(resources) {
  Current = this;
  TheWindowSystem().SetMessageFilter([this](const MSG& msg) { return ProcessAppMsg(msg); });
}

// The main window goes without telling the loop to end: it has ended.
TApplication::~TApplication() {
  // The member is already null when the delete runs, so the frame's EvDestroy does not recognise
  // itself as the main window and posts no quit message.
  delete std::exchange(MainWindow, nullptr);
  if (DialogLibraryEnabled) EnableBWCC(false);
  TheWindowSystem().SetMessageFilter(nullptr);
  // An application object constructed later may have become the current one, and its pointer must
  // stay.
  if (Current == this) Current = nullptr;
}

int TApplication::Run() {
  try {
    InitInstance();
    return MessageLoop();
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report("an unknown error");
  }
  return RunFailed;
}

void TApplication::InitMainWindow() { MainWindow = new TFrameWindow(nullptr, GetName()); }

void TApplication::InitInstance() {
  InitMainWindow();
  // An override of InitMainWindow may leave the pointer null; the exception ends in Run, which
  // reports it and returns RunFailed.
  if (MainWindow == nullptr) throw std::logic_error("InitMainWindow made no main window");
  MainWindow->Create();
  MainWindow->ShowWindow(nCmdShow);
}

int TApplication::MessageLoop() { return TheWindowSystem().RunMessageLoop(); }

// A dialog, or any other top-level window on the way to the frame, keeps
// its keys to itself: the frame's accelerators are the frame's.
bool TApplication::ProcessAppMsg(const MSG& msg) {
  WindowSystem& system = TheWindowSystem();
  for (HWND window = msg.hwnd; window != nullptr; window = system.GetParent(window)) {
    TWindow* object = system.GetWindowObject(window);
    // The frame test has to come before the style test below: a frame has no WS_CHILD style either
    // and would be turned away there.
    if (auto* frame = dynamic_cast<TFrameWindow*>(object)) return frame->PreProcessMsg(msg);
    if (object != nullptr && (object->Attr.Style & WS_CHILD) == 0) return false;
  }
  return false;
}

void TApplication::EnableBWCC(bool enable, UINT) {
  DialogLibraryEnabled = enable;
  if (enable)
    TheWindowSystem().RegisterDialogLibrary(ResourceBytes);
  else
    TheWindowSystem().UnregisterDialogLibrary();
}

void TApplication::EnableCtl3d(bool) {}

void TApplication::EnableCtl3dAutosubclass(bool) {}

const TResponseTable& TApplication::ResponseTable() {
  static const TResponseTable table(nullptr, {});
  return table;
}

bool TApplication::Find(TEventInfo& info) { return ResponseTable().Find(*this, info); }

void TApplication::Report(const std::string& error) const {
  const std::string text = "The program stopped: " + error;
  std::cerr << Name << ": " << text << '\n';
  TheWindowSystem().MessageBox(nullptr, text.c_str(), Name.c_str(), MB_OK | MB_ICONSTOP);
}

TApplication* GetApplicationObject() { return Current; }

const ResourceFile& ResourcesOf(const TModule* module) {
  // The cast gives null for a null module as well as for one of another type, so both go on to the
  // fallbacks below.
  if (const auto* application = dynamic_cast<const TApplication*>(module))
    return application->Resources();
  if (Current != nullptr) return Current->Resources();
  if (StartupResources) return *StartupResources;
  static const ResourceFile none(std::span<const uint8_t>{});
  return none;
}
