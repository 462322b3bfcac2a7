#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The one place that decides which colours a window of the program shows.
//
// Each window is one fixed design, while the desktop runs light, dark and
// high-contrast schemes, and its colours reach a widget by several roads: the
// application palette, the palettes Qt keeps per class of widget (which Qt's
// GTK theme sets), the style's standard palette (which in Qt 6.4 turns dark
// with the desktop) and the palette and theme changes a platform theme sends
// while the windows are open. So a form gives every colour role to all it
// holds: the design's own colours where it names them, the classic ones
// below; nothing of the scheme shows through on a designed background, and no
// road can bring it back later. Only what the design leaves wholly to the
// system (menu bar, menus, message boxes, the text boxes it gives no colours)
// takes the scheme, background and text together, and keeps taking it when
// the scheme changes.
namespace design {

struct Control;

// Colour of a 0xRRGGBB table value.
QColor colour(int rgb);

// How far two colours stand apart, as the web's accessibility guidelines
// reckon it: from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b);

// The light colours that belong with the designs' grey faces and white and
// purple forms, dark text on light grey: a constant, not anything a style or
// platform theme says, so the same on every desktop. Every role is set.
QPalette classicPalette();

// The desktop's scheme as Qt hands it to a control of this kind, every role
// set.
QPalette schemePalette(const QWidget *control);

// A window's client area: the form's designed background, the classic
// colours for everything else, every role fixed for everything it holds.
void setFormColours(QWidget *client, int background);

// A control of a design table on its form: its designed colours over the
// form's; a text box the design gives no colours follows the scheme.
void setColours(QWidget *widget, const Control &control);

} // namespace design
