/*
 * Keeps a window's tab order as a list built from the design table's tab indexes and hands it to
 * Qt: every change to the list goes through apply(), which links the controls with
 * QWidget::setTabOrder in list order.
 */
#include "TabOrder.h"

#include <QWidget>

#include <algorithm>

TabOrder::TabOrder(const design::Widgets &widgets, std::span<const design::Control> table)
{
    std::vector<const design::Control *> indexed;
    for (const design::Control &c : table) {
        if (c.tabIndex != design::kNoTab)
            indexed.push_back(&c);
    }
    // A stable sort, so controls given the same tab index keep the order of the table.
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const design::Control *a, const design::Control *b) { return a->tabIndex < b->tabIndex; });
    for (const design::Control *c : indexed)
        m_order.append(widgets[QString::fromLatin1(c->name)]);
    apply();
}

void TabOrder::setTabIndex(QWidget *widget, int index)
{
    // A widget the order does not hold is ignored.
    if (!m_order.removeOne(widget))
        return;
    // After the removal the index is clamped to the list, so an index past the end appends: with
    // three other controls, index 10 becomes 3.
    m_order.insert(std::clamp<qsizetype>(index, 0, m_order.size()), widget);
    apply();
}

QWidget *TabOrder::firstFocusable() const
{
    for (QWidget *widget : m_order) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
            return widget;
    }
    return nullptr;
}

void TabOrder::apply()
{
    QWidget *previous = nullptr;
    for (QWidget *widget : std::as_const(m_order)) {
        // A control that Tab cannot reach is skipped, and the chain links the controls on either
        // side of it directly.
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
