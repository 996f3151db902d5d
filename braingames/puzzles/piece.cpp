/*
 * Turns a pipe piece by moving each side's value one place on: {1, 0, 0, 1} becomes {1, 1, 0, 0}.
 */
#include "braingames/puzzles/piece.h"

namespace tessel {

void piece::RotateValues() {
    values = {values[3], values[0], values[1], values[2]};
}

}  // namespace tessel
