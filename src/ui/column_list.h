// A report list: one row per item, columns as added, no header, whole-row single selection, grid lines.
#pragma once

#include <QTableWidget>

void AddColumnListColumn(QTableWidget* table, int position, const QString& title, int width);
void AddColumnListRow(QTableWidget* table, int position, const QString& text); // columns split at LF
QString ColumnListRowText(const QTableWidget* table, int row);                 // columns joined by LF
void SetGridColor(QTableWidget* table, const QColor& color);
