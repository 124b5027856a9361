#pragma once
// Builds version-information trees in memory, block by block, laid out as a
// resource compiler lays them out, so that tests can read and damage them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TestVersionBlock {
  std::string Key;  // ASCII
  bool IsText = true;
  std::vector<uint8_t> Value;  // as stored: UTF-16 for text
  std::vector<TestVersionBlock> Children;
};

// A text value, stored with its terminator.
TestVersionBlock TextValue(std::string key, std::u16string_view text);
TestVersionBlock BinaryValue(std::string key, std::vector<uint8_t> bytes);
TestVersionBlock Branch(std::string key, std::vector<TestVersionBlock> children);

// The program's VERSION 1: fixed information for 1.0.0.0, the strings of
// block "040904E4" followed by extraStrings, and "Translation" holding
// translationWords (no VarFileInfo at all when there are none).
TestVersionBlock ProgramVersionBlock(const std::vector<uint16_t>& translationWords = {0x04E4,
                                                                                      0x0409},
                                     std::vector<TestVersionBlock> extraStrings = {});
inline constexpr std::u16string_view ProgramCopyright = u"Copyright \u00A9 1995 Vantrel \u20AC";
inline constexpr std::string_view ProgramCopyrightCp1252 = "Copyright \xA9 1995 Vantrel \x80";

std::vector<uint8_t> BuildVersionTree(const TestVersionBlock& root);

// The offset of the header of the first block keyed key.
size_t BlockOffset(const std::vector<uint8_t>& tree, std::string_view key);
void PutWord(std::vector<uint8_t>& tree, size_t offset, uint16_t value);
uint16_t WordAt(const std::vector<uint8_t>& tree, size_t offset);
