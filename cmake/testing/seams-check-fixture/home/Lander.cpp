namespace tessel {

class Lander {
    SeamInstall<LandedView> m_Install{*this};
};

}  // namespace tessel
