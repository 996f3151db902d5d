/*
 * Reads four seams and drops the results, giving those views a reader.
 */
#include "app/seams/AppSeams.h"

namespace tessel {

void Read() {
    Seam<ForgottenView>::Get();
    Seam<WaitingView>::Get();
    Seam<GoodView>::Get();
    Seam<StrangerView>::Get();
}

}  // namespace tessel
