#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Readers of outside input, each driven by one byte string. The fuzzers (built with clang by `make
// fuzz`) call one of these per input; the corpus test replays every kept input through the same
// function, so a fault found once stays fixed.
namespace platform {
class Device;
}

namespace tessel::fuzz {

using TargetFunction = void (*)(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // also the folder of its kept inputs: fuzz/corpus/<name>/
    TargetFunction run;
};

const std::vector<Target>& AllTargets();

// Called once before the first input: quiet logging and anything a target shares between inputs.
void Initialise();

// One device the readers share between inputs (readers keep their tables per device).
platform::Device& SharedDevice();

// A scratch folder of this process, made on first use, for readers of files.
const std::filesystem::path& Scratch();

// The input as text, and split in two at the first NUL byte (the second part empty without one).
std::string_view AsText(const uint8_t* data, size_t size);
std::pair<std::string, std::string> SplitAtNul(const uint8_t* data, size_t size);

void SealedList(const uint8_t* data, size_t size);
void CatalogueJson(const uint8_t* data, size_t size);
void Configuration(const uint8_t* data, size_t size);
void RunnerScript(const uint8_t* data, size_t size);
void HeadsetCommands(const uint8_t* data, size_t size);
void ChessNotation(const uint8_t* data, size_t size);
void CheckersBoard(const uint8_t* data, size_t size);
void RelayPeerValues(const uint8_t* data, size_t size);
void Archive(const uint8_t* data, size_t size);
void MediaProbe(const uint8_t* data, size_t size);
// The family portal's answers: galleries, uploaded videos, the wall's tables, confetti address lists.
void PortalAnswers(const uint8_t* data, size_t size);
// The training backend's answers: every envelope and record.
void TrainingAnswers(const uint8_t* data, size_t size);
// A chess table's room messages: a stored game, a NUL, then a sent move, checked as the table does.
void ChessRoomMessages(const uint8_t* data, size_t size);
// The pet's saved player file.
void PetSavedPlayer(const uint8_t* data, size_t size);
// Pictures from servers, files and peers.
void ImageDecoding(const uint8_t* data, size_t size);

}  // namespace tessel::fuzz
