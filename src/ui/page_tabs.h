// The tab row of SetPageTabs as the layer's other parts need it.
#pragma once

#include "ui/widgets.h"

// The page whose link this is, or -1.
WidgetId PageOfLink(WidgetId link);
// The link of this page, or -1.
WidgetId LinkOfPage(WidgetId page);
// Tells screen readers which tab is selected after page was shown or hidden.
void PageVisibilityChanged(WidgetId page);
