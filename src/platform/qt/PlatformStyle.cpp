#include "PlatformStyle.h"

#include "DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>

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

// Qt 6.4 shapes the letters either side of a mnemonic's underline apart; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED

namespace {

// Whether the letters of a script change their shape with their neighbours:
// joined (Arabic and its kin) or combined into clusters (the Indic scripts
// and those of South-East Asia).
bool shapesWithNeighbours(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Thaana:
    case QChar::Script_Nko:
    case QChar::Script_Mongolian:
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
        return true;
    default:
        return false;
    }
}

// Where the mnemonic's "&" stands in a text when it marks a letter that
// shapes with its neighbours; -1 otherwise ("&&" is an ampersand).
qsizetype shapedMnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return shapesWithNeighbours(text.at(i + 1).script()) ? i : -1;
    }
    return -1;
}

} // namespace

void PlatformStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                                 const QString &text, QPalette::ColorRole textRole) const
{
    if ((flags & Qt::TextShowMnemonic) && shapedMnemonic(text) >= 0)
        flags = (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

void PlatformStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    // Styles draw a menu's items with the painter, not with drawItemText.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const qsizetype at = item ? shapedMnemonic(item->text) : -1;
    if (at < 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem whole(*item);
    whole.text.remove(at, 1);
    QProxyStyle::drawControl(element, &whole, painter, widget);
}

#endif
