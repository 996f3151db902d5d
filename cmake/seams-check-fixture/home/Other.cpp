/*
 * Installs StrangerView from a free function, outside its named Owner.
 */
namespace tessel {

void InstallSomewhereElse() {
    InstallForDevice<StrangerView>(nullptr);
}

}  // namespace tessel
