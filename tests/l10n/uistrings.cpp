// Writes the list of interface texts for translators: every message of a
// translation source except the symbols' names and descriptions, each with
// where the program shows it and how much room it has there, found by
// walking every window, menu and message box under a pseudo-translation.
//
//   qvo-ui-strings TS-FILE OUTPUT.json
//
// OUTPUT.json is a JSON list of {"context", "source", "comment",
// "disambiguation", "where": [...]}, written whole or not at all.

#include "PseudoTranslator.h"
#include "TextTour.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {

// The messages a text shows, by their numbers: "‹#12 ...›", nested where a
// message holds others.
QList<int> messagesIn(const QString &text)
{
    static const QRegularExpression mark(QString(PseudoTranslator::kOpen) + QStringLiteral("#(\\d+) "));
    QList<int> numbers;
    for (const QRegularExpressionMatch &match : mark.globalMatch(text))
        numbers.append(match.captured(1).toInt());
    return numbers;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    installStyle();
    if (argc != 3) {
        std::fputs("usage: qvo-ui-strings TS-FILE OUTPUT.json\n", stderr);
        return 2;
    }
    PseudoTranslator pseudo(QString::fromLocal8Bit(argv[1]), true);
    if (pseudo.isEmpty()) {
        std::fprintf(stderr, "qvo-ui-strings: no messages in %s\n", argv[1]);
        return 1;
    }
    QCoreApplication::installTranslator(&pseudo);

    // Where each message shows; a control's caption read out by a screen
    // reader is not a place of its own.
    QHash<int, QStringList> places;
    for (const texttour::Seen &s : texttour::tour()) {
        for (int number : messagesIn(s.text)) {
            QString place = s.window + QStringLiteral(": ") + s.control;
            if (!s.size.isEmpty())
                place += QStringLiteral(", ") + s.size;
            QStringList &where = places[number];
            // What a screen reader says of a control that shows the text
            // anyway is no place of its own.
            const QString control = s.window + QStringLiteral(": ") + s.control.section(QStringLiteral(" ("), 0, 0);
            const bool heard = s.control.endsWith(QLatin1String("(heard by a screen reader)"));
            if (heard
                && std::any_of(where.cbegin(), where.cend(), [&](const QString &p) { return p.startsWith(control); }))
                continue;
            if (!where.contains(place))
                where.append(place);
        }
    }
    QJsonArray list;
    int unseen = 0;
    for (qsizetype number = 0; number < pseudo.messages().size(); ++number) {
        const PseudoTranslator::Message &message = pseudo.messages().at(number);
        if (message.context.endsWith(QLatin1String("Symbols")))
            continue; // the names and descriptions are translated from the catalog's own list
        QStringList where = places.value(static_cast<int>(number));
        if (message.context.startsWith(QLatin1Char('Q')) && message.context != QLatin1String("QGuiApplication"))
            where.append(QStringLiteral("Qt's own text: where Debian translates Qt into the language (Arabic, Chinese, "
                                        "Japanese) that translation is shown instead; Hindi needs this one"));
        if (message.context == QLatin1String("QGuiApplication"))
            where.append(QStringLiteral("not shown: \"LTR\" or \"RTL\", the direction the language is written in"));
        if (where.isEmpty()) {
            ++unseen;
            std::fprintf(stderr, "qvo-ui-strings: not seen on screen: %s / %s\n", qPrintable(message.context),
                         qPrintable(message.source));
        }
        list.append(QJsonObject{
            {QStringLiteral("context"), message.context},
            {QStringLiteral("source"), message.source},
            {QStringLiteral("comment"), message.comment},
            {QStringLiteral("disambiguation"), message.disambiguation},
            {QStringLiteral("where"), QJsonArray::fromStringList(where)},
        });
    }

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(list).toJson(QJsonDocument::Indented)) < 0
        || !out.commit()) {
        std::fprintf(stderr, "qvo-ui-strings: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(stderr, "qvo-ui-strings: %lld texts written, %d not seen\n", static_cast<long long>(list.size()),
                 unseen);
    return unseen == 0 ? 0 : 1;
}
