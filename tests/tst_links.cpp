/*
 * Checks that each web link the program offers ends up as exactly one URL handed to the desktop,
 * with the expected page address. The page commands of modHelp are called directly through member
 * pointers. Menu actions and link labels are triggered or clicked on the main window, and also on
 * the result window that one draw brings up. Each case then compares the desktop's list of
 * recorded URLs, which starts empty for every slot and data row because init builds a fresh
 * TestRun.
 */
#include "TestSupport.h"
#include "forms/frmAbout.h"
#include "forms/frmDisplay.h"
#include "forms/frmMain.h"
#include "links/SiteAddress.h"
#include "ui/widgets/LinkLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

using PageCommand = void (modHelp::*)();
// Registering the member-pointer type lets a QTest data column hold it, which the QFETCH in
// pageCommands needs.
Q_DECLARE_METATYPE(PageCommand)

namespace {

QString site()
{
    return QStringLiteral("https://www.velmoraware.example");
}

// For example, page("donate") gives site() + "/orbalpath/ssd.php?page=donate"; the key is appended
// as it is, with no encoding.
QString page(const char *key)
{
    return site() + QStringLiteral("/orbalpath/ssd.php?page=") + QLatin1String(key);
}

} // namespace

class TestLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before, and cleanup after, every test function and every data row, so no
    // URL or message is carried over between rows.
    void init() { m_run = std::make_unique<TestRun>(); }
    void cleanup() { m_run.reset(); }

    void addresses();
    void pageCommands_data();
    void pageCommands();
    void workingWindowCommands_data();
    void workingWindowCommands();
    void onlyTheLabelInFrontTakesTheClick();
    void aboutWindowLinks();
    void clickingTwiceAsksTwice();

private:
    QWidget *workingWindow(const QString &name);
    std::unique_ptr<TestRun> m_run;
};

void TestLinks::addresses()
{
    QCOMPARE(SiteAddress(), site());
    QCOMPARE(ProductBaseAddress(), site() + QStringLiteral("/orbalpath/"));
    QCOMPARE(PageUrl(QStringLiteral("donate")), page("donate"));
}

void TestLinks::pageCommands_data()
{
    QTest::addColumn<PageCommand>("command");
    QTest::addColumn<QString>("address");
    QTest::newRow("OpenHomePage") << &modHelp::OpenHomePage << page("home-page");
    QTest::newRow("OpenHelpPage") << &modHelp::OpenHelpPage << page("help-web-page");
    QTest::newRow("OpenDownloadPage") << &modHelp::OpenDownloadPage << page("download-web-page");
    QTest::newRow("OpenDonatePage") << &modHelp::OpenDonatePage << page("donate");
    QTest::newRow("OpenCoBrandPage") << &modHelp::OpenCoBrandPage << page("co-brand");
    QTest::newRow("OpenFullBrandPage") << &modHelp::OpenFullBrandPage << page("fully-branded");
    QTest::newRow("OpenVelmorawarePage") << &modHelp::OpenVelmorawarePage << page("velmoraware");
}

void TestLinks::pageCommands()
{
    QFETCH(PageCommand, command);
    QFETCH(QString, address);
    (m_run->app.help().*command)();
    // Exactly one URL and no message box: opening a page asks the user nothing first.
    QCOMPARE(m_run->desktop.urls, QStringList{address});
    QVERIFY(m_run->desktop.messages.isEmpty());
}

// For "frmMain" this returns the shown main window itself. Otherwise it ticks the first good-luck
// box and presses Next, so a draw creates the result window, and returns that window. The result
// may be null, which the caller checks.
QWidget *TestLinks::workingWindow(const QString &name)
{
    frmMain *main = m_run->app.forms().main();
    main->show();
    if (name == QLatin1String("frmMain"))
        return main;
    main->chkGoodLuck(0)->setChecked(true);
    main->cmdNext_Click();
    return m_run->app.forms().displayIfLoaded();
}

void TestLinks::workingWindowCommands_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    // Each of the eight controls is listed for both windows, giving sixteen rows named like
    // "frmDisplay lblCobrand".
    for (const QString &window : {QStringLiteral("frmMain"), QStringLiteral("frmDisplay")}) {
        const auto row = [&](const char *control, const char *key) {
            QTest::addRow("%s %s", qPrintable(window), control) << window << QString::fromLatin1(control) << page(key);
        };
        row("mnuOnline", "help-web-page");
        row("mnuVisit", "home-page");
        row("mnuUpdate", "download-web-page");
        row("mnuDonate", "donate");
        row("mkmoney", "fully-branded");
        row("Label61", "home-page");
        row("lblCobrand", "co-brand");
        row("lblFullBrand", "fully-branded");
    }
}

void TestLinks::workingWindowCommands()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, address);

    QWidget *form = workingWindow(window);
    QVERIFY(form);
    // A name that matches a QAction is triggered. Any other name must be a widget; it is first
    // checked for the look of a link, then clicked with the mouse.
    if (auto *action = form->findChild<QAction *>(control)) {
        action->trigger();
    } else {
        QWidget *label = form->findChild<QWidget *>(control);
        QVERIFY(label);
        label->raise(); // the offers share one place: click the one brought forward
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->font().underline() && label->font().bold());
        clickAt(label);
    }
    QCOMPARE(m_run->desktop.urls, QStringList{address});
    // Following a link must leave the window it came from open.
    QVERIFY(form->isVisible());
}

void TestLinks::onlyTheLabelInFrontTakesTheClick()
{
    frmMain *main = m_run->app.forms().main();
    main->show();
    // As designed, the co-branding offer lies in front.
    clickAt(main->lblCobrand());
    // The click goes to a position, not to a widget, so raising the other label changes which
    // label receives it.
    main->lblFullBrand()->raise();
    clickAt(main->lblCobrand()); // the same place, now showing the other offer
    QCOMPARE(m_run->desktop.urls, QStringList({page("co-brand"), page("fully-branded")}));
}

void TestLinks::aboutWindowLinks()
{
    frmMain *main = m_run->app.forms().main();
    main->show();
    bool checked = false;
    // The about window is modal, so triggering mnuAbout blocks in its own event loop. This
    // zero-delay timer runs inside that loop, clicks both labels, and closes the window with OK so
    // that trigger() returns; checked proves the lambda ran.
    QTimer::singleShot(0, this, [&] {
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        QVERIFY(about);
        clickAt(about->findChild<QWidget *>(QStringLiteral("lblHomePage")));
        clickAt(about->findChild<QWidget *>(QStringLiteral("lblCobrand")));
        // Both leave the about window open and modal.
        QCOMPARE(QApplication::activeModalWidget(), about);
        QVERIFY(about->isVisible());
        checked = true;
        about->cmdOK_Click();
    });
    main->menuItem(QStringLiteral("mnuAbout"))->trigger();
    QVERIFY(checked);
    // In the about window, the label named lblCobrand leads to the fully-branded page.
    QCOMPARE(m_run->desktop.urls, QStringList({page("home-page"), page("fully-branded")}));
}

void TestLinks::clickingTwiceAsksTwice()
{
    frmMain *main = m_run->app.forms().main();
    main->show();
    clickAt(main->Label61());
    clickAt(main->Label61());
    // Each click opens the page again; a repeated click is not ignored.
    QCOMPARE(m_run->desktop.urls, QStringList({page("home-page"), page("home-page")}));
}

QVO_TEST_MAIN(TestLinks)
#include "tst_links.moc"
