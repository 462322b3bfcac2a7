#include "IniText.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVariant>

#include <algorithm>
#include <iterator>
#include <optional>

namespace ini {

namespace {

// One line of the file as QSettings cuts it: a section header, a key with its
// value, or something it passes over. A quoted value may run over several
// lines of text; a comment (";" at the start, or outside quotes) ends it.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1; // where the first "=" outside quotes stands
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool nextLine(QByteArrayView data, qsizetype &position, Line &line)
{
    line = Line{};
    qsizetype start = position;
    while (start < data.size() && isSpace(data[start]))
        ++start;
    bool inQuotes = false;
    qsizetype i = start;
    while (i < data.size()) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < data.size()) {
                const char escaped = data[i++];
                // A backslash before a line end joins the next line, which
                // may end in \r\n or \n\r.
                if (i < data.size() && ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                // A comment line: skipped, with the space after it.
                while (i < data.size() && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < data.size() && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    position = i;
    line.start = start;
    line.end = i;
    return line.end > line.start;
}

int hexValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A key or section name: %XX and %UXXXX stand for characters, a backslash for
// "/".
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    QString result;
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = first + digits <= decoded.size();
        const ushort code = ok ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            result += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                   || c == '.') {
            result += static_cast<char>(c);
        } else if (c <= 0xFF) {
            result += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            result += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
    return result;
}

QString chopTrailingSpaces(QString text, qsizetype limit)
{
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

// A value: quoted parts, backslash escapes (\n, \x41, \101 ...), and outside
// quotes a comma between the items of a list. Nothing when it is a list.
std::optional<QString> unescapedValue(QByteArrayView raw)
{
    static constexpr char kEscapes[][2]
        = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
           {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QString result;
    bool inQuotes = false;
    bool quoted = false; // the value so far came in quotes: its spaces are its own
    qsizetype chopLimit = 0;
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        chopLimit = result.size();
    };
    skipSpaces();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= raw.size())
                break;
            const char e = raw[i++];
            const auto *escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                              [e](const char(&pair)[2]) { return pair[0] == e; });
            if (escape != std::end(kEscapes)) {
                result += QLatin1Char((*escape)[1]);
            } else if ((e == 'x' && i < raw.size() && hexValue(static_cast<uchar>(raw[i])) >= 0)
                       || (e >= '0' && e <= '7')) {
                // \x and the hex digits after it, or up to the end of the
                // octal digits after a backslash, make one character.
                const int base = e == 'x' ? 16 : 8;
                int code = e == 'x' ? 0 : e - '0';
                for (int digit = 0;
                     i < raw.size() && (digit = hexValue(static_cast<uchar>(raw[i]))) >= 0 && digit < base; ++i)
                    code = (code * base + digit) & 0xFFFF;
                result += QChar(static_cast<char16_t>(code));
            } else if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r')
                       && raw[i] != e) {
                ++i; // a line joined to the next
            }
            // What an escape stands for is never trimmed.
            chopLimit = result.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            qsizetype j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            result += QString::fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    return quoted ? result : chopTrailingSpaces(result, chopLimit);
}

// What QSettings makes of a value's text, as text: "@@" stands for "@", and
// other texts starting with "@" name a value of another type.
QString textOf(const QString &value)
{
    if (!value.startsWith(u'@'))
        return value;
    if (value.endsWith(u')')) {
        if (value.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(QStringView(value).sliced(11).chopped(1).toLatin1());
        if (value.startsWith(QLatin1String("@String(")))
            return QStringView(value).sliced(8).chopped(1).toString();
        const bool dateTime = value.startsWith(QLatin1String("@DateTime("));
        if (dateTime || value.startsWith(QLatin1String("@Variant("))) {
            QByteArray bytes = QStringView(value).sliced(dateTime ? 10 : 9).chopped(1).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant variant;
            stream >> variant;
            return variant.toString();
        }
        if (value.startsWith(QLatin1String("@Rect(")) || value.startsWith(QLatin1String("@Size("))
            || value.startsWith(QLatin1String("@Point(")) || value == QLatin1String("@Invalid()"))
            return QString();
    }
    return value.startsWith(QLatin1String("@@")) ? value.sliced(1) : value;
}

QByteArray escapedValue(const QString &value)
{
    // A text that starts with "@" gets another, so that it never reads as a
    // value of another type.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfHex = false; // after \x.. or \0 a hex digit would join the escape
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfHex && hexValue(c) >= 0) {
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case '\0':
            result += "\\0";
            escapeNextIfHex = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                result += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHex = true;
            } else {
                result += toUtf8(QStringView(&qc, 1));
            }
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

QByteArray sectionHeader(const QString &section)
{
    if (section.isEmpty())
        return "[General]";
    const QByteArray name = escapedKey(section);
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return "[%General]";
    return '[' + name + ']';
}

// A key's line: its full key and where the line lies.
struct KeyLine {
    QString key;
    QString section; // with its "/", or empty for the General section
    QByteArray value;
    qsizetype start;
    qsizetype end;
};

// Where each section's last line ends, by the section's name as above.
struct Parsed {
    QList<KeyLine> keys;
    QHash<QString, qsizetype> sectionEnds;
};

Parsed parse(QByteArrayView data)
{
    Parsed parsed;
    // QSettings skips a UTF-8 byte order mark.
    const qsizetype bom = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype position = bom;
    QString section;
    Line line;
    while (nextLine(data, position, line)) {
        const QByteArrayView text = data.sliced(line.start, line.end - line.start);
        if (text.startsWith('[')) {
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = text.size();
            const QByteArrayView name = text.sliced(1, close - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = unescapedKey(name) + u'/';
            parsed.sectionEnds.insert(section, line.end);
            continue;
        }
        if (line.equals < 0)
            continue;
        const qsizetype equals = line.equals - line.start;
        parsed.keys.append({section + unescapedKey(text.first(equals).trimmed()), section,
                            text.sliced(equals + 1).toByteArray(), line.start, line.end});
        parsed.sectionEnds.insert(section, line.end);
    }
    return parsed;
}

} // namespace

QHash<QString, QString> values(const QByteArray &text)
{
    QHash<QString, QString> result;
    const Parsed parsed = parse(text);
    for (const KeyLine &line : parsed.keys) {
        const std::optional<QString> value = unescapedValue(line.value);
        result.insert(line.key, value ? textOf(*value) : QString());
    }
    return result;
}

QByteArray withValue(const QByteArray &text, const QString &key, const QString &value)
{
    const Parsed parsed = parse(text);
    for (auto it = parsed.keys.crbegin(); it != parsed.keys.crend(); ++it) {
        if (it->key != key)
            continue;
        // The last line of the key is the one that counts: it takes the value.
        const QByteArray line = escapedKey(key.sliced(it->section.size())) + '=' + escapedValue(value);
        return QByteArray(text).replace(it->start, it->end - it->start, line);
    }
    const qsizetype slash = key.indexOf(u'/');
    const QString section = slash < 0 ? QString() : key.first(slash + 1);
    const QByteArray line = escapedKey(key.sliced(section.size())) + '=' + escapedValue(value);
    if (const auto end = parsed.sectionEnds.constFind(section); end != parsed.sectionEnds.cend())
        return QByteArray(text).insert(*end, '\n' + line);
    QByteArray result = text;
    if (!result.isEmpty() && !result.endsWith('\n'))
        result += '\n';
    if (!result.isEmpty())
        result += '\n';
    return result + sectionHeader(section.chopped(section.isEmpty() ? 0 : 1)) + '\n' + line + '\n';
}

} // namespace ini
