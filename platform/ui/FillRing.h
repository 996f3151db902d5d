#pragma once

#include <cstdint>

#include "platform/ui/Shape.h"

namespace platform::ui {

// A ring that is filled a whole percentage of the way round, clockwise from the top. A change of the
// percentage shows once the ring is marked for redrawing.
class FillRing : public EllipseShape {
public:
    FillRing() { ring = true; }

    int32_t FillPercent() const { return m_FillPercent; }
    // Kept within 0..100.
    void SetFillPercent(int32_t percent);
    // Rebuilds the ring for the current percentage.
    void SetVerticesDirty();

private:
    int32_t m_FillPercent = 100;
};

}  // namespace platform::ui
