/*
 * Builds a piece from its id, square and colour, uncrowned and uncaptured.
 */
#include "games/checkers/Checker.h"

#include "games/checkers/Square.h"

namespace Checkers {

Checker::Checker(int32_t id, std::shared_ptr<Checkers::Square> square, CheckerColor color)
    : Id(id), Square(std::move(square)), Color(color) {}

}  // namespace Checkers
