/*
 * Sets StrangerView's seam directly from a free function, outside Owner.
 */
namespace tessel {

void InstallSomewhereElse() {
    Seam<StrangerView>::Set(nullptr);
}

}  // namespace tessel
