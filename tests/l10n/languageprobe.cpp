// Starts as the program starts, as far as its language goes, and prints what
// came of it as JSON: the language chosen ("" for English), the layout
// direction, and the captions of a message box's Yes button and of the main
// window's File menu.
//
//   qvo-language-probe          (the locale comes from the environment)

#include "app/Language.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString language = installTranslations(application);
    const QJsonObject result{
        {QStringLiteral("language"), language},
        {QStringLiteral("direction"),
         QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR")},
        {QStringLiteral("yes"), QCoreApplication::translate("QPlatformTheme", "&Yes")},
        {QStringLiteral("file"), QCoreApplication::translate("Menus", "&File")},
    };
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
