/*
 * Drives the program through scripted sequences of user actions and checks which windows are on
 * screen or loaded but hidden after each one. The actions are draws, going back, and exits by
 * button, menu or title-bar close box. Each data row pairs its actions with the state expected
 * after each of them (Main, Result, Farewell, Ended). transitions() replays a row through act(),
 * which flushes deferred deletes so that forms unloaded by an action are gone before they are
 * inspected. A ShowCounter filter on the application counts each time the farewell window is
 * shown. This lets the Result state prove that a draw never shows it. Every row must finish in
 * Ended, where the fake desktop must have logged exactly one end with status 0.
 */
#include "TestSupport.h"
#include "forms/frmDisplay.h"
#include "forms/frmFarewell.h"
#include "forms/frmLauncher.h"
#include "forms/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QWindow>

namespace {

// The title bar's close box: the window system asks the window to close.
void closeBox(QWidget *window)
{
    // QVERIFY returns only from this helper, so a missing widget or native window fails the test
    // instead of being dereferenced. Closing through the QWindow takes the window system's close
    // path, as the title bar would.
    QVERIFY(window && window->windowHandle());
    window->windowHandle()->close();
}

// Takes the list by value and sorts the copy, so comparisons do not depend on the order of
// top-level widgets or loaded forms.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Counts how often the farewell window is put on screen.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a top-level widget named frmFarewell counts, so a child widget sharing the name
        // cannot inflate the count.
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmFarewell")
            && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            ++shows;
        // Returning false lets every event go on to its receiver unchanged.
        return false;
    }
};

} // namespace

class TestShutdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gets a fresh TestRun, so forms, settings and the fake desktop's log never carry
    // over from the previous row.
    void init() { m_run = std::make_unique<TestRun>(); }
    void cleanup() { m_run.reset(); }

    void transitions_data();
    void transitions();

private:
    void act(const QString &action);
    QStringList visibleWindows() const;
    QStringList hiddenWindows() const;
    std::unique_ptr<TestRun> m_run;
};

// Maps each action name to one gesture; "draw" ticks good-luck box 4 before clicking Next. Each
// branch dereferences an IfLoaded result, so the data rows must order actions so that the form
// they touch is loaded. The final flushDeletes lets forms unloaded by the gesture actually
// disappear before the caller checks.
void TestShutdown::act(const QString &action)
{
    Forms &forms = m_run->app.forms();
    if (action == QLatin1String("draw")) {
        forms.mainIfLoaded()->chkGoodLuck(4)->setChecked(true);
        QTest::mouseClick(forms.mainIfLoaded()->cmdNext(), Qt::LeftButton);
    } else if (action == QLatin1String("back")) {
        QTest::mouseClick(forms.displayIfLoaded()->cmdOK(), Qt::LeftButton);
    } else if (action == QLatin1String("File Back")) {
        forms.displayIfLoaded()->menuItem(QStringLiteral("mnuFileBack"))->trigger();
    } else if (action == QLatin1String("main close box")) {
        closeBox(forms.mainIfLoaded());
    } else if (action == QLatin1String("main File Exit")) {
        forms.mainIfLoaded()->menuItem(QStringLiteral("mnuExit"))->trigger();
    } else if (action == QLatin1String("result Exit")) {
        QTest::mouseClick(forms.displayIfLoaded()->cmdExit(), Qt::LeftButton);
    } else if (action == QLatin1String("result File Exit")) {
        forms.displayIfLoaded()->menuItem(QStringLiteral("mnuExit"))->trigger();
    } else if (action == QLatin1String("result close box")) {
        closeBox(forms.displayIfLoaded());
    } else if (action == QLatin1String("farewell Exit")) {
        QTest::mouseClick(forms.farewellIfLoaded()->cmdClose(), Qt::LeftButton);
    } else if (action == QLatin1String("farewell close box")) {
        closeBox(forms.farewellIfLoaded());
    } else {
        // A misspelt action in the data fails the row here rather than silently doing nothing.
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
    flushDeletes();
}

QStringList TestShutdown::visibleWindows() const
{
    QStringList names;
    // Looks at every top-level widget, so a stray visible window not managed by the forms also
    // breaks the comparison.
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names.append(widget->objectName());
    }
    return sorted(names);
}

QStringList TestShutdown::hiddenWindows() const
{
    QStringList names;
    // Only loaded forms count here; a window that is unloaded is in neither list.
    for (Form *form : m_run->app.forms().loaded()) {
        if (!form->widget()->isVisible())
            names.append(form->widget()->objectName());
    }
    return sorted(names);
}

void TestShutdown::transitions_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("states"); // the state after each action

    auto row = [](const char *name, std::initializer_list<const char *> actions,
                  std::initializer_list<const char *> states) {
        QStringList a, s;
        for (const char *action : actions)
            a.append(QString::fromLatin1(action));
        for (const char *state : states)
            s.append(QString::fromLatin1(state));
        QTest::newRow(name) << a << s;
    };
    row("main close box, farewell Exit", {"main close box", "farewell Exit"}, {"Farewell", "Ended"});
    row("main File Exit, farewell close box", {"main File Exit", "farewell close box"}, {"Farewell", "Ended"});
    row("result Exit, farewell Exit", {"draw", "result Exit", "farewell Exit"}, {"Result", "Farewell", "Ended"});
    row("result File Exit, farewell close box", {"draw", "result File Exit", "farewell close box"},
        {"Result", "Farewell", "Ended"});
    row("result close box, farewell close box", {"draw", "result close box", "farewell close box"},
        {"Result", "Farewell", "Ended"});
    row("back, then main close box", {"draw", "back", "main close box", "farewell Exit"},
        {"Result", "Main", "Farewell", "Ended"});
    row("File Back, draw again, result close box", {"draw", "File Back", "draw", "result close box", "farewell Exit"},
        {"Result", "Main", "Result", "Farewell", "Ended"});
    row("back twice, then main File Exit", {"draw", "back", "draw", "back", "main File Exit", "farewell close box"},
        {"Result", "Main", "Result", "Main", "Farewell", "Ended"});
}

void TestShutdown::transitions()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, states);
    // Each action needs exactly one expected state, or states[step] below would read past the end.
    QCOMPARE(actions.size(), states.size());

    FakeDesktop &desktop = m_run->desktop;
    Forms &forms = m_run->app.forms();
    ShowCounter counter;
    qApp->installEventFilter(&counter);
    // The guard removes the filter before counter goes out of scope, even when a failed check
    // returns early from the function.
    auto removeFilter = qScopeGuard([&counter] { qApp->removeEventFilter(&counter); });

    forms.launcher(); // the start-up sequence
    QCOMPARE(visibleWindows(), QStringList(QStringLiteral("frmMain")));
    // Start-up leaves only the main window showing and has seeded the desktop exactly once.
    QCOMPARE(desktop.seeds, 1);

    QString state = QStringLiteral("Main");
    QPointer<frmFarewell> farewell; // the one instance, once loaded
    for (qsizetype step = 0; step < actions.size(); ++step) {
        const QString previous = state;
        const int showsBefore = counter.shows;
        act(actions[step]);
        state = states[step];
        const QString where = QStringLiteral("after %1 (step %2)").arg(actions[step]).arg(step + 1);

        // The first time farewell is seen loaded, it is captured. The QPointer goes null if that
        // widget is destroyed, so the comparison below proves the same instance persists through
        // every later step.
        if (!farewell)
            farewell = forms.farewellIfLoaded();
        // Every first action in the data (a draw or an exit) is expected to have loaded the
        // farewell form.
        QVERIFY2(farewell, qPrintable(where));
        QCOMPARE(forms.farewellIfLoaded(), farewell.data());
        // Loaded once: the start-up seed and the farewell window's own.
        QCOMPARE(desktop.seeds, 2);

        if (state == QLatin1String("Ended")) {
            QCOMPARE(desktop.endStatus, std::optional<int>(0));
            QCOMPARE(desktop.log.count(QStringLiteral("end")), 1);
            QCOMPARE(desktop.log.last(), QStringLiteral("end"));
            // The final walk unloaded the main window too.
            QVERIFY2(!forms.mainIfLoaded(), qPrintable(where));
            // An ended run has no window layout left to check.
            continue;
        }
        QVERIFY2(!desktop.endStatus, qPrintable(where));

        // The launcher stays loaded but hidden in every state before Ended.
        QStringList visible, hidden = {QStringLiteral("frmLauncher")};
        if (state == QLatin1String("Main")) {
            visible = {QStringLiteral("frmMain")};
            hidden.append(QStringLiteral("frmFarewell"));
            QVERIFY2(!forms.displayIfLoaded(), qPrintable(where));
        } else if (state == QLatin1String("Result")) {
            visible = {QStringLiteral("frmDisplay")};
            hidden << QStringLiteral("frmMain") << QStringLiteral("frmFarewell");
            // The draw loads the farewell window, or finds it, but never shows it.
            QVERIFY2(counter.shows == showsBefore, qPrintable(where));
        } else if (state == QLatin1String("Farewell")) {
            visible = {QStringLiteral("frmFarewell")};
            // Leaving from Result keeps the main window loaded behind the farewell window. Leaving
            // from Main expects frmMain in neither list.
            if (previous == QLatin1String("Result"))
                hidden.append(QStringLiteral("frmMain"));
            QVERIFY(farewell->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        QCOMPARE(visibleWindows(), visible);
        QCOMPARE(hiddenWindows(), sorted(hidden));
    }
    // Guards against a row whose last expected state is not Ended.
    QCOMPARE(state, QStringLiteral("Ended"));
}

QVO_TEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
