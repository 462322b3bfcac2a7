#include "TestSupport.h"
#include "forms/frmAbout.h"
#include "forms/frmDisplay.h"
#include "forms/frmFarewell.h"
#include "forms/frmMain.h"
#include "ui/design/ClassicStyle.h"
#include "ui/design/Colours.h"
#include "ui/design/Design.h"

#include <QCheckBox>
#include <QHash>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>

#include <cmath>

// The colours and the marks of the windows as a platform theme meets them:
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

    static QStringList names()
    {
        return {QStringLiteral("frmMain"), QStringLiteral("frmDisplay"), QStringLiteral("frmAbout"),
                QStringLiteral("frmFarewell")};
    }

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

double contrast(QRgb a, QRgb b)
{
    return design::contrastRatio(QColor(a), QColor(b));
}

// The control and 3 pixels around it, as its window draws them.
QImage around(QWidget *control)
{
    QWidget *window = control->window();
    return window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-3, -3, 3, 3))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

enum class Road {
    AtStart,                  // the scheme is there before the windows
    ApplicationPaletteChange, // then the application's palette changes
    ClassPaletteChange,       // then the palettes of the classes
    ThemeChange,              // then both, and the windows hear the theme changed
};

} // namespace

class TestColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void coloursHoldOnEveryRoad_data();
    void coloursHoldOnEveryRoad();
    void focusShows_data();
    void focusShows();
    void keyboardCuesFromTheFirstKey();
    void checkBoxStandsOut_data();
    void checkBoxStandsOut();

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
    for (const QString &name : Windows::names()) {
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
    for (const QString &name : Windows::names()) {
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

void TestColours::focusShows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dark");
    for (bool dark : {false, true}) {
        const char *scheme = dark ? "dark scheme" : "no scheme";
        for (const QString &name : Windows::names()) {
            for (const design::Control &c : Windows::designOf(name)) {
                using design::Kind;
                const bool marked = c.kind == Kind::Button || c.kind == Kind::WrapButton || c.kind == Kind::CheckBox
                    || c.kind == Kind::GraphicalCheckBox || c.kind == Kind::Picture;
                if (c.tabIndex != design::kNoTab && marked)
                    QTest::addRow("%s %s, %s", qPrintable(name), c.name, scheme)
                        << name << QString::fromLatin1(c.name) << dark;
            }
        }
        // A message box is the scheme's through and through: its buttons show
        // the focus on the scheme's faces.
        QTest::addRow("message box Yes, %s", scheme) << QString() << QStringLiteral("Yes") << dark;
        QTest::addRow("message box No, %s", scheme) << QString() << QStringLiteral("No") << dark;
    }
}

// A keyboard user sees where the focus is: the control and what lies around
// it change, in at least (width + height) / 2 pixels, by a contrast ratio of 3
// or more between the focus on it and the focus moved on with Tab.
void TestColours::focusShows()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkScheme(0));
    const Windows windows;
    QMessageBox box(QMessageBox::Question, QStringLiteral("QV Orbalin"), QStringLiteral("A question?"),
                    QMessageBox::Yes | QMessageBox::No);
    QWidget *form = window.isEmpty() ? static_cast<QWidget *>(&box) : windows[window];
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QWidget *stop = window.isEmpty() ? box.button(control == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)
                                     : form->findChild<QWidget *>(control);
    QVERIFY(stop && stop->isEnabled());

    stop->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(stop, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != stop);
    const QImage away = around(stop);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), stop);
    const QImage focused = around(stop);
    QApplication::setPalette(m_original);

    QCOMPARE(focused.size(), away.size());
    int strong = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x)
            strong += contrast(focused.pixel(x, y), away.pixel(x, y)) >= 3.0 ? 1 : 0;
    }
    const double scale = stop->devicePixelRatioF();
    const int least = static_cast<int>(std::lround((stop->width() + stop->height()) / 2.0 * scale));
    QVERIFY2(strong >= least,
             qPrintable(QStringLiteral("%1 pixels change by 3:1 or more, fewer than %2").arg(strong).arg(least)));
}

// The desktop shows the focus from the first key of a run on: none before
// it; after it, in the windows then open and in every window opened later,
// however the focus came to its control (a window opened from the keyboard
// has had no Tab of its own).
void TestColours::keyboardCuesFromTheFirstKey()
{
    QApplication::setStyle(new ClassicStyle); // a style that has seen no key yet
    // A window of two buttons; not a dialog, where the focused button is also
    // the default one and wears its frame.
    struct Dialog : QWidget {
        QPushButton *first = new QPushButton(QStringLiteral("First"), this);
        QPushButton *second = new QPushButton(QStringLiteral("Second"), this);
        Dialog()
        {
            resize(240, 80);
            first->setGeometry(10, 10, 100, 30);
            second->setGeometry(120, 10, 100, 30);
            show();
            activateWindow();
        }
        // Pixels of the first button that change by 3:1 or more between the
        // focus on it and on the other, neither moved by a key.
        int focusMark()
        {
            second->setFocus(Qt::OtherFocusReason);
            const QImage away = around(first);
            first->setFocus(Qt::OtherFocusReason);
            const QImage focused = around(first);
            int strong = 0;
            for (int y = 0; y < focused.height(); ++y) {
                for (int x = 0; x < focused.width(); ++x)
                    strong += contrast(focused.pixel(x, y), away.pixel(x, y)) >= 3.0 ? 1 : 0;
            }
            return strong;
        }
    };
    const int least = static_cast<int>(std::lround((100 + 30) / 2.0 * qApp->devicePixelRatio()));

    Dialog before;
    QVERIFY(QTest::qWaitForWindowActive(&before));
    QCOMPARE(before.focusMark(), 0);

    QTest::keyClick(&before, Qt::Key_Shift);
    QVERIFY2(before.focusMark() >= least, "in the window open at the first key");

    Dialog after;
    QVERIFY(QTest::qWaitForWindowActive(&after));
    QVERIFY2(after.focusMark() >= least, "in a window opened after the first key");

    installStyle();
}

void TestColours::checkBoxStandsOut_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("unticked") << false;
    QTest::newRow("ticked") << true;
}

// A tradition box can be found on its white background by someone who sees
// little: each side of the box stands 3:1 or more from the background.
void TestColours::checkBoxStandsOut()
{
    QFETCH(bool, ticked);
    const Windows windows;
    auto *check = windows[QStringLiteral("frmMain")]->findChild<QCheckBox *>(QStringLiteral("chkGoodLuck(6)"));
    check->setChecked(ticked);
    QStyleOptionButton option;
    option.initFrom(check);
    const double scale = check->devicePixelRatioF();
    const QRect logical = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    const QRect box(QPoint(static_cast<int>(logical.left() * scale), static_cast<int>(logical.top() * scale)),
                    QSize(static_cast<int>(logical.width() * scale), static_cast<int>(logical.height() * scale)));
    const QImage seen = check->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = check->palette().color(QPalette::Window).rgb();

    // Along each side, one of its three outermost lines stands out over the
    // middle of its length (the corners may be rounded).
    const auto sideStands = [&](bool horizontal, bool far) {
        const int length = horizontal ? box.width() : box.height();
        for (int inset = 0; inset < 3; ++inset) {
            bool stands = true;
            for (int along = length / 5; along < length - length / 5 && stands; ++along) {
                const int across = far ? (horizontal ? box.bottom() : box.right()) - inset
                                       : (horizontal ? box.top() : box.left()) + inset;
                const QPoint at = horizontal ? QPoint(box.left() + along, across) : QPoint(across, box.top() + along);
                stands = contrast(seen.pixel(at), background) >= 3.0;
            }
            if (stands)
                return true;
        }
        return false;
    };
    QVERIFY2(sideStands(true, false), "top");
    QVERIFY2(sideStands(true, true), "bottom");
    QVERIFY2(sideStands(false, false), "left");
    QVERIFY2(sideStands(false, true), "right");
}

QVO_TEST_MAIN(TestColours)
#include "tst_colours.moc"
