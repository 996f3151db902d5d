namespace tessel {

class Keeper {
    SeamInstall<GoodView> m_Install{*this};
};

}  // namespace tessel
