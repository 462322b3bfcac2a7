#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The text of an INI file as QSettings (IniFormat) reads and writes it,
// handled in memory, so that the settings store needs no folder but its
// file's own: sections in brackets, "key=value" lines, keys escaped with
// percent signs (a backslash standing for "/"), values in quotes where they
// need them, with backslash escapes, and UTF-8.
namespace ini {

// Every text value by its full key, "section/key" (a key of the General
// section stands alone), as QSettings gives it with value(key).toString():
// a list, or a value of a type that is no text, reads as the empty text.
QHash<QString, QString> values(const QByteArray &text);

// The text with one value set under its full key: the line that holds the
// key is rewritten, or the line is added to the key's section, or a new
// section at the end holds it. Every other byte stays as it was.
QByteArray withValue(const QByteArray &text, const QString &key, const QString &value);

} // namespace ini
