#pragma once
// The codes every layer shares, as the instrument's pages and functions are
// numbered: a page in CurrentPage, a measurement function in MeasFunction.

namespace Page {
constexpr int Off = 0;
constexpr int MeasDisplay = 1;
constexpr int MeasSetup = 2;
constexpr int EnlargeDisplay = 3;
constexpr int BinMeas = 4;
constexpr int BinSetup = 5;
constexpr int BinCount = 6;
constexpr int ListMeas = 7;   // the "List Meas" tab
constexpr int ListSetup = 8;  // the "List Setup" tab
constexpr int SweepGraph = 9; // the "Sweep Graph" tab
} // namespace Page

// One entry for each page with cursor fields and soft keys, in page order. The
// entry of any other page (Off, ENLARGE DISPLAY, the tabs) is an empty T.
template <class T> struct PerFieldPage {
    T measDisplay;
    T measSetup;
    T binMeas;
    T binSetup;
    T binCount;

    constexpr T Of(int page) const
    {
        switch (page) {
        case Page::MeasDisplay: return measDisplay;
        case Page::MeasSetup: return measSetup;
        case Page::BinMeas: return binMeas;
        case Page::BinSetup: return binSetup;
        case Page::BinCount: return binCount;
        default: return T {};
        }
    }
};

namespace Function {
constexpr int CsRs = 1;
constexpr int CsD = 2;
constexpr int CpRp = 3;
constexpr int CpD = 4;
constexpr int LpRp = 5;
constexpr int LpQ = 6;
constexpr int LsRs = 7;
constexpr int LsQ = 8;
constexpr int RsQ = 9;
constexpr int RpQ = 10;
constexpr int RX = 11;
constexpr int Dcr = 12;
constexpr int ZThetaR = 13;
constexpr int ZThetaD = 14;
constexpr int ZD = 15;
constexpr int ZQ = 16;
constexpr int AutoLcz = 17; // shown while automatic LCZ chooses the function
} // namespace Function
