#pragma once

#include <QStringList>

class QWidget;

namespace braidmere {

class RecordFrame;

// A record screen made as a Designer form (.ui) says in the form what each control shows: a box carries a
// `column` property (a text property, not translated), a rich-text box over RTF also `rtf` true, the grid
// of the rows `columns` and `captions` (string lists); empty widgets named picButtons and picStatBox stand
// where the frame's strips go. Look-up combos and detail grids carry no property: the screen binds them.

// Every column the form's boxes and grid show, in the form's order, for its RecordSource's columns.
QStringList formColumns(const QWidget& form);
// Gives the form's controls their given names ("txtFields(3)"), binds every box and the grid that carry
// the properties to the frame, and puts the frame's strips in the places the form keeps for them.
void bindForm(QWidget& form, RecordFrame& frame);

} // namespace braidmere
