// The yardstick for the start-up benchmark: the least a Qt Widgets program
// does to put a window with a line of text on screen, the size of the
// program's main window.

#include <QApplication>
#include <QLabel>
#include <QLocale>

namespace {

// The line is in the locale's language where the program speaks it, so that
// a translated start-up is set beside what any Qt program pays to show that
// script at all: its fonts found, opened and drawn.
QString goodLuck()
{
    switch (QLocale::system().language()) {
    case QLocale::Japanese:
        return QStringLiteral("幸運を祈ります");
    case QLocale::Chinese:
        return QStringLiteral("祝你好运");
    case QLocale::Arabic:
        return QStringLiteral("حظا سعيدا");
    case QLocale::Hindi:
        return QStringLiteral("शुभकामनाएँ");
    default:
        return QStringLiteral("Good luck");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(goodLuck());
    window.setWindowTitle(QStringLiteral("Bare Qt Widgets"));
    window.resize(563, 397);
    window.show();
    return QApplication::exec();
}
