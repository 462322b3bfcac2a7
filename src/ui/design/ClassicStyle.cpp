#include "ClassicStyle.h"

#include "Colours.h"
#include "Design.h"
#include "TextInk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// Black or white, whichever stands out more from the colour it is drawn on:
// at least 4.5 to 1 on any colour, so a mark shows on every face and scheme.
QColor markColour(const QColor &under)
{
    const QColor black(Qt::black), white(Qt::white);
    return design::contrastRatio(black, under) >= design::contrastRatio(white, under) ? black : white;
}

// A line one pixel wide of a rectangle's edge.
void fillLine(QPainter *painter, int x, int y, int width, int height, const QBrush &brush)
{
    if (width > 0 && height > 0)
        painter->fillRect(QRect(x, y, width, height), brush);
}

// Every other pixel round a rectangle's edge, in the pattern of a
// chessboard laid from its top-left corner: the dots turn the corners
// without a gap or a double. A pixel is the window's, so at twice the scale
// a dot is two by two.
void drawDots(QPainter *painter, const QRect &r, const QColor &colour)
{
    QList<QRect> dots;
    dots.reserve(r.width() + r.height());
    const auto dot = [&](int x, int y) {
        if ((x - r.left() + y - r.top()) % 2 == 0)
            dots.append(QRect(x, y, 1, 1));
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRects(dots.constData(), static_cast<int>(dots.size()));
    painter->restore();
}

} // namespace

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        drawFocusRect(option, painter, widget);
        return;
    case PE_PanelButtonCommand:
        drawButtonPanel(option, painter, widget);
        return;
    case PE_IndicatorCheckBox:
        drawCheckBoxIndicator(option, painter);
        return;
    default:
        PlatformStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const bool focusable = element == CE_PushButton || element == CE_CheckBox;
    if (!button || !focusable || !(button->state & State_HasFocus)) {
        PlatformStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The desktop's style draws the control as if it had no focus (some
    // mark the focus only with a tinted frame, some not at all), and the
    // focus rectangle goes on top.
    QStyleOptionButton unfocused(*button);
    unfocused.state &= ~State_HasFocus;
    PlatformStyle::drawControl(element, &unfocused, painter, widget);
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*button);
    focus.rect
        = subElementRect(element == CE_PushButton ? SE_PushButtonFocusRect : SE_CheckBoxFocusRect, button, widget);
    drawFocusRect(&focus, painter, widget);
}

QRect ClassicStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const QRect r = PlatformStyle::subElementRect(element, option, widget);
    const auto *box = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != SE_CheckBoxFocusRect || !box || box->text.isEmpty() || !widget)
        return r;
    // The style puts the rectangle round the font's line; the marks of
    // letters from another script's font (Devanagari vowel signs, Arabic
    // hamzas) reach past it and would touch the dots.
    const QFontMetrics &metrics = option->fontMetrics;
    const design::TextInk ink
        = design::textInk(design::withoutAccessKey(box->text), widget->font(), widget->devicePixelRatioF());
    const int grow = std::max({0, ink.above + 1 - metrics.ascent(), ink.below + 1 - metrics.descent()});
    return r.adjusted(0, -grow, 0, grow) & option->rect;
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return PlatformStyle::styleHint(hint, option, widget, returnData);
}

void ClassicStyle::polish(QApplication *application)
{
    PlatformStyle::polish(application);
    application->installEventFilter(this);
}

void ClassicStyle::unpolish(QApplication *application)
{
    application->removeEventFilter(this);
    PlatformStyle::unpolish(application);
}

bool ClassicStyle::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!m_keyboardUsed)
            showKeyboardCues();
        break;
    case QEvent::Show:
        // Qt takes the cues from a window as it shows it; one shown after
        // the first key has them from the start.
        if (m_keyboardUsed && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            static_cast<QWidget *>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        break;
    default:
        break;
    }
    return PlatformStyle::eventFilter(watched, event);
}

void ClassicStyle::showKeyboardCues()
{
    m_keyboardUsed = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focus = window->focusWidget())
            focus->update();
    }
}

void ClassicStyle::drawFocusRect(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Until the first key of the run, as on the desktop, no focus is shown
    // (see showKeyboardCues).
    if (!(option->state & State_KeyboardFocusChange))
        return;
    const QRect r = option->rect;
    if (r.width() < 3 || r.height() < 3)
        return;
    const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
    const QColor under = focus && focus->backgroundColor.isValid()
        ? focus->backgroundColor
        : option->palette.color(widget ? widget->backgroundRole() : QPalette::Window);
    drawDots(painter, r, markColour(under));
}

void ClassicStyle::drawButtonPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!button) {
        PlatformStyle::drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
        return;
    }
    // Fusion, and styles like it, draw the focus and the default button
    // alike, as a frame in the highlight colour: the default button would
    // look focused wherever the focus is.
    QStyleOptionButton plain(*button);
    plain.state &= ~State_HasFocus;
    plain.features &= ~QStyleOptionButton::DefaultButton;
    PlatformStyle::drawPrimitive(PE_PanelButtonCommand, &plain, painter, widget);
    if (!(button->features & QStyleOptionButton::DefaultButton) || !(button->state & State_Enabled))
        return;
    const QBrush frame(markColour(button->palette.color(QPalette::Button)));
    const QRect r = button->rect;
    painter->save();
    fillLine(painter, r.left(), r.top(), r.width(), 1, frame);
    fillLine(painter, r.left(), r.bottom(), r.width(), 1, frame);
    fillLine(painter, r.left(), r.top() + 1, 1, r.height() - 2, frame);
    fillLine(painter, r.right(), r.top() + 1, 1, r.height() - 2, frame);
    painter->restore();
}

void ClassicStyle::drawCheckBoxIndicator(const QStyleOption *option, QPainter *painter) const
{
    const QRect box = option->rect;
    if (box.width() < 6 || box.height() < 6)
        return;
    const QPalette &colours = option->palette;
    const QRect inside = box.adjusted(2, 2, -2, -2);
    painter->save();
    // The field, or the face while the mouse holds the box down.
    painter->fillRect(inside, colours.color((option->state & State_Sunken) ? QPalette::Button : QPalette::Base));
    // Sunken: a shadow line all round, which stands out from a light form on
    // every side, and inside it a dark edge above and to the left and a
    // light one below and to the right.
    const QBrush shadow(colours.color(QPalette::Shadow));
    fillLine(painter, box.left(), box.top(), box.width(), 1, shadow);
    fillLine(painter, box.left(), box.bottom(), box.width(), 1, shadow);
    fillLine(painter, box.left(), box.top() + 1, 1, box.height() - 2, shadow);
    fillLine(painter, box.right(), box.top() + 1, 1, box.height() - 2, shadow);
    const QBrush dark(colours.color(QPalette::Shadow).darker(180));
    fillLine(painter, box.left() + 1, box.top() + 1, box.width() - 2, 1, dark);
    fillLine(painter, box.left() + 1, box.top() + 2, 1, box.height() - 3, dark);
    const QBrush light(colours.color(QPalette::Midlight));
    fillLine(painter, box.left() + 2, box.bottom() - 1, box.width() - 3, 1, light);
    fillLine(painter, box.right() - 1, box.top() + 2, 1, box.height() - 4, light);

    if (option->state & (State_On | State_NoChange)) {
        // The classic tick: seven columns, each three high, stepping down to
        // the third and up again; a box neither ticked nor unticked shows it
        // faint.
        constexpr std::array<int, 7> kTop{2, 3, 4, 3, 2, 1, 0};
        const int unit = std::max(1, std::min(inside.width(), inside.height()) / 10);
        const int size = 7 * unit;
        const QPoint origin = inside.topLeft() + QPoint((inside.width() - size) / 2, (inside.height() - size) / 2);
        const QColor tick = colours.color((option->state & State_NoChange) ? QPalette::Dark : QPalette::Text);
        int x = origin.x();
        for (int top : kTop) {
            painter->fillRect(QRect(x, origin.y() + top * unit, unit, 3 * unit), tick);
            x += unit;
        }
    }
    painter->restore();
}
