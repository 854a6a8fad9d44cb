#pragma once

class QGridLayout;

namespace braidmere {

// Tab goes down each column of labelled boxes before the next; a grid whose rows are records of their
// own (a day's start and end time, a payment's kind and amount) is the exception: Tab goes across each
// row, the rows from top to bottom. This orders the grid's Tab stops so (the controls of a cell's own
// layout in their order) and marks the grid as one whose rows go across, for the checks of the layout.
// Call it once the grid is filled.
void TabAcrossRows(QGridLayout& grid);

// Whether TabAcrossRows ordered the grid.
bool TabsAcrossRows(const QGridLayout& grid);

} // namespace braidmere
