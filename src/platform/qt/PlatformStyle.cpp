#include "PlatformStyle.h"

#include "DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOptionButton>

#include <algorithm>

// Qt 6.4's styles cache a button's face per palette, not per set of colours; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED

namespace {

// The program's designs have a handful of colour sets; should something ever
// bring an endless row of new ones, the oldest are forgotten.
constexpr qsizetype kMostPalettes = 32;

} // namespace

void PlatformStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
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

QPalette PlatformStyle::shared(const QPalette &palette) const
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

#endif

// Qt 6.4 loads every image plugin, and the SVG module, to read a style's PNG icon; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED
QIcon PlatformStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    QStyleOption direction;
    direction.direction = option ? option->direction
        : widget                 ? widget->layoutDirection()
                                 : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine([style = QPointer<const PlatformStyle>(this), icon, direction] {
        return style ? style->QProxyStyle::standardIcon(icon, &direction) : QIcon();
    }));
}
#endif
