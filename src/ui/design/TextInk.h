#pragma once

#include <QFont>
#include <QString>

namespace design {

// How far a line of text's ink reaches above and below its baseline, in
// pixels, as a painter draws it at the given scale. The font's own figures
// (its ascent and descent, its outlines' bounds) fall short where the letters
// of another script come from a font that stands in for it, and for the marks
// above and below them: a Devanagari vowel sign, an Arabic hamza or kasra.
// Measured once for each text, font and scale of the run.
struct TextInk {
    int above = 0;
    int below = 0;
};
TextInk textInk(const QString &text, const QFont &font, qreal scale);

} // namespace design
