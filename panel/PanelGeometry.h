#pragma once
// Where the simulated LCD sits on the panel and how its pages are cut, in
// pixels of MainPanel (LCD) and of the LCD (pages, soft-key column).
namespace PanelGeometry {
constexpr int kLcdX = 24, kLcdY = 18, kLcdW = 660, kLcdH = 440;
constexpr int kPageTop = 24;       // the status strip lies above the pages
constexpr int kPageW = 556;        // the page area; the soft-key column follows
constexpr int kSoftKeyX = kPageW + 12, kSoftKeyW = 80, kSoftKeyH = 32;
constexpr int kSoftKeyTop = 30, kSoftKeyStep = 68;
} // namespace PanelGeometry
