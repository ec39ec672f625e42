#include "ui/colors.h"
#include "ui/layer_state.h"
#include "ui/panel_input_guard.h"

int CreatePanel(WidgetId id, int x, int y, int width, int height)
{
    LayerState& layer = Layer();
    // Panels do not nest: a panel always lies on the window.
    if (!CreationParent(id))
        return 0;
    InstallPanelInputGuard();
    auto* panel = new QWidget(layer.surface);
    panel->setAutoFillBackground(true);
    SetPaletteColor(panel, QPalette::Window, DialogFace());
    RegisterWidget(id, panel, PanelKind, x, y, width, height);
    layer.openPanel = id;
    return 1;
}

void EndPanel()
{
    Layer().openPanel = -1;
}
