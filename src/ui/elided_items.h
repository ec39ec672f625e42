// Rows of list boxes that are wider than their box: cut short with an ellipsis, never scrolled
// sideways, and shown whole in a tooltip while the pointer rests on them.
#pragma once

class QAbstractItemView;

void ElideLongRows(QAbstractItemView* view);
