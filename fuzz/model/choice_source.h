#pragma once
// Where the choices of a randomized run come from: a seeded generator in the
// unit test, the input bytes under the fuzzer. Both answer the same
// questions, so one driver serves both.

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

class ChoiceSource {
 public:
  virtual ~ChoiceSource() = default;

  // A number in 0 .. count - 1; count must be positive.
  virtual uint32_t Below(uint32_t count) = 0;
  virtual int16_t AnyInt16() = 0;
  // True once a byte source has run dry; its answers are 0 from then on.
  virtual bool Exhausted() const = 0;

  bool OneIn(uint32_t n) { return Below(n) == 0; }
  template <class T>
  T OneOf(std::span<const T> options) {
    return options[Below(static_cast<uint32_t>(options.size()))];
  }
};

// The same seed gives the same run with any standard library: only the
// engine's own output, which the language fixes, is used.
class SeededChoices final : public ChoiceSource {
 public:
  explicit SeededChoices(uint32_t seed) : Engine(seed) {}
  uint32_t Below(uint32_t count) override { return static_cast<uint32_t>(Engine() % count); }
  int16_t AnyInt16() override { return static_cast<int16_t>(Engine() & 0xFFFF); }
  bool Exhausted() const override { return false; }

 private:
  std::mt19937 Engine;
};

class ByteChoices final : public ChoiceSource {
 public:
  explicit ByteChoices(std::span<const uint8_t> bytes) : Bytes(bytes) {}
  uint32_t Below(uint32_t count) override;
  int16_t AnyInt16() override { return static_cast<int16_t>(Take(2)); }
  bool Exhausted() const override { return RanDry; }

 private:
  // The next bytes as a little-endian number; 0 when they are missing.
  uint32_t Take(size_t count);

  std::span<const uint8_t> Bytes;
  size_t Position = 0;
  bool RanDry = false;
};
