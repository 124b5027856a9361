// The running executable's path, cut to the caller's buffer.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/version/module_file_name.h"

TEST(ModuleFileNameTest, GivesTheRunningExecutableCutToTheBuffer) {
  const std::string full = std::filesystem::read_symlink("/proc/self/exe").string();
  char buffer[4096];
  ASSERT_EQ(GetModuleFileName(nullptr, buffer, sizeof buffer), static_cast<int>(full.size()));
  EXPECT_EQ(buffer, full);

  std::memset(buffer, 'x', sizeof buffer);
  // Size 5 takes four characters and the terminator. The result is then the buffer size, not the 4
  // characters written, which is how a caller can tell that the path was cut.
  EXPECT_EQ(GetModuleFileName(nullptr, buffer, 5), 5) << "cut";
  EXPECT_EQ(std::string(buffer), full.substr(0, 4));
  EXPECT_EQ(GetModuleFileName(nullptr, buffer, 0), 0);
}
