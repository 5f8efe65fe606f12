#pragma once
// What every fuzz target shares: a scratch folder laid out like content/ (its assets and scenes
// are the shipped ones, so that a fuzzed file's references resolve), into which each input is
// written as the file its loader reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace trackside::fuzz {

// content/ of the source tree.
std::filesystem::path ContentDir();

// Writes the input to `name` in the scratch folder and gives its path. The folder lives in
// /dev/shm when it can (no disk writes per input) and is removed at exit.
std::filesystem::path WriteInput(const char* name, const std::uint8_t* data, std::size_t size);

}  // namespace trackside::fuzz

// The entry point libFuzzer calls, and the corpus driver of the regression tests.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
