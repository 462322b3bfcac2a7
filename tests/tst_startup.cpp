/*
 * Checks the launcher's start-up sequence against the fake desktop and settings store that TestRun
 * supplies. The tests cover whether the update question is asked for a stored value, the order of
 * seed, message, random and end calls in the desktop's log, and a second running copy or a logout
 * ending the run. They also cover the mapping from a random value to a co-brand number and to the
 * label placed in front. Further tests show that closing the main window does not end the run,
 * that UnloadAllAndEnd ends it once, and how the Qt platform is chosen from the environment and
 * command line. One test uses the real QtDesktop and a real event loop instead of the fake.
 */
#include "TestSupport.h"
#include "forms/frmDisplay.h"
#include "forms/frmFarewell.h"
#include "forms/frmLauncher.h"
#include "forms/frmMain.h"
#include "ui/widgets/LinkLabel.h"

#include "platform/QtDesktop.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Unsorted; every comparison of this list uses zero or one name, so order does not matter.
QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names.append(widget->objectName());
    }
    return names;
}

// The comparisons below expect forms().loaded() to list forms in the order asserted there,
// launcher first.
QStringList loadedWindows(App &app)
{
    QStringList names;
    for (Form *form : app.forms().loaded())
        names.append(form->widget()->objectName());
    return names;
}

QWidget *frontOffer(frmMain *main)
{
    // childAt returns the topmost child at the cobrand label's centre, which is either lblCobrand
    // itself or a sibling lying over it.
    return main->lblCobrand()->parentWidget()->childAt(main->lblCobrand()->geometry().center());
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_run = std::make_unique<TestRun>(); }
    void cleanup()
    {
        m_run.reset();
        // Runs deferred deletes after the run is torn down, so no widget of this test survives
        // into the next init.
        flushDeletes();
    }

    void startup_data();
    void startup();
    void secondCopy();
    void logoutDuringTheQuestion_data();
    void logoutDuringTheQuestion();
    void quitRequestSeenByTheDesktop();
    void coBrand_data();
    void coBrand();
    void closingWindowsDoesNotEndTheRun();
    void unloadAllAndEnd();
    void platform_data();
    void platform();

private:
    std::unique_ptr<TestRun> m_run;
};

void TestStartup::startup_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asks");
    // An empty stored value leaves the key absent: no question is asked, yet the value is written
    // afterwards.
    QTest::newRow("first start") << QString() << false;
    QTest::newRow("checked a week ago") << QStringLiteral("2026-12-03") << false;
    QTest::newRow("reminder due") << QStringLiteral("2026-10-01") << true;
}

void TestStartup::startup()
{
    QFETCH(QString, stored);
    QFETCH(bool, asks);
    if (!stored.isEmpty())
        m_run->settings.setValue(QStringLiteral("Settings"), QStringLiteral("Duration"), stored);
    // One random value feeds the single "random" call that start-up makes for the co-brand draw.
    m_run->desktop.randoms = {0.0};
    QStringList visibleAtQuestion{QStringLiteral("not asked")};
    // The callback runs while the message would be on screen. It snapshots the visible windows at
    // that moment; "not asked" remains if no message comes.
    m_run->desktop.onMessage = [&](const FakeDesktop::Message &) { visibleAtQuestion = visibleWindows(); };

    frmLauncher *launcher = m_run->app.forms().launcher();

    // The question, when due, comes before any window is on view, once.
    QCOMPARE(m_run->desktop.messages.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(visibleAtQuestion, QStringList());
    QCOMPARE(m_run->desktop.log,
             asks ? QStringList({QStringLiteral("seed"), QStringLiteral("message"), QStringLiteral("random")})
                  : QStringList({QStringLiteral("seed"), QStringLiteral("random")}));
    // Asking, or a first start, stores the expected fixed value; an up-to-date stored value is
    // left as it was.
    QCOMPARE(m_run->settings.value(QStringLiteral("Settings"), QStringLiteral("Duration")),
             asks || stored.isEmpty() ? QStringLiteral("2026-12-10") : stored);

    frmMain *main = m_run->app.forms().mainIfLoaded();
    QVERIFY(main);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("frmMain")});
    QVERIFY(!launcher->isVisible());
    QCOMPARE(loadedWindows(m_run->app), QStringList({QStringLiteral("frmLauncher"), QStringLiteral("frmMain")}));
    // Start-up puts focus on Next and leaves every good-luck box unticked.
    QCOMPARE(main->focusWidget(), main->cmdNext());
    for (int i = 0; i < kSymbolTypeCount; ++i)
        QVERIFY(!main->chkGoodLuck(i)->isChecked());
    QCOMPARE(launcher->IMGIcon().size(), 1);
    QVERIFY(launcher->IMGIcon().constFirst().availableSizes().contains(QSize(32, 32)));
    QVERIFY(!m_run->desktop.endStatus);
}

void TestStartup::secondCopy()
{
    // otherCopy makes the fake desktop report an instance already running. The callback checks
    // that no window has been shown by the time the message appears.
    m_run->desktop.otherCopy = true;
    m_run->desktop.onMessage = [](const FakeDesktop::Message &) { QCOMPARE(visibleWindows(), QStringList()); };
    m_run->app.forms().launcher();

    QCOMPARE(m_run->desktop.messages.size(), 1);
    const FakeDesktop::Message &message = m_run->desktop.messages.first();
    QCOMPARE(message.text, QStringLiteral("Application is already running"));
    QCOMPARE(message.icon, Desktop::Icon::Information);
    QCOMPARE(message.buttons, Desktop::Buttons::Ok);
    QCOMPARE(message.caption, QStringLiteral("QV Orbalin"));
    // Dismissing it ends this copy, before anything else of the start-up.
    QCOMPARE(m_run->desktop.log, QStringList({QStringLiteral("message"), QStringLiteral("end")}));
    QCOMPARE(m_run->desktop.endStatus, std::optional<int>(0));
    QVERIFY(!m_run->app.forms().mainIfLoaded());
    // The run ended before the update check, so nothing was written to settings.
    QVERIFY(m_run->settings.value(QStringLiteral("Settings"), QStringLiteral("Duration")).isEmpty());
}

void TestStartup::logoutDuringTheQuestion_data()
{
    // The session's end closes the update question; what the closed box
    // gives back is no answer of the user's.
    QTest::addColumn<int>("closedAs");
    // The answer is stored as an int in the data and cast back to Desktop::Answer when the row
    // runs.
    QTest::newRow("closed as No") << int(Desktop::Answer::No);
    QTest::newRow("closed as Yes") << int(Desktop::Answer::Yes);
}

void TestStartup::logoutDuringTheQuestion()
{
    QFETCH(int, closedAs);
    m_run->settings.setValue(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("2026-10-01"));
    m_run->desktop.answers = {Desktop::Answer(closedAs)};
    // Setting quitting from inside the message callback stands for a session end that arrives
    // while the box is open.
    m_run->desktop.onMessage = [this](const FakeDesktop::Message &) { m_run->desktop.quitting = true; };
    m_run->app.forms().launcher();

    // The run ends there, with status 0, as a logout ends it anywhere else;
    // no window opens, no page, and the question comes again next time.
    QCOMPARE(m_run->desktop.log,
             QStringList({QStringLiteral("seed"), QStringLiteral("message"), QStringLiteral("end")}));
    QCOMPARE(m_run->desktop.endStatus, std::optional<int>(0));
    QVERIFY(!m_run->app.forms().mainIfLoaded());
    QCOMPARE(visibleWindows(), QStringList());
    QVERIFY(m_run->desktop.urls.isEmpty());
    QCOMPARE(m_run->settings.value(QStringLiteral("Settings"), QStringLiteral("Duration")),
             QStringLiteral("2026-10-01"));
    // Reads the INI file directly, so the kept value is checked on disk and not only through the
    // settings object.
    QCOMPARE(QSettings(m_run->settingsFile(), QSettings::IniFormat).value(QStringLiteral("Settings/Duration")),
             QVariant(QStringLiteral("2026-10-01")));
}

void TestStartup::quitRequestSeenByTheDesktop()
{
    // A session manager's Die reaches Qt's application object as a quit
    // request; the desktop seam remembers it for whoever opened the box it
    // closed.
    QtDesktop desktop;
    QVERIFY(!desktop.quitRequested());
    // The timer fires inside the message box's own event loop; the Quit event sent to the
    // application stands for the session manager's request.
    QTimer::singleShot(100, qApp, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    QElapsedTimer clock;
    clock.start();
    desktop.messageBox(QStringLiteral("There maybe an update"), Desktop::Icon::Information, Desktop::Buttons::YesNo,
                       QStringLiteral("QV Orbalin"));
    // Finishing within 5 s shows that the quit closed the box, not a user.
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(desktop.quitRequested());
    // The request also stopped every event loop to come until the main loop
    // runs: run it once, as the program would, so the next tests have theirs.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

void TestStartup::coBrand_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("front");

    // In these rows the number is r·6 + 1 rounded half to even. For example, 0.5/6 gives 1.5 and
    // rounds to 2, while 2.5/6 gives 3.5 and rounds to 4. Even numbers put lblFullBrand in front;
    // odd ones keep lblCobrand there.
    QTest::newRow("r = 0 gives 1") << 0.0 << 1 << "lblCobrand";
    QTest::newRow("1.4 gives 1") << 0.4 / 6 << 1 << "lblCobrand";
    QTest::newRow("1.5 rounds to even 2") << 0.5 / 6 << 2 << "lblFullBrand";
    QTest::newRow("2.5 rounds to even 2") << 1.5 / 6 << 2 << "lblFullBrand";
    QTest::newRow("3.5 rounds to even 4") << 2.5 / 6 << 4 << "lblFullBrand";
    QTest::newRow("3.2 gives 3") << 2.2 / 6 << 3 << "lblCobrand";
    QTest::newRow("5 gives 5") << 4.0 / 6 << 5 << "lblCobrand";
    QTest::newRow("6.5 rounds to even 6") << 5.5 / 6 << 6 << "lblFullBrand";
    QTest::newRow("6.6 gives 7: design order") << 5.6 / 6 << 7 << "lblCobrand";
    // The largest double below 1 still gives 7, so no value in [0, 1) reaches 8.
    QTest::newRow("r just below 1 gives 7") << std::nextafter(1.0, 0.0) << 7 << "lblCobrand";
}

void TestStartup::coBrand()
{
    QFETCH(double, r);
    QFETCH(int, n);
    QFETCH(QString, front);

    // Checks the static mapping directly, then again through a real launch that draws the same r.
    QCOMPARE(frmLauncher::coBrandNumber(r), n);
    m_run->desktop.randoms = {r};
    frmLauncher *launcher = m_run->app.forms().launcher();
    QCOMPARE(int(launcher->intCoBrandRandomNumber), n);
    frmMain *main = m_run->app.forms().mainIfLoaded();
    QCOMPARE(frontOffer(main)->objectName(), front);
    // The front widget must also be shown, not merely on top.
    QVERIFY(!frontOffer(main)->isHidden());
}

void TestStartup::closingWindowsDoesNotEndTheRun()
{
    m_run->app.forms().launcher();
    frmMain *main = m_run->app.forms().mainIfLoaded();
    // Closing the main window unloads it once deferred deletes run, and it brings up the farewell
    // window, yet no end is recorded.
    main->close();
    flushDeletes();
    QVERIFY(!m_run->app.forms().mainIfLoaded());
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("frmFarewell")});
    QCOMPARE(loadedWindows(m_run->app), QStringList({QStringLiteral("frmLauncher"), QStringLiteral("frmFarewell")}));
    QVERIFY(!m_run->desktop.endStatus);
}

void TestStartup::unloadAllAndEnd()
{
    m_run->app.forms().launcher();
    frmMain *main = m_run->app.forms().mainIfLoaded();
    main->chkGoodLuck(2)->setChecked(true);
    // Ticking box 2 and clicking Next loads the display and the farewell form, so all four forms
    // are loaded before the walk.
    main->cmdNext_Click();
    QCOMPARE(loadedWindows(m_run->app),
             QStringList({QStringLiteral("frmLauncher"), QStringLiteral("frmMain"), QStringLiteral("frmDisplay"),
                          QStringLiteral("frmFarewell")}));

    m_run->app.UnloadAllAndEnd();
    // The walk reaches the launcher first, whose unload step starts the walk
    // again; the innermost call ends the run, once, with status 0.
    QCOMPARE(m_run->desktop.endStatus, std::optional<int>(0));
    QCOMPARE(m_run->desktop.log.count(QStringLiteral("end")), 1);
    QVERIFY(m_run->app.hasEnded());
    // Nothing runs after the end, not even a second walk.
    m_run->app.UnloadAllAndEnd();
    QCOMPARE(m_run->desktop.log.count(QStringLiteral("end")), 1);
}

void TestStartup::platform_data()
{
    // The environment as the desktop session leaves it, the command line,
    // and the platform the program asks Qt for ("" leaves it to Qt).
    QTest::addColumn<QByteArray>("session"); // XDG_SESSION_TYPE
    QTest::addColumn<QByteArray>("wayland"); // WAYLAND_DISPLAY
    QTest::addColumn<QByteArray>("x11");     // DISPLAY
    QTest::addColumn<QByteArray>("chosen");  // QT_QPA_PLATFORM
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("platform");
    // Rows with no command-line arguments beyond the program name.
    const QByteArrayList none;
    // clang-format off
    QTest::newRow("Wayland desktop with XWayland") << "wayland"_ba << "wayland-0"_ba << ":0"_ba << ""_ba << none
                                                   << "xcb;wayland"_ba;
    QTest::newRow("Wayland display, no session type") << ""_ba << "wayland-0"_ba << ":1"_ba << ""_ba << none
                                                      << "xcb;wayland"_ba;
    QTest::newRow("Wayland without an X display") << "wayland"_ba << "wayland-0"_ba << ""_ba << ""_ba << none
                                                  << "wayland"_ba;
    QTest::newRow("X11 desktop") << "x11"_ba << ""_ba << ":0"_ba << ""_ba << none << ""_ba;
    QTest::newRow("the user's QT_QPA_PLATFORM") << "wayland"_ba << "wayland-0"_ba << ":0"_ba << "wayland"_ba << none
                                                << ""_ba;
    QTest::newRow("the user's -platform") << "wayland"_ba << "wayland-0"_ba << ":0"_ba << ""_ba
                                          << QByteArrayList{"-platform", "wayland"} << ""_ba;
    // clang-format on
}

void TestStartup::platform()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, platform);

    // This process runs on its own platform already; only the answer changes.
    const char *names[] = {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"};
    const QByteArray values[] = {session, wayland, x11, chosen};
    // The guard restores the four variables even when the comparison fails; an empty saved value
    // is restored by unsetting the variable.
    QByteArray saved[4];
    for (int i = 0; i < 4; ++i) {
        saved[i] = qgetenv(names[i]);
        // An empty value in the row unsets the variable rather than setting it to an empty string.
        values[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], values[i]);
    }
    auto restore = qScopeGuard([&] {
        for (int i = 0; i < 4; ++i)
            saved[i].isEmpty() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
    });

    // argv[0] is the program name, followed by the row's arguments. The pointers stay valid
    // because arguments outlives the call.
    std::vector<const char *> argv{"qv-orbalin"};
    for (const QByteArray &argument : std::as_const(arguments))
        argv.push_back(argument.constData());
    QCOMPARE(preferredPlatform(static_cast<int>(argv.size()), argv.data()), platform);
}

QVO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
