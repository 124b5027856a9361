#pragma once
// The program's message loop on Qt: runs until a quit is posted, and ends
// early, carrying the exception, when a message handler throws one. Modal
// dialogs run nested loops of their own, which a handler's exception ends
// the same way.

#include <QEventLoop>
#include <exception>
#include <vector>

class MessageLoop {
 public:
  // The quit's exit code; throws what a handler threw while it ran. A quit
  // posted while no loop ran ends the next run at once. Throws
  // std::logic_error when a loop runs already.
  int Run();
  void PostQuit(int exitCode);
  // Runs the loop until it is told to exit; throws what a handler threw
  // meanwhile.
  void RunNested(QEventLoop& loop);
  // A handler's exception, caught where Qt called into the program: ends the
  // innermost running loop, which throws it; without a running loop it is reported on
  // stderr, since nobody else is there to catch it.
  void Fail(std::exception_ptr error);

 private:
  QEventLoop* Running = nullptr;
  std::vector<QEventLoop*> Nested;  // innermost last
  bool QuitPosted = false;
  int QuitCode = 0;
  std::exception_ptr Failure;
};
