#pragma once
// Names parameterized tests by their cases, so that a name copied from a log
// still selects the same test in the next build. A case is named by its Name
// field, or is its own name when it is a string; GoogleTest accepts only
// letters, digits and underscores, so "Shift+Delete" becomes "ShiftDelete".

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    if constexpr (requires { info.param.Name; })
      return Sanitized(info.param.Name);
    else
      return Sanitized(info.param);
  }

 private:
  static std::string Sanitized(std::string_view name) {
    std::string kept;
    for (const char c : name)
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') kept += c;
    return kept;
  }
};
