#include "TextInk.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// Whether a row of the picture holds any ink.
bool inked(const QImage &image, int y)
{
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    return std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; });
}

TextInk measure(const QString &text, const QFont &font, qreal scale)
{
    const QFontMetrics metrics(font);
    // Room of a line's height above the line and below it.
    const int baseline = 2 * metrics.height();
    QImage image(QSize(metrics.horizontalAdvance(text) + 4, 4 * metrics.height()) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(2, baseline), text);
    painter.end();
    TextInk ink;
    int top = 0;
    while (top < image.height() && !inked(image, top))
        ++top;
    if (top == image.height())
        return ink; // blanks alone
    int bottom = image.height() - 1;
    while (!inked(image, bottom))
        --bottom;
    ink.above = baseline - static_cast<int>(std::floor(top / scale));
    ink.below = static_cast<int>(std::ceil((bottom + 1) / scale)) - baseline;
    return ink;
}

} // namespace

TextInk textInk(const QString &text, const QFont &font, qreal scale)
{
    // The windows' captions are few, and the result window, made afresh on
    // every draw, shows the same ones again.
    static QHash<QString, TextInk> measured;
    const QString key = text + u'\n' + font.key() + u'\n' + QString::number(scale);
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    const TextInk ink = measure(text, font, scale);
    measured.insert(key, ink);
    return ink;
}

} // namespace design
