#include "TestSupport.h"
#include "windows/Design.h"
#include "windows/frmAbout.h"
#include "windows/frmDisplay.h"
#include "windows/frmFarewell.h"
#include "windows/frmMain.h"

#include <QCheckBox>
#include <QHash>
#include <QMenuBar>

// The colours of the windows as a platform theme meets them:
// Qt's GTK theme hands a dark scheme to the application and to classes of
// widget, and changes it while the windows are open. A program of its own,
// as the palettes it hands out reach every widget the run makes.

namespace {

// Every colour of a palette, role by role, in every colour group.
QString coloursOf(const QPalette &palette)
{
    QStringList colours;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours.append(palette.color(group, static_cast<QPalette::ColorRole>(role)).name(QColor::HexArgb));
    }
    return colours.join(QLatin1Char(' '));
}

// A dark scheme in one of two shades; a class of widget gets it a little
// tinted, as a platform theme gives a button or a text box colours of its own.
QPalette darkScheme(int shade, int tint = 0)
{
    const int grey = 0x30 + 0x20 * shade;
    QPalette dark(QColor(grey, grey, grey + tint), QColor(grey + 0x10, grey + 0x10, grey + 0x10 + tint));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        dark.setColor(role, QColor(0xF0 - tint, 0xF0, 0xF0 - 2 * shade));
    dark.setColor(QPalette::Base, QColor(grey - 0x18, grey - 0x18 + tint, grey - 0x18));
    return dark;
}

constexpr const char *kThemedClasses[] = {"QWidget", "QDialog",   "QAbstractButton", "QPushButton",    "QCheckBox",
                                          "QLabel",  "QGroupBox", "QLineEdit",       "QPlainTextEdit", "QMenuBar"};

void setClassPalettes(int shade)
{
    int tint = 1;
    for (const char *className : kThemedClasses)
        QApplication::setPalette(darkScheme(shade, tint++), className);
}

// The program's four windows as a run has them: the result window after a
// draw of every tradition, the farewell window loaded by that draw.
class Windows
{
public:
    Windows()
    {
        frmMain *main = m_run.app.forms().main();
        for (int i = 0; i < kSymbolTypeCount; ++i)
            main->chkGoodLuck(i)->setChecked(true);
        main->cmdNext_Click();
        m_about = std::make_unique<frmAbout>(m_run.app);
    }

    FormWindow *operator[](const QString &name) const
    {
        Forms &forms = m_run.app.forms();
        if (name == QLatin1String("frmMain"))
            return forms.main();
        if (name == QLatin1String("frmDisplay"))
            return forms.display();
        if (name == QLatin1String("frmFarewell"))
            return forms.farewell();
        return m_about.get();
    }

    static std::span<const design::Control> designOf(const QString &name)
    {
        if (name == QLatin1String("frmMain"))
            return frmMain::designTable();
        if (name == QLatin1String("frmDisplay"))
            return frmDisplay::designTable();
        if (name == QLatin1String("frmFarewell"))
            return frmFarewell::designTable();
        return frmAbout::designTable();
    }

    static inline const QStringList names = {QStringLiteral("frmMain"), QStringLiteral("frmDisplay"),
                                             QStringLiteral("frmAbout"), QStringLiteral("frmFarewell")};

private:
    mutable TestRun m_run;
    std::unique_ptr<frmAbout> m_about; // gone before the run it belongs to
};

// A control the design leaves wholly to the system.
bool leftToTheSystem(const design::Control &c)
{
    const bool textBox = c.kind == design::Kind::TextBox || c.kind == design::Kind::MultiLineTextBox;
    return textBox && c.foreground == design::kNoColour && c.background == design::kNoColour;
}

enum class Road {
    AtStart, // the scheme is there before the windows
    ApplicationPaletteChange, // then the application's palette changes
    ClassPaletteChange, // then the palettes of the classes
    ThemeChange, // then both, and the windows hear the theme changed
};

} // namespace

class TestColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void coloursHoldOnEveryRoad_data();
    void coloursHoldOnEveryRoad();

private:
    // Every control's colours, made where no scheme of a desktop reaches:
    // "window/control" to its colours.
    QHash<QString, QString> m_plain;
    QPalette m_original;
};

void TestColours::initTestCase()
{
    m_original = QApplication::palette();
    const Windows windows;
    for (const QString &name : Windows::names) {
        for (const design::Control &c : Windows::designOf(name)) {
            const QString control = QString::fromLatin1(c.name);
            m_plain.insert(name + QLatin1Char('/') + control,
                           coloursOf(windows[name]->findChild<QWidget *>(control)->palette()));
        }
    }
}

void TestColours::coloursHoldOnEveryRoad_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Road>("road");
    for (const QString &name : Windows::names) {
        const QByteArray window = name.toLatin1();
        QTest::addRow("%s, scheme at start", window.constData()) << name << Road::AtStart;
        QTest::addRow("%s, application palette changes", window.constData()) << name << Road::ApplicationPaletteChange;
        QTest::addRow("%s, class palettes change", window.constData()) << name << Road::ClassPaletteChange;
        QTest::addRow("%s, theme changes", window.constData()) << name << Road::ThemeChange;
    }
}

// Where the design fixes the colours, every road a scheme takes leaves them
// as they are with no scheme at all; what the design leaves to the system
// shows the scheme as Qt hands it to that kind of widget, now.
void TestColours::coloursHoldOnEveryRoad()
{
    QFETCH(QString, window);
    QFETCH(Road, road);
    QApplication::setPalette(darkScheme(0));
    setClassPalettes(0);
    const Windows windows;
    FormWindow *form = windows[window];
    form->show();
    if (road == Road::ApplicationPaletteChange || road == Road::ThemeChange)
        QApplication::setPalette(darkScheme(1));
    if (road == Road::ClassPaletteChange || road == Road::ThemeChange)
        setClassPalettes(1);
    if (road == Road::ThemeChange) {
        QEvent themeChange(QEvent::ThemeChange);
        QApplication::sendEvent(form, &themeChange);
    }
    // Qt tells the widgets of a new palette through the event queue.
    QCoreApplication::sendPostedEvents();

    for (const design::Control &c : Windows::designOf(window)) {
        const QString name = QString::fromLatin1(c.name);
        const QWidget *control = form->findChild<QWidget *>(name);
        const QString expected = leftToTheSystem(c) ? coloursOf(QApplication::palette(control))
                                                    : m_plain.value(window + QLatin1Char('/') + name);
        QVERIFY2(coloursOf(control->palette()) == expected,
                 qPrintable(name + QStringLiteral(": ") + coloursOf(control->palette()) + QStringLiteral(", not ")
                            + expected));
    }
    if (QMenuBar *bar = form->formMenuBar())
        QCOMPARE(coloursOf(bar->palette()), coloursOf(QApplication::palette(bar)));

    QApplication::setPalette(m_original);
}

QVO_TEST_MAIN(TestColours)
#include "tst_colours.moc"
