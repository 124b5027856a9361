/*
 * Runs the main and nested Qt event loops and carries a handler's exception out through them: Fail
 * stores it and exits the innermost loop, and the method that started that loop rethrows it once
 * exec returns.
 */
#include "platform/qt/input/message_loop.h"

#include <iostream>
#include <stdexcept>
#include <utility>

namespace {

std::string WhatOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown error";
  }
}

}  // namespace

int MessageLoop::Run() {
  if (Running != nullptr) throw std::logic_error("the message loop runs already");
  if (std::exchange(QuitPosted, false)) return QuitCode;
  QEventLoop loop;
  Running = &loop;
  const int code = loop.exec();
  // Cleared before the rethrow, so that Run can be called again after a failure.
  Running = nullptr;
  if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
  return code;
}

void MessageLoop::PostQuit(int exitCode) {
  QuitCode = exitCode;
  if (Running != nullptr)
    Running->exit(exitCode);
  else
    QuitPosted = true;
}

void MessageLoop::RunNested(QEventLoop& loop) {
  Nested.push_back(&loop);
  loop.exec();
  Nested.pop_back();
  if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
}

void MessageLoop::Fail(std::exception_ptr error) {
  QEventLoop* innermost = Nested.empty() ? Running : Nested.back();
  if (innermost == nullptr) {
    std::cerr << "Error in a message handler: " << WhatOf(error) << '\n';
    return;
  }
  // The first exception wins; others that arrive before the loop returns are dropped.
  if (!Failure) Failure = std::move(error);
  innermost->exit(1);
}
