// What screen readers see of the layer's own widget kinds (pictures, links, panels, charts, the
// window) and of combo boxes, which the toolkit would name by their current entry instead of their name.
#pragma once

// Once per application object.
void InstallAccessibleKinds();
