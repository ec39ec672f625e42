// The toolkit objects behind widget ids, for tests that click and type with QTest.
#pragma once

#include "ui/widgets.h"

class QWidget;

QWidget* NativeWidget(WidgetId id); // nullptr for an unknown id
QWidget* MainWindowWidget(); // nullptr before OpenMainWindow
