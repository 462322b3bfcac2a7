#include "PlatformStyle.h"

#include "DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// The program's designs have a handful of colour sets; should something ever
// bring an endless row of new ones, the oldest are forgotten.
constexpr qsizetype kMostPalettes = 32;

} // namespace

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                       const QWidget *widget) const
{
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
        QStyleOptionButton sharing(*button);
        sharing.palette = shared(button->palette);
        QProxyStyle::drawPrimitive(element, &sharing, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon SharedPaletteStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Every menu bar asks for the arrow of its overflow button as it is made,
    // though ours, on windows wide enough for their menus, never show it. Qt
    // 6.4 reads that picture by first loading every image plugin, and the SVG
    // module, to ask each whether it reads PNG, which cost the start-up
    // 3 % of its work: the arrow is made when it is first drawn.
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    QStyleOption direction;
    direction.direction = option ? option->direction
        : widget                 ? widget->layoutDirection()
                                 : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine([style = QPointer<const SharedPaletteStyle>(this), icon, direction] {
        return style ? style->QProxyStyle::standardIcon(icon, &direction) : QIcon();
    }));
}

QPalette SharedPaletteStyle::shared(const QPalette &palette) const
{
    QPalette found = palette;
    const auto known = std::find(m_palettes.cbegin(), m_palettes.cend(), palette);
    if (known != m_palettes.cend()) {
        found = *known;
    } else {
        if (m_palettes.size() == kMostPalettes)
            m_palettes.removeFirst();
        m_palettes.append(palette);
    }
    // Which colour group is drawn (active, inactive, disabled) belongs to
    // the option, not to the colours.
    found.setCurrentColorGroup(palette.currentColorGroup());
    return found;
}
