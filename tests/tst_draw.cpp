/*
 * Drives the symbol draw end to end through the forms: boxes are ticked on frmMain, Next is
 * pressed by button, menu or direct call, and the resulting frmDisplay is checked for names,
 * pictures, descriptions, stacking order and tab order. Random values come from the FakeDesktop in
 * TestRun, which hands out queued values and records message boxes, seeds, values taken and a call
 * log for the tests to compare against. init builds a fresh TestRun before every test function and
 * cleanup destroys it, so no form, table or record carries over. Two helpers read the stacking
 * order and the tab chain back from the display as plain values.
 */
#include "TestSupport.h"
#include "forms/frmDisplay.h"
#include "forms/frmFarewell.h"
#include "forms/frmMain.h"
#include "symbols/Draw.h"
#include "symbols/SymbolCatalog.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

// Registers SymbolType with Qt's meta-type system so its values can be stored in a QVariant.
Q_DECLARE_METATYPE(SymbolType)

namespace {

// Ticks each listed tradition's box through its index; setChecked emits toggled but not clicked,
// so only handlers tied to the checked state react.
void tick(frmMain *main, std::initializer_list<SymbolType> types)
{
    for (SymbolType type : types)
        main->chkGoodLuck(indexOf(type))->setChecked(true);
}

// The panel that lies on top of the others: the last of them in stacking order.
SymbolType topPanel(frmDisplay *display)
{
    // QObject::children lists siblings from bottom to top, and raise and lower reorder that list,
    // so walking it backwards meets the topmost panel frame first.
    const QObjectList children = display->client()->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        for (SymbolType type : kAllSymbolTypes) {
            if (*it == display->panel(type).frame)
                return type;
        }
    }
    // Reached only when no panel frame is among the client's children.
    return SymbolType::Indian;
}

// The focusable controls from the first tab stop on, as Tab visits them.
QStringList tabChain(frmDisplay *display)
{
    QStringList chain;
    // Object names are collected rather than pointers so expected chains can be written as strings
    // such as "cmdGoodLuck(5)".
    for (QWidget *widget : display->tabOrder().order())
        chain.append(widget->objectName());
    return chain;
}

} // namespace

class TestDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, so each one starts with new forms, empty symbol tables and
    // empty desktop records.
    void init() { m_run = std::make_unique<TestRun>(); }
    // Runs after every test function; dropping the TestRun here keeps one test's windows and
    // records out of the next.
    void cleanup() { m_run.reset(); }

    void position_data();
    void position();
    void nothingTicked_data();
    void nothingTicked();
    void oneValuePerTickInIndexOrder();
    void allSevenTraditions();
    void pictureNameAndDescriptionBelongTogether();
    void backThenFewerTicks();
    void traditionButtons();
    void exitLeavesTheFarewellWindow();
    void descriptionsFitTheirLabels();
    void longNamesGrowToTheRight();
    void centredWhenCreated();

private:
    // Shows main first because several tests check afterwards that a draw hides it or that a
    // refused draw leaves it visible.
    frmMain *shownMain()
    {
        frmMain *main = m_run->app.forms().main();
        main->show();
        return main;
    }
    std::unique_ptr<TestRun> m_run;
};

void TestDraw::position_data()
{
    // Each row gives a value r in [0, 1), a tradition's symbol count and the 1-based position
    // drawPosition must return; all rows agree with floor(r × count) + 1, e.g. 0.55 with 10 gives
    // 5.5, floor 5, position 6.
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");

    // The largest double below 1, the highest value a random in [0, 1) can reach; it must land on
    // the last position, never on count + 1.
    const double justBelowOne = std::nextafter(1.0, 0.0);
    QTest::newRow("r = 0 gives the first") << 0.0 << 12 << 1;
    QTest::newRow("Arabian lower half") << 0.4999 << 2 << 1;
    QTest::newRow("Arabian upper half") << 0.5 << 2 << 2;
    QTest::newRow("Arabian, r just below 1") << justBelowOne << 2 << 2;
    QTest::newRow("Egyptian, r just below 1") << justBelowOne << 8 << 8;
    QTest::newRow("Chinese, r just below 1") << justBelowOne << 18 << 18;
    // 1/18 is not exact in binary, yet the row expects the start of the second slot, position 2.
    QTest::newRow("Chinese second") << 1.0 / 18 << 18 << 2;
    QTest::newRow("Japanese middle") << 0.55 << 10 << 6;
}

void TestDraw::position()
{
    QFETCH(double, r);
    QFETCH(int, count);
    QFETCH(int, expected);
    QCOMPARE(drawPosition(r, count), expected);
}

void TestDraw::nothingTicked_data()
{
    // Two rows reach Next by the two routes the user has, the button and the File menu item, which
    // must behave alike.
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("button") << false;
    QTest::newRow("File menu") << true;
}

void TestDraw::nothingTicked()
{
    QFETCH(bool, fromMenu);
    frmMain *main = shownMain();
    if (fromMenu)
        main->menuItem(QStringLiteral("mnuNext"))->trigger();
    else
        QTest::mouseClick(main->cmdNext(), Qt::LeftButton);

    // With nothing ticked exactly one information box appears and no random value is taken, so
    // neither the display nor the farewell window loads.
    FakeDesktop &desktop = m_run->desktop;
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, QStringLiteral("Please Select A Type of Good Luck Symbol"));
    QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Information);
    QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    QCOMPARE(desktop.messages[0].caption, QStringLiteral("QV Orbalin"));
    QCOMPARE(desktop.randomsTaken, 0);
    QVERIFY(main->isVisible());
    QVERIFY(!m_run->app.forms().displayIfLoaded());
    QVERIFY(!m_run->app.forms().farewellIfLoaded());
    // Symbol tables are filled only as a tradition is drawn, so after a refused draw position 1 of
    // every table is still empty.
    for (SymbolType type : kAllSymbolTypes)
        QVERIFY(m_run->app.symbols().table(type).at(1).isEmpty());

    // Ticking a box afterwards draws as usual.
    tick(main, {SymbolType::Egyptian});
    // Called directly rather than clicked; with a box now ticked the same handler loads the
    // display and shows no second message.
    main->cmdNext_Click();
    QVERIFY(m_run->app.forms().displayIfLoaded());
    QCOMPARE(desktop.messages.size(), 1);
}

void TestDraw::oneValuePerTickInIndexOrder()
{
    frmMain *main = shownMain();
    tick(main, {SymbolType::Arabian, SymbolType::Indian, SymbolType::Chinese});
    // Values are taken in index order, not in the order tick() set the boxes: Indian (0) takes
    // 0.0, its first symbol; Chinese (1) takes the top value, its last; Arabian (5) takes 0.6,
    // which with two symbols is 1.2, position 2; 0.3 is left for the farewell window.
    m_run->desktop.randoms = {0.0, std::nextafter(1.0, 0.0), 0.6, 0.3};
    // Clearing the log drops anything recorded before the click, so the comparison below sees only
    // calls made by this draw.
    m_run->desktop.log.clear();
    main->cmdNext_Click();

    frmDisplay *display = m_run->app.forms().displayIfLoaded();
    QVERIFY(display);
    QCOMPARE(display->panel(SymbolType::Indian).name->text(), QStringLiteral("Aum"));
    QCOMPARE(display->panel(SymbolType::Chinese).name->text(), QStringLiteral("Yin Yang"));
    QCOMPARE(display->panel(SymbolType::Arabian).name->text(), QStringLiteral("Hamsa Hand"));
    // Three values for the three ticks, then the farewell window loads: a new
    // seed and the one value for its supporting text.
    QCOMPARE(m_run->desktop.log,
             QStringList({QStringLiteral("random"), QStringLiteral("random"), QStringLiteral("random"),
                          QStringLiteral("seed"), QStringLiteral("random")}));
    // The last tradition drawn, Arabian at index 5, ends on top.
    QCOMPARE(topPanel(display), SymbolType::Arabian);
    // The drawn buttons lead the tab chain in reverse draw order (5, 1, 0), followed by OK and
    // Exit.
    QCOMPARE(tabChain(display).mid(0, 5),
             QStringList({QStringLiteral("cmdGoodLuck(5)"), QStringLiteral("cmdGoodLuck(1)"),
                          QStringLiteral("cmdGoodLuck(0)"), QStringLiteral("cmdOK"), QStringLiteral("cmdExit")}));
    // Focus starts on the button of the panel that is on top.
    QCOMPARE(display->focusWidget(), display->cmdGoodLuck(5));
}

void TestDraw::allSevenTraditions()
{
    frmMain *main = shownMain();
    // Ticks all seven boxes by index, so every tradition is drawn at once.
    for (int i = 0; i < kSymbolTypeCount; ++i)
        main->chkGoodLuck(i)->setChecked(true);
    QTest::mouseClick(main->cmdNext(), Qt::LeftButton);

    frmDisplay *display = m_run->app.forms().displayIfLoaded();
    QVERIFY(display && display->isVisible());
    QVERIFY(!main->isVisible());
    // Going on to the display hides main but keeps the same instance loaded.
    QVERIFY(main == m_run->app.forms().mainIfLoaded());
    frmFarewell *farewell = m_run->app.forms().farewellIfLoaded();
    // The draw loads the farewell window, which is where its one random value goes, but leaves it
    // hidden.
    QVERIFY(farewell && !farewell->isVisible());
    // One value per tradition plus the farewell window's one.
    QCOMPARE(m_run->desktop.randomsTaken, 7 + 1);

    // Index 6 is drawn last, so it is on top and its button leads the chain.
    QCOMPARE(topPanel(display), SymbolType::NativeAmerican);
    QStringList expectedChain;
    // The chain runs from button 6 down to 0 before OK and Exit.
    for (int i = 6; i >= 0; --i)
        expectedChain.append(QStringLiteral("cmdGoodLuck(%1)").arg(i));
    expectedChain << QStringLiteral("cmdOK") << QStringLiteral("cmdExit");
    QCOMPARE(tabChain(display), expectedChain);
    QCOMPARE(display->focusWidget(), display->cmdGoodLuck(6));
    for (SymbolType type : kAllSymbolTypes) {
        QVERIFY(display->cmdGoodLuck(indexOf(type))->isEnabled());
        const frmDisplay::Panel &panel = display->panel(type);
        // The label keeps its 111 × 111 design size whatever the screen density.
        QCOMPARE(panel.picture->size(), QSize(111, 111));
        // On a high-density screen the picture comes from its sharper variant.
        const qreal ratio = display->devicePixelRatioF();
        QCOMPARE(panel.picture->pixmap().devicePixelRatio(), ratio > 1.0 ? 2.0 : 1.0);
        // At a ratio above 1 the pixmap holds 222 device pixels at ratio 2.0, which still shows as
        // 111 logical pixels.
        QCOMPARE(panel.picture->pixmap().width(), ratio > 1.0 ? 222 : 111);
        QVERIFY(!panel.name->text().isEmpty());
        // With no values queued every draw lands on position 1, so each panel must show that
        // symbol's description.
        QCOMPARE(panel.description->text(), m_run->app.symbols().description(type, 1));
    }
    // Tab walks the chain from the focused button on.
    QTest::keyClick(display->cmdGoodLuck(6), Qt::Key_Tab);
    // From the focused button 6, Tab goes to 5, the next in the chain.
    QCOMPARE(display->focusWidget(), display->cmdGoodLuck(5));
}

void TestDraw::pictureNameAndDescriptionBelongTogether()
{
    frmMain *main = shownMain();
    tick(main, {SymbolType::Chinese});
    // 1.5/18 × 18 is 1.5, well inside the second slot, so position 2, "Bat", without depending on
    // rounding at a slot edge.
    m_run->desktop.randoms = {1.5 / 18};
    main->cmdNext_Click();

    frmDisplay *display = m_run->app.forms().displayIfLoaded();
    const frmDisplay::Panel &panel = display->panel(SymbolType::Chinese);
    QCOMPARE(panel.name->text(), QStringLiteral("Bat"));
    QCOMPARE(panel.description->text(), m_run->app.symbols().description(SymbolType::Chinese, 2));
    QVERIFY(panel.description->text().startsWith(QLatin1String("Fu symbol : ")));
    // The picture is compared as an image at the display's own pixel ratio, so the variant for
    // this screen must have been chosen.
    QCOMPARE(panel.picture->pixmap().toImage(),
             SymbolCatalog::picture(SymbolType::Chinese, 2, display->devicePixelRatioF()).toImage());
    // Only the drawn tradition's table was filled.
    QVERIFY(m_run->app.symbols().table(SymbolType::Indian).at(1).isEmpty());
}

void TestDraw::backThenFewerTicks()
{
    frmMain *main = shownMain();
    tick(main, {SymbolType::Indian, SymbolType::Japanese});
    main->cmdNext_Click();
    // QPointer goes null when the form is deleted, which is how the test sees OK destroy it.
    QPointer<frmDisplay> first = m_run->app.forms().displayIfLoaded();
    QTest::mouseClick(first->cmdOK(), Qt::LeftButton);
    // Runs before the check because the QPointer clears only once the deletion has actually
    // happened.
    flushDeletes();

    QVERIFY(first.isNull());
    QVERIFY(main->isVisible());
    QVERIFY(!m_run->app.forms().farewellIfLoaded()->isVisible());
    // Back on main the ticks are kept: Indian (0) and Japanese (2) on, 1 off.
    QVERIFY(main->chkGoodLuck(0)->isChecked() && main->chkGoodLuck(2)->isChecked());
    QVERIFY(!main->chkGoodLuck(1)->isChecked());

    main->chkGoodLuck(0)->setChecked(false);
    // With Indian unticked only Japanese is drawn; 0.95 × 10 = 9.5, position 10, "Tanuki".
    m_run->desktop.randoms = {0.95};
    main->menuItem(QStringLiteral("mnuNext"))->trigger();
    frmDisplay *second = m_run->app.forms().displayIfLoaded();
    QVERIFY(second);
    // A tradition not drawn this time has its button disabled on the new display.
    QVERIFY(!second->cmdGoodLuck(0)->isEnabled());
    QVERIFY(second->cmdGoodLuck(2)->isEnabled());
    QCOMPARE(second->panel(SymbolType::Japanese).name->text(), QStringLiteral("Tanuki"));
    QCOMPARE(topPanel(second), SymbolType::Japanese);
    // The design's tab order again, with only the one button moved forward.
    QCOMPARE(tabChain(second).mid(0, 4),
             QStringList({QStringLiteral("cmdGoodLuck(2)"), QStringLiteral("cmdOK"), QStringLiteral("cmdExit"),
                          QStringLiteral("cmdGoodLuck(6)")}));
}

void TestDraw::traditionButtons()
{
    frmMain *main = shownMain();
    tick(main, {SymbolType::Egyptian, SymbolType::English});
    main->cmdNext_Click();
    frmDisplay *display = m_run->app.forms().displayIfLoaded();
    // English is drawn after Egyptian and so starts on top.
    QCOMPARE(topPanel(display), SymbolType::English);

    // Clicking Egyptian's button raises its panel and keeps focus on that button.
    QTest::mouseClick(display->cmdGoodLuck(3), Qt::LeftButton);
    QCOMPARE(topPanel(display), SymbolType::Egyptian);
    QCOMPARE(display->focusWidget(), display->cmdGoodLuck(3));
    const QString shown = display->panel(SymbolType::Egyptian).name->text();
    // A second click on the panel already on top keeps it there and draws no new symbol.
    QTest::mouseClick(display->cmdGoodLuck(3), Qt::LeftButton);
    QCOMPARE(topPanel(display), SymbolType::Egyptian);
    QCOMPARE(display->panel(SymbolType::Egyptian).name->text(), shown);

    // A tradition that was not drawn can never come forward.
    QTest::mouseClick(display->cmdGoodLuck(0), Qt::LeftButton);
    // Called directly with index 7, one past the seven traditions; the stacking must stay as it
    // was.
    display->cmdGoodLuck_Click(7);
    QCOMPARE(topPanel(display), SymbolType::Egyptian);
}

void TestDraw::exitLeavesTheFarewellWindow()
{
    frmMain *main = shownMain();
    tick(main, {SymbolType::Indian});
    main->cmdNext_Click();
    // Exit on the display's menu destroys the display, leaves main hidden and brings the farewell
    // window up.
    m_run->app.forms().displayIfLoaded()->menuItem(QStringLiteral("mnuExit"))->trigger();
    flushDeletes();
    QVERIFY(!m_run->app.forms().displayIfLoaded());
    QVERIFY(!main->isVisible());
    QVERIFY(m_run->app.forms().farewellIfLoaded()->isVisible());
    // No end status is recorded, so exiting here does not end the program.
    QVERIFY(!m_run->desktop.endStatus);
}

void TestDraw::descriptionsFitTheirLabels()
{
    // display() loads the form without drawing, so every label keeps its design size.
    frmDisplay *display = m_run->app.forms().display();
    for (SymbolType type : kAllSymbolTypes) {
        // Fills the tradition's table so description(type, k) has text for every k.
        m_run->app.symbols().fill(type);
        const QLabel *label = display->panel(type).description;
        const QFontMetrics metrics(label->font());
        for (int k = 1; k <= symbolCount(type); ++k) {
            const QString text = m_run->app.symbols().description(type, k);
            // Wraps at the label's width inside a 10000 px tall box, far taller than any label, so
            // the height returned is the text's own.
            const QRect needed
                = metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::AlignHCenter | Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= label->height(),
                     qPrintable(QStringLiteral("%1 %2 needs %3 px of %4")
                                    .arg(symbolTypeCaption(type))
                                    .arg(k)
                                    .arg(needed.height())
                                    .arg(label->height())));
        }
    }
}

void TestDraw::longNamesGrowToTheRight()
{
    frmDisplay *display = m_run->app.forms().display();
    const QLabel *label = display->panel(SymbolType::Indian).name;
    // The left edge before any name is set; a long name must keep it, and it is 148 px.
    const int left = label->x();
    display->setSymbolName(SymbolType::Indian, QStringLiteral("Aum"));
    const int narrow = label->width();
    display->setSymbolName(SymbolType::Indian, QStringLiteral("Conch shells (Shankh)"));
    QCOMPARE(label->x(), left);
    QCOMPARE(left, 148);
    // The label widens to at least the text's advance, growing to the right only.
    QVERIFY(label->width() > narrow);
    QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()));
}

void TestDraw::centredWhenCreated()
{
    frmMain *main = shownMain();
    tick(main, {SymbolType::Arabian});
    // Two rounds: the second display is created after the first was moved and closed, so the
    // centring must be redone on each creation.
    for (int round = 0; round < 2; ++round) {
        main->cmdNext_Click();
        frmDisplay *display = m_run->app.forms().displayIfLoaded();
        const QRect screen = display->screen()->availableGeometry();
        // Centred, within the width of the window frame, where it fits; on a
        // screen too small for it (the doubled scale's), from the screen's edge.
        const QRect frame = display->frameGeometry();
        // For a window that fits, 2 × (start − freeStart) + length − freeLength is twice its
        // distance from the centred place, so 8 allows 4 px; e.g. free width 1920, width 800,
        // start 560 gives 1120 + 800 − 1920 = 0.
        const auto placed = [](int start, int length, int freeStart, int freeLength) {
            return length <= freeLength ? qAbs(2 * (start - freeStart) + length - freeLength) <= 8 : start == freeStart;
        };
        QVERIFY(placed(frame.x(), frame.width(), screen.x(), screen.width()));
        QVERIFY(placed(frame.y(), frame.height(), screen.y(), screen.height()));
        display->move(0, 0); // the user moves it; the next one is centred again
        // OK destroys this display, so the next click creates a new one.
        display->cmdOK_Click();
        flushDeletes();
    }
}

QVO_TEST_MAIN(TestDraw)
#include "tst_draw.moc"
