#pragma once

#include <QList>
#include <QString>

class QCoreApplication;
class QTranslator;

// The program speaks the user's language when it has a translation of it: the
// first of the languages the user's locale lists (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them) that the program was translated into,
// unless English or the C locale comes first. Everyone else reads the English
// the program was written in, and an English start-up opens no translation.
//
// Installs that translation and Qt's own texts in the same language (the
// buttons of a message box, the menu of a text box): Debian's, or the
// program's own where Debian has none. Sets the layout direction the
// translation asks for, right to left for Arabic. Call once, after the
// application exists and before the first window. Returns the language
// chosen, such as "ja" or "zh_CN", or an empty text for English.
QString installTranslations(QCoreApplication &application);

// Installs the program's translation into a language it has one of, such as
// "ar", with Qt's own texts in that language, and sets the layout direction
// the translation asks for. Returns the translators, none when the program
// has no translation into the language; deleting them takes them out again.
QList<QTranslator *> installTranslation(QCoreApplication &application, const QString &language);

// The language a locale with these UI languages (QLocale::uiLanguages()) is
// shown in, from the translations compiled into the program: empty for
// English.
QString translationFor(const QStringList &uiLanguages);
