#pragma once

#include <QStringList>

class QTableView;

namespace braidmere {

class KindProxyModel;

// Formats a grid's columns by the kind of the column behind each (money as "$12.50", yes/no as
// "Yes"/"No", percentages as plain numbers, dates as M/d/yyyy), and gives the column captioned exactly
// "EmployeeID" its cell button. The kinds come from the tables given, then from the tables the grid's
// query reads each column from; a column of neither shows its value as it is. The grid keeps its
// current row, its hidden columns and their widths, and no data changes; formatting it again gives the
// same grid.
//
// The first call puts a KindProxyModel between the grid and its model, which gives the grid a new
// selection model: call it once the grid has its model and before connecting to its selection.
// Returns the proxy (for explicit kinds of computed columns), or null for a grid without a model.
KindProxyModel* FormatGridColumns(QTableView& grid, const QStringList& tables = {});

} // namespace braidmere
