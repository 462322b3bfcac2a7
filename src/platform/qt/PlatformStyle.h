#pragma once

#include "platform/QtWorkarounds.h"

#include <QList>
#include <QPalette>
#include <QProxyStyle>

// The desktop's own style, as Qt loads it, with the faults of Qt's styles
// that this program meets worked around; the application's style builds on
// it.
//
// - The style keeps the faces of the buttons it has drawn in Qt's pixmap
//   cache, under a name that holds the palette's cache key. Every control
//   given colours of its own has a palette with a key of its own, even when
//   its colours are those of another control, so a window made afresh (the
//   result window, on every draw) put new pictures under new names into the
//   cache each time, and memory grew with every draw. Drawn with a shared
//   palette, the buttons of every such window find the pictures the first
//   one left.
// - Every menu bar asks for the arrow of its overflow button as it is made,
//   though ours, on windows wide enough for their menus, never show it. Qt
//   reads that picture by first loading every image plugin, and the SVG
//   module, to ask each whether it reads PNG, which cost the start-up 3 % of
//   its work: the arrow is made when it is first drawn.
// - A mnemonic's underline is a format of its own on one letter, and Qt
//   shapes the text either side of a format change apart: a letter of a
//   script whose letters join or combine (Arabic, Devanagari and the like)
//   stood cut off from the rest of its word, as in Qt's own Arabic "&Yes".
//   There the mnemonic is drawn without its underline, the word whole; the
//   key still works.
class PlatformStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Qt 6.4: an underlined mnemonic breaks the shaping of joining scripts; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
#endif

    // Qt 6.4: a face cached per palette, an icon read through every image plugin; no upstream report known.
#if QT_VERSION < QVO_QT_UNTESTED
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    QPalette shared(const QPalette &palette) const;

    mutable QList<QPalette> m_palettes; // one of each set of colours seen
#endif
};
