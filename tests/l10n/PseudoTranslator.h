#pragma once

#include <QFile>
#include <QHash>
#include <QTranslator>
#include <QXmlStreamReader>

// A translation into no language at all: every text of a translation source
// (.ts) comes back in marks, "‹Find My Good luck Symbol›". Only a text that
// is in the source and is looked up under its own context is marked, so a
// text shown without being marked either never went through the translation
// system or is missing from the translation sources (run the
// update_translations target).
class PseudoTranslator final : public QTranslator
{
public:
    static constexpr QChar kOpen = QChar(0x2039);
    static constexpr QChar kClose = QChar(0x203A);

    struct Message {
        QString context;
        QString source;
        QString comment;        // the translator's note (extracomment)
        QString disambiguation; // the comment passed to tr(), if any
    };

    // Numbered, every mark carries the message's place in the source as
    // well, "‹#12 Find My Good luck Symbol›", to tell apart the same text
    // under two contexts.
    explicit PseudoTranslator(const QString &tsFile, bool numbered = false)
    {
        QFile file(tsFile);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}, {}};
            } else if (name == QLatin1String("source")) {
                message.source = readText(xml);
            } else if (name == QLatin1String("comment")) {
                message.disambiguation = readText(xml);
            } else if (name == QLatin1String("extracomment")) {
                message.comment = readText(xml);
            } else if (name == QLatin1String("translation")) {
                const QString number = QStringLiteral("#%1 ").arg(m_messages.size());
                m_messages.append(message);
                m_marked.insert(key(message.context, message.source, message.disambiguation),
                                marked(numbered ? number + message.source : message.source));
            }
        }
    }

    bool isEmpty() const override { return m_marked.isEmpty(); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(n);
        return m_marked.value(
            key(QString::fromUtf8(context), QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)));
    }

    const QList<Message> &messages() const { return m_messages; }

    static QString marked(const QString &text) { return kOpen + text + kClose; }

private:
    static QString key(const QString &context, const QString &source, const QString &disambiguation)
    {
        return context + QChar(0) + source + QChar(0) + disambiguation;
    }

    // The text of an element, with the characters XML cannot hold written
    // as <byte value="xd"/>, as the translation sources write them.
    static QString readText(QXmlStreamReader &xml)
    {
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters())
                text += xml.text();
            else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
                text += byteValue(xml.attributes().value(QLatin1String("value")));
            else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
                break;
        }
        return text;
    }

    // "xd" is hexadecimal, "13" decimal.
    static QChar byteValue(QStringView value)
    {
        const bool hex = value.startsWith(QLatin1Char('x'));
        return QChar(static_cast<char16_t>((hex ? value.mid(1) : value).toUInt(nullptr, hex ? 16 : 10)));
    }

    QList<Message> m_messages;
    QHash<QString, QString> m_marked;
};
