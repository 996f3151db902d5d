#pragma once

#include <cstdint>
#include <memory>

#include "games/checkers/CheckersColors.h"

namespace Checkers {

class Square;

// A piece. Its Id is the Id of the square it started on, so every client numbers the pieces alike.
class Checker {
public:
    int32_t Id = 0;
    std::shared_ptr<Checkers::Square> Square;
    CheckerColor Color = CheckerColor::White;
    bool IsSuperChecker = false;
    bool IsBeat = false;

    Checker(int32_t id, std::shared_ptr<Checkers::Square> square, CheckerColor color);

    void MoveTo(std::shared_ptr<Checkers::Square> square) { Square = std::move(square); }
    void BecomeSuperChecker() { IsSuperChecker = true; }
    void WasBeat() { IsBeat = true; }

    // Rows grow toward White's side: Black men move to higher Y, White men to lower Y.
    int32_t ForwardStep() const { return Color == CheckerColor::Black ? 1 : -1; }
    int32_t CrowningRow() const { return Color == CheckerColor::Black ? 7 : 0; }
};

}  // namespace Checkers
