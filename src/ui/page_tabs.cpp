/*
 * Keeps the layer's list of tab links paired with their pages and adds keys that click those
 * links: Ctrl+PgDown and Ctrl+PgUp step to the neighbouring tab, and Ctrl+1 to Ctrl+9 pick one of
 * the first nine. A key queues the same left click the link itself would receive, so switching
 * pages goes through the link's ordinary event handling. The lookups translate between link and
 * page, and PageVisibilityChanged tells screen readers the selection changed.
 */
#include "ui/page_tabs.h"

#include "ui/key_events.h"
#include "ui/layer_state.h"
#include "ui/panel_input_guard.h"

#include <QAccessible>

namespace {

// A click on the link of page index, when the link takes clicks now (not while its row is disabled).
void ClickTab(int index)
{
    const auto& tabs = Layer().pageTabs;
    // An index past the end, for example Ctrl+5 with three tabs, does nothing.
    if (index < 0 || index >= int(tabs.size()))
        return;
    const WidgetId link = tabs[size_t(index)].first;
    const RegisteredWidget* entry = FindWidget(link);
    if (entry && TakesInput(entry->widget))
        QueueEvent(WidgetEvent, link, LeftClick);
}

int ShownTab()
{
    const auto& tabs = Layer().pageTabs;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const RegisteredWidget* page = FindWidget(tabs[i].second);
        if (page && !page->hidden)
            return int(i);
    }
    // When no page is visible, the first tab counts as shown.
    return 0;
}

void ClickNeighbourTab(int step)
{
    const int count = int(Layer().pageTabs.size());
    if (count > 0)
        ClickTab((ShownTab() + step + count) % count);
}

} // namespace

void SetPageTabs(WidgetId bar, const std::vector<std::pair<WidgetId, WidgetId>>& linkAndPage)
{
    LayerState& layer = Layer();
    // Only the first call with a registered bar takes effect, so the key actions are never added
    // twice.
    if (!FindWidget(bar) || !layer.pageTabs.empty())
        return;
    layer.tabBar = bar;
    layer.pageTabs = linkAndPage;
    AddKeyAction(QStringLiteral("Ctrl+PgDown"), [] { ClickNeighbourTab(1); });
    AddKeyAction(QStringLiteral("Ctrl+PgUp"), [] { ClickNeighbourTab(-1); });
    // Only nine digit keys are available, so any later tabs get no number key.
    for (int i = 0; i < int(linkAndPage.size()) && i < 9; ++i)
        AddKeyAction(QStringLiteral("Ctrl+%1").arg(i + 1), [i] { ClickTab(i); });
}

WidgetId PageOfLink(WidgetId link)
{
    for (const auto& [tabLink, page] : Layer().pageTabs) {
        if (tabLink == link)
            return page;
    }
    return -1;
}

WidgetId LinkOfPage(WidgetId page)
{
    for (const auto& [link, tabPage] : Layer().pageTabs) {
        if (tabPage == page)
            return link;
    }
    return -1;
}

void PageVisibilityChanged(WidgetId page)
{
    const RegisteredWidget* link = FindWidget(LinkOfPage(page));
    if (!link)
        return;
    // Only the selected flag is marked as changed, and the event is sent for the link, not the
    // page.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(link->widget, changed);
    QAccessible::updateAccessibility(&event);
}
