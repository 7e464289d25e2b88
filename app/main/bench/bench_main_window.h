#pragma once
// The figures of the main window, measured on the skinned window or on the same table built without any skin
// step (an ordinary captioned window). Every figure checks that its work was done.
#include <optional>
#include <string>
#include <vector>

#include "tests/support/paint_counter.h"

// The paints of one redraw: how many windows show pixels and how many do not, the messages counted, and the
// windows that break the paint rule.
struct BenchPaintTally
{
    int shown = 0;
    int hidden = 0;
    int paints = 0;
    int erases = 0;
    int paintedElsewhere = 0; // page switch: windows painted outside the page that was shown
    PaintRuleBreaks breaks;
    std::vector<std::string> named; // each break as "what: the window", while the windows still exist
    std::vector<PaintCount> tree;   // the counts of every window of the form's tree, in tree order
    std::vector<std::string> treeNames;
};

struct BenchMainWindowFigures
{
    double startup = 0;              // Create up to the end of the first painted frame
    double fullRedraw = 0;           // RedrawWindow of the form with all its children, updated at once
    double pageSwitch = 0;           // navigation item 2, then item 1, each page drawn
    double listing = 0;              // listing the bench part and drawing the list
    double resize = 0;               // to the screen's size and back, the whole window drawn each time
    double courseSwitch = 0;         // the course window opened and drawn, a row picked, OK, the main window drawn
    double resultWindow = 0;         // the result window opened and drawn
    std::optional<double> hoverTick; // one tick of the caption button's fade, skinned only
    BenchPaintTally redrawPaints;
    BenchPaintTally switchPaints;
};

// Builds the main window (skinned or not) on the course laid out, measures it and destroys it. The part
// `listedPart` holds `listedItems` rows.
BenchMainWindowFigures BenchMainWindow_Measure(bool skinned, const std::string &listedPart, int listedItems);
// Builds the main window without skin and destroys it, untimed: the first main window of a process pays for
// loading fonts, classes and the database library, which neither variant should.
void BenchMainWindow_WarmUp();
