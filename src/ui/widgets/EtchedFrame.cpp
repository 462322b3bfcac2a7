#include "EtchedFrame.h"

#include "ui/design/TextInk.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// The caption begins a little way in from the left edge and keeps a blank on
// either side, where the border line is broken.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;

} // namespace

EtchedFrame::EtchedFrame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

QRect EtchedFrame::borderRect() const
{
    const int top = title().isEmpty() ? 0 : fontMetrics().height() / 2;
    return rect().adjusted(0, top, 0, 0);
}

void EtchedFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    const QColor fill = colours.color(QPalette::Window);
    painter.fillRect(rect(), fill);

    // An etched line is a shadow line with a highlight line one pixel below
    // and to the right of it.
    const QRect border = borderRect();
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(border.adjusted(0, 0, -2, -2));
    painter.setPen(colours.color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, -1, -1));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QFontMetrics metrics = fontMetrics();
    // A mark above a letter (a Devanagari vowel sign, an Arabic hamza) may
    // rise above the font's ascent, and the letters of another script come
    // from a font of their own with its own ascent: the baseline goes down
    // as far as the caption's ink needs to stay inside the frame, with a
    // pixel to spare.
    const int baseline = std::max(metrics.ascent(), design::textInk(caption, font(), devicePixelRatioF()).above + 1);
    const int width = metrics.horizontalAdvance(caption);
    // From the right edge in a window laid out right to left.
    const QRect captionRect = QStyle::visualRect(layoutDirection(), rect(),
                                                 QRect(kCaptionIndent, 0, width + 2 * kCaptionPadding,
                                                       std::max(metrics.height(), baseline + metrics.descent())));
    painter.fillRect(captionRect, fill);
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(QPoint(captionRect.x() + kCaptionPadding, baseline), caption);
}
