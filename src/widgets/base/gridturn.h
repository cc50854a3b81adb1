#ifndef GRIDTURN_H
#define GRIDTURN_H

class QGridLayout;

// Turns a one-line grid between a row and a column, keeping the order of its items: the
// item at (i, 0) goes to (0, i), or back. The item at (0, 0) stays where it is.
void turnGridToRow(QGridLayout *layout);
void turnGridToColumn(QGridLayout *layout);

#endif // GRIDTURN_H
