#include "EtchedFrame.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// The caption begins a little way in from the left edge and keeps a blank on
// either side, where the border line is broken.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;

// How far above its baseline a text's ink reaches, in pixels, as a painter
// draws it at the given scale: with the fonts of other scripts that stand in
// for the font's missing letters, and their marks. Fonts' own figures (the
// ascent, the outlines' bounds) fall short for such letters.
int inkAbove(const QString &text, const QFont &font, qreal scale)
{
    const QFontMetrics metrics(font);
    const int baseline = 2 * metrics.height();
    QImage image(QSize(metrics.horizontalAdvance(text) + 4, 3 * metrics.height()) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(2, baseline), text);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; }))
            return baseline - static_cast<int>(std::floor(y / scale));
    }
    return 0;
}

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
    // Measured once for each caption, font and scale of the run: the result
    // window is made afresh on every draw, with the same captions.
    static QHash<QString, int> measured;
    const qreal scale = devicePixelRatioF();
    const QString key = caption + u'\n' + font().key() + u'\n' + QString::number(scale);
    auto found = measured.constFind(key);
    if (found == measured.cend())
        found = measured.insert(key, inkAbove(caption, font(), scale));
    const int baseline = std::max(metrics.ascent(), *found + 1);
    const int width = metrics.horizontalAdvance(caption);
    // From the right edge in a window laid out right to left.
    const QRect captionRect = QStyle::visualRect(layoutDirection(), rect(),
                                                 QRect(kCaptionIndent, 0, width + 2 * kCaptionPadding,
                                                       std::max(metrics.height(), baseline + metrics.descent())));
    painter.fillRect(captionRect, fill);
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(QPoint(captionRect.x() + kCaptionPadding, baseline), caption);
}
