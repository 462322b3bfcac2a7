#include "Language.h"

#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations, among the resources.
constexpr char kFolder[] = ":/i18n/";
constexpr char kProgram[] = "qv-orbalin_";

// Qt's own texts that the windows show: the buttons of the message boxes and
// the menu of a text box. Debian translates them for many languages, and its
// translation is used where it has one; the program's own translation holds
// them too, for the languages Debian's lacks (Hindi among them).
[[maybe_unused]] constexpr const char *kQtTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
};

QString resource(const QString &language)
{
    return QLatin1String(kFolder) + QLatin1String(kProgram) + language + QStringLiteral(".qm");
}

// A translation of this program or of Qt, installed for the rest of the run.
// (Qt installs a translation with no text in it too, but says it did not.)
QTranslator *install(QCoreApplication &application, const QString &file, const QString &folder = QString())
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(file, folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

// Whether messages are to be in the C (POSIX) locale, as the C library
// decides it: the first of LC_ALL, LC_MESSAGES and LANG that is set. Qt
// itself reads LANGUAGE even then, and "C.UTF-8" as no C locale at all.
bool messagesInTheCLocale()
{
#ifdef Q_OS_UNIX
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
#else
    return QLocale::system().language() == QLocale::C;
#endif
}

} // namespace

QString translationFor(const QStringList &uiLanguages)
{
    // "ja-JP", "ja-Jpan-JP", "ja": the first one the program has a
    // translation of wins, unless English comes first.
    for (const QString &uiLanguage : uiLanguages) {
        QString name = uiLanguage;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (name == QLatin1String("C") || name == QLatin1String("en") || name.startsWith(QLatin1String("en_")))
            return QString();
        if (QFile::exists(resource(name)))
            return name;
    }
    return QString();
}

QString installTranslations(QCoreApplication &application)
{
    // With messages in the C locale the program speaks English, as a program
    // translated with gettext does, whatever LANGUAGE lists.
    if (messagesInTheCLocale())
        return QString();
    const QString language = translationFor(QLocale::system().uiLanguages());
    if (language.isEmpty() || installTranslation(application, language).isEmpty())
        return QString();
    return language;
}

QList<QTranslator *> installTranslation(QCoreApplication &application, const QString &language)
{
    QList<QTranslator *> installed;
    QTranslator *own = install(application, resource(language));
    if (!own)
        return installed;
    installed.append(own);
    // Qt's own texts: Debian's translation where it has one for the language,
    // searched before the program's, which holds them for the others.
    if (QTranslator *qt = install(application, QStringLiteral("qtbase_") + language,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed.append(qt);

    // The translation says which way its language runs; where it does not,
    // the language's own direction holds.
    //: Translate as "RTL" for a language written from right to left (Arabic, Hebrew), so that every window is
    //: mirrored; as "LTR" for any other.
    const QString direction = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    if (direction == QLatin1String("RTL"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    else if (direction == QLatin1String("LTR"))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    else
        QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
    return installed;
}
