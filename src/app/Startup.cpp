#include "Startup.h"

#include "platform/DesktopSession.h"
#include "ui/design/ClassicStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

#include <csignal>
#include <cstring>

void installFontSubstitutes(const QString &language)
{
#ifndef Q_OS_WIN
    // DejaVu Sans is close to Verdana in shape and width, and has Arabic.
    QStringList families{QStringLiteral("DejaVu Sans")};
    if (!language.isEmpty()) {
        // Left to itself, fontconfig picks the Chinese or Japanese manner of
        // the characters both share by the locale's language, which need not
        // be the language shown; fonts missing are passed over.
        constexpr struct {
            const char *language;
            const char *family;
        } kHan[] = {
            {"ja", "Noto Sans CJK JP"},    {"ko", "Noto Sans CJK KR"}, {"zh_TW", "Noto Sans CJK TC"},
            {"zh_HK", "Noto Sans CJK HK"}, {"zh", "Noto Sans CJK SC"},
        };
        for (const auto &han : kHan) {
            const QLatin1String prefix(han.language);
            if (language == prefix || language.startsWith(prefix + QLatin1Char('_'))) {
                families.append(QString::fromLatin1(han.family));
                break;
            }
        }
        // Devanagari is named only for a language written in it. Once a font
        // is named after DejaVu Sans, Qt has fontconfig rank every installed
        // font behind them, for every script a text is in; with none named,
        // only for a character DejaVu Sans lacks, and Arabic lacks none.
        // Devanagari in another language still takes fontconfig's choice,
        // the same Noto font.
        if (QLocale(language).script() == QLocale::DevanagariScript)
            families.append(QStringLiteral("Noto Sans Devanagari"));
    }
    for (const QString &windowsFont : {QStringLiteral("Verdana"), QStringLiteral("MS Sans Serif")}) {
        // A system that has the font itself draws with it, the look-alikes
        // standing behind it for what it lacks. (styles() finds a family by
        // its name alone; hasFamily() would first have fontconfig resolve it
        // as an alias, at fifty times the cost.)
        QFont::insertSubstitutions(
            windowsFont, QFontDatabase::styles(windowsFont).isEmpty() ? families : QStringList(windowsFont) + families);
    }
#else
    Q_UNUSED(language);
#endif
}

QByteArray preferredPlatform(int argc, const char *const *argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = waylandSession();
    if (wayland && x11)
        return QByteArrayLiteral("xcb;wayland");
    if (wayland)
        return QByteArrayLiteral("wayland");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return {};
}

void installStyle()
{
    // The application takes the style over and deletes it at the end.
    QApplication::setStyle(new ClassicStyle);
}

void surviveClosedOutput()
{
#ifdef Q_OS_UNIX
    // A handler that does nothing rather than SIG_IGN: an ignored signal
    // stays ignored in the programs we start (the browser), a handler does not.
    struct sigaction action {
    };
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
#endif
}
