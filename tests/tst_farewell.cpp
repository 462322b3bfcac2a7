/*
 * Tests the farewell form: the supporting text chosen at load from one random value, the tab
 * chain, the placeholders that leave a box on entering and come back on leaving, the refusal of
 * spaces in e-mail boxes, the length limits of the five boxes, whether texts fit their controls,
 * and the refer-a-friend submit, from its checks and complaints to the percent-encoded address it
 * opens. Every test starts from a fresh TestRun, whose FakeDesktop records message boxes, opened
 * addresses, seeds and random values for comparison, while the modTellAFriend module exposes the
 * fields a submit stores. boxText and setBoxText let all five boxes be read and written as one
 * kind of string, with CR LF line breaks in the message box.
 */
#include "TestSupport.h"
#include "forms/frmFarewell.h"
#include "links/SiteAddress.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrlQuery>

#include <cmath>

namespace {

// Every text box of the form can be reached by name; the message box is the
// only multi-line one and speaks in CR LF like the others' senders do.
QString boxText(QWidget *box)
{
    // A QLineEdit's text is returned as is; any other widget is taken to be the QPlainTextEdit
    // message box, so only the five names in kBoxes may be passed here.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    // QPlainTextEdit keeps line breaks as \n; turning each into CR LF lets expectations such as
    // "Your Message\r\n" be compared directly.
    return static_cast<QPlainTextEdit *>(box)->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The inverse of boxText: CR LF becomes \n before the text goes in, so setBoxText then boxText
// returns the same string when its breaks are CR LF, while a lone \n comes back as CR LF.
void setBoxText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit *>(box)->setPlainText(
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Object names of the five boxes in the order of the address fields taf1 to taf5; the tests index
// this array and their texts lists with the same 0 to 4.
const char *const kBoxes[] = {"txtName", "txtEmail", "txtMessage", "txtFriendName", "txtFriendEmail"};

} // namespace

class TestFarewell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test function starts from a fresh TestRun, so the farewell window loads anew and the
    // desktop's records start empty.
    void init() { m_run = std::make_unique<TestRun>(); }
    void cleanup() { m_run.reset(); }

    void loadStep_data();
    void loadStep();
    void tabOrder();
    void submission_data();
    void submission();
    void address_data();
    void address();
    void submitsAgainAndKeepsTheForm();
    void placeholders_data();
    void placeholders();
    void otherWindowsLeaveTheBoxesAlone();
    void spaceKey_data();
    void spaceKey();
    void check1NeverStaysTicked();
    void goToHome();
    void textsFit_data();
    void textsFit();
    void supportingTextsFit();
    void boxLimit_data();
    void boxLimit();
    void longestForm();

private:
    // Loads the window on the first call; later calls return the same instance, as loadStep
    // checks.
    frmFarewell *farewell() { return m_run->app.forms().farewell(); }
    // The window is shown and made active because focus is what clears and restores placeholders
    // and what Tab moves; a window that fails to become active only warns, leaving the test's own
    // checks to fail.
    frmFarewell *shownFarewell()
    {
        frmFarewell *window = farewell();
        window->show();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the farewell window did not become active");
        return window;
    }
    // Looks the box up by object name under the farewell window; a name not present gives null.
    QWidget *box(const QString &name) { return farewell()->findChild<QWidget *>(name); }
    std::unique_ptr<TestRun> m_run;
};

void TestFarewell::loadStep_data()
{
    // Each row is the one value the load takes and the index of the supporting text it picks; the
    // rows agree with floor(r × 4), e.g. 0.7499 gives 2.9996, index 2, while 0.75 gives exactly 3.
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("text");

    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("just below a quarter") << 0.2499 << 0;
    QTest::newRow("a quarter") << 0.25 << 1;
    QTest::newRow("a half") << 0.5 << 2;
    QTest::newRow("just below three quarters") << 0.7499 << 2;
    QTest::newRow("three quarters") << 0.75 << 3;
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 3;
}

void TestFarewell::loadStep()
{
    QFETCH(double, r);
    QFETCH(int, text);
    FakeDesktop &desktop = m_run->desktop;
    // The single queued value is the one the load takes for the supporting text.
    desktop.randoms = {r};

    frmFarewell *window = farewell();
    // Loading seeds the generator once, then takes one value.
    QCOMPARE(desktop.log, QStringList({QStringLiteral("seed"), QStringLiteral("random")}));
    QCOMPARE(window->Label2()->text(), frmFarewell::supportingTexts().at(text));
    QCOMPARE(window->windowTitle(), QStringLiteral("QV Orbalin v1.15"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblFarewellCaption"))->text(),
             QStringLiteral("QV Orbalin v1.15"));
    const QLabel *icon = window->findChild<QLabel *>(QStringLiteral("picFarewellIcon"));
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    QCOMPARE(icon->geometry(), QRect(24, 8, 36, 36)); // the designed box, not the icon's size
    QVERIFY(!window->windowIcon().isNull());

    // A top-level window of its own, kept above other windows, yet loading
    // alone shows nothing.
    QCOMPARE(window->windowType(), Qt::Window);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window->isVisible());
    // The client area keeps its design size of 741 × 315.
    QCOMPARE(window->client()->size(), QSize(741, 315));

    // Asking for the window again neither reloads nor redraws it.
    QCOMPARE(farewell(), window);
    QCOMPARE(desktop.seeds, 1);
    QCOMPARE(desktop.randomsTaken, 1);
}

void TestFarewell::tabOrder()
{
    frmFarewell *window = shownFarewell();
    // Showing the window puts the focus on Close first.
    QCOMPARE(window->focusWidget(), window->cmdClose());

    QStringList visited;
    // Ten presses of Tab record nine distinct stops and come back to Close, showing that the chain
    // wraps; each press goes to whichever widget holds focus at that moment.
    for (int i = 0; i < 10; ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The icon label is one of the stops, between Check1 and the name box.
    QCOMPARE(visited,
             QStringList({QStringLiteral("cmdClose"), QStringLiteral("Check1"), QStringLiteral("picFarewellIcon"),
                          QStringLiteral("txtName"), QStringLiteral("cmdSubmit"), QStringLiteral("txtEmail"),
                          QStringLiteral("txtFriendEmail"), QStringLiteral("txtFriendName"),
                          QStringLiteral("txtMessage"), QStringLiteral("cmdClose")}));
    // Passing through left every box as it was, the message box included.
    QCOMPARE(window->txtName()->text(), QStringLiteral("Your Name"));
    QCOMPARE(boxText(window->txtMessage()), QStringLiteral("Your Message\r\n"));
    // The message box lies below the frame's lower edge, out of sight.
    const QWidget *frame = window->findChild<QWidget *>(QStringLiteral("Frame2"));
    QVERIFY(window->txtMessage()->y() >= frame->height());
}

void TestFarewell::submission_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("complaint"); // empty: the page opens

    // The rows show the order of the checks: the two e-mail addresses must differ once spaces are
    // trimmed, then each must contain an at sign and a full stop, then the name, the message and
    // the friend's name must each be neither blank nor their placeholder; the first failing check
    // gives the one complaint.
    const QString untouched = QStringLiteral("Your Message\r\n");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    auto row = [&](const char *name, const QString &n, const QString &e, const QString &m, const QString &fn,
                   const QString &fe,
                   const QString &complaint) { QTest::newRow(name) << n << e << m << fn << fe << complaint; };
    const QString ann = QStringLiteral("Ann");
    const QString bob = QStringLiteral("Bob");
    const QString annMail = QStringLiteral("ann@example.org");
    const QString bobMail = QStringLiteral("bob@example.net");

    // The placeholders differ from each other, so the distinct check passes, and the missing at
    // sign in "Your Email Address" gives the proper-address complaint.
    row("untouched form", QStringLiteral("Your Name"), QStringLiteral("Your Email Address"), untouched,
        QStringLiteral("Friend's Name"), QStringLiteral("Friend's Email Address"), proper);
    // Two empty addresses are equal, so the distinct complaint comes before any check on the empty
    // names.
    row("both e-mail boxes empty, before the names", QString(), QString(), QString(), QString(), QString(), distinct);
    row("same address", ann, annMail, untouched, bob, annMail, distinct);
    // Trimming spaces on both sides makes the two addresses equal.
    row("same address once trimmed", QString(), QStringLiteral("  ann@example.org"), untouched, bob,
        QStringLiteral("ann@example.org   "), distinct);
    // The comparison is case-sensitive, so these count as different and the form goes through.
    row("addresses differing in case only", ann, QStringLiteral("Ann@Example.org"), untouched, bob, annMail, QString());
    row("no at sign in the first", ann, QStringLiteral("ann.example.org"), untouched, bob, bobMail, proper);
    row("no at sign in the second", ann, annMail, untouched, bob, QStringLiteral("bob.example.net"), proper);
    row("no full stop in the first", ann, QStringLiteral("ann@example"), untouched, bob, bobMail, proper);
    row("no full stop in the second, names empty", QString(), annMail, untouched, QString(),
        QStringLiteral("bob@example"), proper);
    // Only the presence of an at sign and a full stop is checked, in any order, so even ".@"
    // passes.
    row("full stop before the at sign", ann, QStringLiteral("ann.b@x"), untouched, bob, QStringLiteral(".@"),
        QString());
    // Only spaces are trimmed; the tab stays, keeps this address apart from annMail and does not
    // make it improper.
    row("tab around an address is kept", ann, QStringLiteral("\tann@example.org"), untouched, bob, annMail, QString());
    row("name of spaces only", QStringLiteral("   "), annMail, untouched, bob, bobMail,
        QStringLiteral("Please Enter Your Name"));
    row("name is the placeholder", QStringLiteral("Your Name"), annMail, untouched, bob, bobMail,
        QStringLiteral("Please Enter Your Name"));
    // Spaces around the placeholder are trimmed before comparing, so this still counts as the
    // placeholder.
    row("name is the placeholder with spaces", QStringLiteral("  Your Name "), annMail, untouched, bob, bobMail,
        QStringLiteral("Please Enter Your Name"));
    // The placeholder match is case-sensitive.
    row("placeholder words in lower case", QStringLiteral("your name"), annMail, untouched, bob, bobMail, QString());
    // A tab is not a space, so this name is not blank.
    row("name of a tab", QStringLiteral("\t"), annMail, untouched, bob, bobMail, QString());
    // Name and message are both empty; the name is reported first.
    row("name before message", QString(), annMail, QString(), QString(), bobMail,
        QStringLiteral("Please Enter Your Name"));
    // The friend's name is empty too, yet the message is reported, so the message is checked
    // before the friend's name.
    row("message empty", ann, annMail, QString(), QString(), bobMail, QStringLiteral("Please Enter Your Message"));
    row("message of spaces", ann, annMail, QStringLiteral("    "), bob, bobMail,
        QStringLiteral("Please Enter Your Message"));
    // Trimmed, this is the placeholder; the untouched text with its CR LF is not, which is why the
    // rows above pass with it.
    row("message is the bare placeholder", ann, annMail, QStringLiteral(" Your Message "), bob, bobMail,
        QStringLiteral("Please Enter Your Message"));
    row("friend's name empty", ann, annMail, untouched, QStringLiteral(" "), bobMail,
        QStringLiteral("Please Enter Your Friend's Name"));
    row("friend's name is the placeholder", ann, annMail, untouched, QStringLiteral("Friend's Name"), bobMail,
        QStringLiteral("Please Enter Your Friend's Name"));
    row("valid", ann, annMail, QStringLiteral("Try it!"), bob, bobMail, QString());
}

void TestFarewell::submission()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, complaint);

    frmFarewell *window = shownFarewell();
    const QStringList texts = {name, email, message, friendName, friendEmail};
    for (int i = 0; i < 5; ++i)
        setBoxText(box(QLatin1String(kBoxes[i])), texts[i]);
    modTellAFriend &module = m_run->app.tellAFriend();
    // A value left from before, so a refused submit can be seen to leave ReferralUrl alone.
    module.ReferralUrl = QStringLiteral("left from before");
    QTest::mouseClick(window->cmdSubmit(), Qt::LeftButton);

    FakeDesktop &desktop = m_run->desktop;
    // Whatever the outcome, the boxes are as the user left them.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(boxText(box(QLatin1String(kBoxes[i]))), texts[i]);
    // The trimmed name and friend's address are stored even on rows refused by the very first
    // check, so they are set whatever the outcome.
    QCOMPARE(module.ReferrerName, modTellAFriend::trimSpaces(name));
    QCOMPARE(module.FriendEmail, modTellAFriend::trimSpaces(friendEmail));
    if (complaint.isEmpty()) {
        QVERIFY2(desktop.messages.isEmpty(), qPrintable(desktop.messages.value(0).text));
        // Success opens exactly one address, the same one kept in ReferralUrl.
        QCOMPARE(desktop.urls, QStringList(module.ReferralUrl));
        // It starts with the site address, the referral page and the first field.
        QVERIFY(module.ReferralUrl.startsWith(SiteAddress()
                                              + QStringLiteral("/orbalpath/ssd.php?page=kqws-refer-a-friend&taf1=")));
        return;
    }
    // Refusal: exactly one critical message with the expected text, nothing opened, ReferralUrl as
    // before and the window still up.
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, complaint);
    QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
    QCOMPARE(desktop.messages[0].buttons, Desktop::Buttons::Ok);
    QCOMPARE(desktop.messages[0].caption, QStringLiteral("QV Orbalin"));
    QVERIFY(desktop.urls.isEmpty());
    QCOMPARE(module.ReferralUrl, QStringLiteral("left from before"));
    QVERIFY(window->isVisible());
}

void TestFarewell::address_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("fields"); // taf1 to taf5 as they appear in the address

    const QString annMail = QStringLiteral("ann@example.org");
    const QString bobMail = QStringLiteral("bob@example.net");
    // Spaces around the name are trimmed; the untouched message keeps its CR LF, which becomes
    // %0D%0A.
    QTest::newRow("untouched message box")
        << QStringLiteral(" Ann ") << annMail << QStringLiteral("Your Message\r\n") << QStringLiteral("Bob") << bobMail
        << QStringLiteral("&taf1=Ann&taf2=ann%40example.org&taf3=Your%20Message%0D%0A&taf4=Bob"
                          "&taf5=bob%40example.net");
    // An ampersand or equals sign typed into a box is percent-encoded, so it cannot end a field or
    // start a new one.
    QTest::newRow("ampersand and equals sign cannot make a field")
        << QStringLiteral("Ann&taf2=x@y.z") << annMail << QStringLiteral("a=b&c") << QStringLiteral("Bob") << bobMail
        << QStringLiteral("&taf1=Ann%26taf2%3Dx%40y.z&taf2=ann%40example.org&taf3=a%3Db%26c&taf4=Bob"
                          "&taf5=bob%40example.net");
    // Characters with a meaning in an address, # + and %, are encoded too, and a space becomes
    // %20, never +.
    QTest::newRow("hash, plus and percent")
        << QStringLiteral("No #1") << QStringLiteral("ann+news@example.org") << QStringLiteral("100% + more")
        << QStringLiteral("Bob") << bobMail
        << QStringLiteral("&taf1=No%20%231&taf2=ann%2Bnews%40example.org&taf3=100%25%20%2B%20more&taf4=Bob"
                          "&taf5=bob%40example.net");
    QTest::newRow("line breaks") << QStringLiteral("Ann") << annMail << QStringLiteral("Hello\r\nBob\r\n")
                                 << QStringLiteral("Bob") << bobMail
                                 << QStringLiteral("&taf1=Ann&taf2=ann%40example.org&taf3=Hello%0D%0ABob%0D%0A&taf4=Bob"
                                                   "&taf5=bob%40example.net");
    // Text beyond ASCII goes out as its UTF-8 bytes, each as %XX; é, two bytes in UTF-8, becomes
    // %C3%A9.
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("José Müller") << annMail << QStringLiteral("Ελπίδα") << QStringLiteral("Zoë")
        << QStringLiteral("zoë@例え.jp")
        << QStringLiteral("&taf1=Jos%C3%A9%20M%C3%BCller&taf2=ann%40example.org&taf3=%CE%95%CE%BB%CF%80%CE%AF%CE%B4"
                          "%CE%B1&taf4=Zo%C3%AB&taf5=zo%C3%AB%40%E4%BE%8B%E3%81%88.jp");
    // The unreserved characters, letters, digits, hyphen, full stop, underscore and tilde, go
    // through unencoded.
    QTest::newRow("unreserved characters stay")
        << QStringLiteral("A-Z_a.z~0") << annMail << QStringLiteral("ok") << QStringLiteral("B") << bobMail
        << QStringLiteral("&taf1=A-Z_a.z~0&taf2=ann%40example.org&taf3=ok&taf4=B&taf5=bob%40example.net");
}

void TestFarewell::address()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, fields);
    // The expected addresses are written out in full, so they hold only when SiteAddress() returns
    // this one.
    if (SiteAddress() != QLatin1String("https://www.velmoraware.example"))
        QSKIP("the expected addresses are written for the default site");

    frmFarewell *window = shownFarewell();
    const QStringList texts = {name, email, message, friendName, friendEmail};
    for (int i = 0; i < 5; ++i)
        setBoxText(box(QLatin1String(kBoxes[i])), texts[i]);
    window->cmdSubmit_Click();

    // After the page parameter come taf1 to taf5 and then taf6, the product's base address, itself
    // percent-encoded.
    const QString expected
        = QStringLiteral("https://www.velmoraware.example/orbalpath/ssd.php?page=kqws-refer-a-friend") + fields
        + QStringLiteral("&taf6=https%3A%2F%2Fwww.velmoraware.example%2Forbalpath%2F");
    QCOMPARE(m_run->desktop.messages.size(), 0);
    QCOMPARE(m_run->desktop.urls, QStringList(expected));
    QCOMPARE(m_run->app.tellAFriend().ReferralUrl, expected);

    // Read back as a browser would: the same seven fields in the same order,
    // each carrying exactly the trimmed text.
    const QList<std::pair<QString, QString>> items
        = QUrlQuery(QUrl(expected, QUrl::StrictMode)).queryItems(QUrl::FullyDecoded);
    QStringList keys;
    for (const auto &item : items)
        keys.append(item.first);
    QCOMPARE(
        keys,
        QStringList({QStringLiteral("page"), QStringLiteral("taf1"), QStringLiteral("taf2"), QStringLiteral("taf3"),
                     QStringLiteral("taf4"), QStringLiteral("taf5"), QStringLiteral("taf6")}));
    // Items 1 to 5 are taf1 to taf5, each equal to the box's text with spaces trimmed, a message's
    // CR LF included.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(items[i + 1].second, modTellAFriend::trimSpaces(texts[i]));
    // taf6 decodes back to ProductBaseAddress().
    QCOMPARE(items[6].second, ProductBaseAddress());
}

void TestFarewell::submitsAgainAndKeepsTheForm()
{
    frmFarewell *window = shownFarewell();
    window->txtName()->setText(QStringLiteral("Ann"));
    window->txtEmail()->setText(QStringLiteral("ann@example.org"));
    window->txtFriendName()->setText(QStringLiteral("Bob"));
    window->txtFriendEmail()->setText(QStringLiteral("bob@example.net"));
    // The message box keeps its untouched text, which passes the checks, so this first submit
    // succeeds.
    QTest::mouseClick(window->cmdSubmit(), Qt::LeftButton);
    QCOMPARE(m_run->desktop.urls.size(), 1);
    // A successful submit neither closes the window nor clears the boxes.
    QVERIFY(window->isVisible());
    QCOMPARE(window->txtFriendName()->text(), QStringLiteral("Bob"));

    // Only the friend's details change; the second address carries them and the module's
    // FriendName is updated.
    window->txtFriendName()->setText(QStringLiteral("Carol"));
    window->txtFriendEmail()->setText(QStringLiteral("carol@example.com"));
    QTest::mouseClick(window->cmdSubmit(), Qt::LeftButton);
    QCOMPARE(m_run->desktop.urls.size(), 2);
    QVERIFY(m_run->desktop.urls[1].contains(QLatin1String("&taf4=Carol&taf5=carol%40example.com&")));
    QCOMPARE(m_run->app.tellAFriend().FriendName, QStringLiteral("Carol"));
    QVERIFY(m_run->desktop.messages.isEmpty());
}

void TestFarewell::placeholders_data()
{
    QTest::addColumn<QString>("name");
    // before is set while the box is unfocused, onEntering is what it holds once focused, and
    // onLeaving is what it holds after focus moves away.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("onEntering");
    QTest::addColumn<QString>("typed"); // what the box holds when the user leaves it
    QTest::addColumn<QString>("onLeaving");

    // The rows show the rule: entering clears a box whose text, spaces trimmed, is exactly its
    // placeholder; leaving puts the placeholder back when the text is empty or spaces only;
    // anything else stays as it is.
    QTest::newRow("name: placeholder cleared, restored") << "txtName"
                                                         << "Your Name"
                                                         << ""
                                                         << ""
                                                         << "Your Name";
    QTest::newRow("name: placeholder in spaces cleared, spaces restored") << "txtName"
                                                                          << "  Your Name "
                                                                          << ""
                                                                          << "    "
                                                                          << "Your Name";
    // Case counts: lower-case words are not the placeholder.
    QTest::newRow("name: other case kept") << "txtName"
                                           << "your name"
                                           << "your name"
                                           << "your name"
                                           << "your name";
    // The tab survives trimming, so the box is not cleared on entering, and a lone tab is not
    // blank on leaving.
    QTest::newRow("name: a tab is not a space") << "txtName"
                                                << "Your Name\t"
                                                << "Your Name\t"
                                                << "\t"
                                                << "\t";
    QTest::newRow("name: typed text kept") << "txtName"
                                           << "Your Name"
                                           << ""
                                           << " Ann "
                                           << " Ann ";
    QTest::newRow("e-mail") << "txtEmail"
                            << " Your Email Address"
                            << ""
                            << ""
                            << "Your Email Address";
    QTest::newRow("friend's name") << "txtFriendName"
                                   << "Friend's Name "
                                   << ""
                                   << " "
                                   << "Friend's Name";
    QTest::newRow("friend's e-mail") << "txtFriendEmail"
                                     << "Friend's Email Address"
                                     << ""
                                     << ""
                                     << "Friend's Email Address";
    // The line break is not a space, so the message box's first text is not taken for its
    // placeholder and stays on entering.
    QTest::newRow("message: initial text with its line break stays") << "txtMessage"
                                                                     << "Your Message\r\n"
                                                                     << "Your Message\r\n"
                                                                     << "Your Message\r\n"
                                                                     << "Your Message\r\n";
    // Restored without spaces or line break, unlike the box's first text.
    QTest::newRow("message: bare placeholder cleared and put back") << "txtMessage"
                                                                    << " Your Message"
                                                                    << ""
                                                                    << "  "
                                                                    << "Your Message";
}

void TestFarewell::placeholders()
{
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, onEntering);
    QFETCH(QString, typed);
    QFETCH(QString, onLeaving);

    frmFarewell *window = shownFarewell();
    QWidget *target = box(name);
    // Below, on view means shown with the lower edge inside the parent; the message box fails
    // that, so it is entered with the Tab reason instead of a click.
    setBoxText(target, before);
    // The way in: by mouse for the boxes on view, by Tab for the hidden one.
    if (target->isVisibleTo(window) && target->y() + target->height() <= target->parentWidget()->height())
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
    else
        target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    // Checked once focus has arrived, so the clearing happens on focus in.
    QCOMPARE(boxText(target), onEntering);

    setBoxText(target, typed);
    // The icon label accepts focus, so clicking it takes the focus out of the box and applies the
    // leaving rule.
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("picFarewellIcon")), Qt::LeftButton);
    QVERIFY(QApplication::focusWidget() != target);
    QCOMPARE(boxText(target), onLeaving);
}

void TestFarewell::otherWindowsLeaveTheBoxesAlone()
{
    // A message box or another program taking the keyboard is not the user
    // leaving the box: an emptied box stays empty until the user moves on.
    frmFarewell *window = shownFarewell();
    // Clicking in clears the e-mail placeholder.
    QTest::mouseClick(window->txtEmail(), Qt::LeftButton);
    QCOMPARE(window->txtEmail()->text(), QString());

    // A second top-level window takes activation, so the box loses focus to another window.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(window->txtEmail()->text(), QString());

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Reactivating the form gives focus back to the same box, still empty, and typing fills it as
    // usual.
    QCOMPARE(QApplication::focusWidget(), window->txtEmail());
    QCOMPARE(window->txtEmail()->text(), QString());
    QTest::keyClicks(window->txtEmail(), QStringLiteral("a@b.c"));
    QCOMPARE(window->txtEmail()->text(), QStringLiteral("a@b.c"));
}

void TestFarewell::spaceKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("refused");

    // Both e-mail boxes refuse a space, with Shift or without; the name boxes accept it.
    QTest::newRow("e-mail") << "txtEmail" << Qt::KeyboardModifiers() << true;
    QTest::newRow("friend's e-mail") << "txtFriendEmail" << Qt::KeyboardModifiers() << true;
    QTest::newRow("friend's e-mail, shift") << "txtFriendEmail" << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("name") << "txtName" << Qt::KeyboardModifiers() << false;
    QTest::newRow("friend's name") << "txtFriendName" << Qt::KeyboardModifiers() << false;
}

void TestFarewell::spaceKey()
{
    QFETCH(QString, name);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, refused);

    frmFarewell *window = shownFarewell();
    auto *target = window->findChild<QLineEdit *>(name);
    // Clicking clears the placeholder, so the typed keys make up the whole text.
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(target->text(), QString());
    QTest::keyClicks(target, QStringLiteral("ab"));
    // Typed between "ab" and "c" so the result shows whether the space went in.
    QTest::keyClick(target, Qt::Key_Space, modifiers);
    QTest::keyClicks(target, QStringLiteral("c"));

    FakeDesktop &desktop = m_run->desktop;
    // Focus stays in the box whether or not the space was refused.
    QCOMPARE(QApplication::focusWidget(), target);
    if (!refused) {
        QCOMPARE(target->text(), QStringLiteral("ab c"));
        QVERIFY(desktop.messages.isEmpty());
        return;
    }
    // The refused space is dropped, the typing around it kept, and one critical message explains
    // why.
    QCOMPARE(target->text(), QStringLiteral("abc"));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, QStringLiteral("Email Address Cannot Contain Space"));
    QCOMPARE(desktop.messages[0].icon, Desktop::Icon::Critical);
    QCOMPARE(desktop.messages[0].caption, QStringLiteral("QV Orbalin"));

    // Pasted text is not looked at.
    target->insert(QStringLiteral(" d"));
    // insert() adds text without a key press, so the check on the space key never sees it and no
    // second message appears.
    QCOMPARE(target->text(), QStringLiteral("abc d"));
    QCOMPARE(desktop.messages.size(), 1);
}

void TestFarewell::check1NeverStaysTicked()
{
    frmFarewell *window = shownFarewell();
    QPushButton *check = window->Check1();
    // A checkable push button that serves as a link.
    QVERIFY(check->isCheckable());
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);
    // The page address every activation must open.
    const QString home = PageUrl(QStringLiteral("home-page"));

    // Every activation, two clicks and a Space press, opens the home page and leaves the button
    // unchecked, while the window stays up and no end status is set.
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QCOMPARE(m_run->desktop.urls, QStringList({home}));
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(!check->isChecked());
    QCOMPARE(m_run->desktop.urls, QStringList({home, home, home}));
    QVERIFY(window->isVisible());
    QVERIFY(!m_run->desktop.endStatus);
}

void TestFarewell::goToHome()
{
    frmFarewell *window = shownFarewell();
    auto *link = window->findChild<QLabel *>(QStringLiteral("lblGoToHome"));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // The label acts as a link: a click opens the page built by PageUrl.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_run->desktop.urls, QStringList(PageUrl(QStringLiteral("velmoraware"))));
}

void TestFarewell::textsFit_data()
{
    QTest::addColumn<QString>("name");
    // Every label, button, frame and single-line box whose text must show in full; the message box
    // is not among them.
    const char *const names[] = {"lblFarewellCaption", "Label3",        "lblGoToHome", "Check1",  "cmdClose",
                                 "cmdSubmit",          "Frame2",        "Frame6",      "txtName", "txtEmail",
                                 "txtFriendName",      "txtFriendEmail"};
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFarewell::textsFit()
{
    QFETCH(QString, name);
    frmFarewell *window = shownFarewell();
    QWidget *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    const QFontMetrics metrics(widget->font());
    // The parent's area in the parent's own coordinates, the same system as the widget's geometry.
    const QRect inParent(QPoint(0, 0), widget->parentWidget()->size());

    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QVERIFY(!label->text().isEmpty());
        // A wrapping label must be tall enough for its text at its present width.
        if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(QStringLiteral("needs %1 px of %2")
                                    .arg(label->heightForWidth(label->width()))
                                    .arg(label->height())));
        } else {
            // A label that sizes itself must show all of its text and stay
            // inside its container, clear of the panel on the right.
            QVERIFY(label->width() >= metrics.horizontalAdvance(label->text()));
            QVERIFY(inParent.contains(label->geometry()));
            // A label placed straight on the client area must also end left of Frame6.
            if (label->parentWidget() == window->client())
                QVERIFY(label->geometry().right() < window->findChild<QWidget *>(QStringLiteral("Frame6"))->x());
        }
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // The style's button margin is allowed on each side of the text.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // The ampersand marks the shortcut letter and is not drawn, so it is left out of the
        // width.
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        QVERIFY2(metrics.horizontalAdvance(shown) + 2 * margin <= button->width(), qPrintable(shown));
        // The line height plus 4 px must fit, for buttons and line boxes alike.
        QVERIFY(metrics.height() + 4 <= button->height());
    } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        // A group box only needs its title to fit its width.
        QVERIFY(metrics.horizontalAdvance(frame->title()) <= frame->width());
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        // 8 px are allowed beside the text for the box's frame and margins.
        QVERIFY2(metrics.horizontalAdvance(line->text()) + 8 <= line->width(), qPrintable(line->text()));
        QVERIFY(metrics.height() + 4 <= line->height());
    } else {
        // A named control of any other kind fails, so no row can pass without a rule.
        QFAIL("no rule for this control");
    }
}

void TestFarewell::supportingTextsFit()
{
    QLabel *label = farewell()->Label2();
    const QStringList texts = frmFarewell::supportingTexts();
    // Exactly four supporting texts, one for each quarter loadStep picks from.
    QCOMPARE(texts.size(), 4);
    for (const QString &text : texts) {
        // Each names the host of the site address.
        QVERIFY(text.contains(QUrl(SiteAddress()).host()));
        // Each text is tried in Label2 at its design width and must fit its height.
        label->setText(text);
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(text));
    }
}

namespace {

// The text a box holds as the box counts it, line breaks as typed.
QString plainText(QWidget *box)
{
    // Unlike boxText, no CR LF conversion: the limits count the units the box holds, a line break
    // being one.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    return static_cast<QPlainTextEdit *>(box)->toPlainText();
}

// The caret position in UTF-16 units, the same count as the limits.
int caretOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->cursorPosition();
    return static_cast<QPlainTextEdit *>(box)->textCursor().position();
}

// Into the box with the keyboard's focus, emptied with real keys.
void focusAndEmpty(QWidget *box)
{
    // Focus with the Tab reason, then select-all and Delete as real key events, so the box's own
    // handlers empty it.
    box->setFocus(Qt::TabFocusReason);
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(plainText(box), QString());
}

void paste(QWidget *box, const QString &text)
{
    // Goes through the clipboard and the paste shortcut so the box's own paste handling, where the
    // limit applies to pasted text, runs.
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
}

QString euro()
{
    return QStringLiteral("\u20AC"); // three bytes of UTF-8, one unit
}

QString face()
{
    return QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes, two units
}

} // namespace

void TestFarewell::boxLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("way");
    // Each box is paired with its limit from modTellAFriend: the two name boxes share one, the two
    // e-mail boxes another.
    const std::pair<const char *, int> limits[] = {
        {"txtName", modTellAFriend::kNameMaxLength},         {"txtEmail", modTellAFriend::kEmailMaxLength},
        {"txtMessage", modTellAFriend::kMessageMaxLength},   {"txtFriendName", modTellAFriend::kNameMaxLength},
        {"txtFriendEmail", modTellAFriend::kEmailMaxLength},
    };
    for (const auto &[name, limit] : limits) {
        // Every box is tried four ways, in rows named like "txtName, typed".
        for (const char *way : {"typed", "pasted", "pasted between", "pasted in halves"})
            QTest::addRow("%s, %s", name, way) << QString::fromLatin1(name) << limit << QString::fromLatin1(way);
    }
}

void TestFarewell::boxLimit()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(QString, way);
    // The limits must lie between 100 and 1000 units, which the test strings below rely on.
    QVERIFY(limit >= 100 && limit <= 1000);
    shownFarewell();
    QWidget *target = box(name);
    focusAndEmpty(target);

    if (way == QLatin1String("typed")) {
        // Typing on past the limit adds nothing.
        QTest::keyClicks(target, QString(limit + 5, QLatin1Char('x')));
        // Five characters past the limit, exactly limit characters remain.
        QCOMPARE(plainText(target), QString(limit, QLatin1Char('x')));
    } else if (way == QLatin1String("pasted")) {
        // The euro is one UTF-16 unit but three UTF-8 bytes, so keeping limit euros shows the
        // limit counts units, not bytes.
        paste(target, euro().repeated(limit + 50));
        QCOMPARE(plainText(target), euro().repeated(limit));
        // The caret ends after the last unit kept.
        QCOMPARE(caretOf(target), limit);
    } else if (way == QLatin1String("pasted between")) {
        // Of a paste into the middle only the head that fits goes in; the
        // text on both sides stays, and the caret follows what went in.
        QTest::keyClicks(target, QStringLiteral("[]"));
        // The caret goes between the brackets.
        QTest::keyClick(target, Qt::Key_Left);
        // With a limit of 100, "[" and "]" take two units, so 98 y go in and the caret ends at 1 +
        // 98 = 99, that is limit − 1.
        paste(target, QString(limit, QLatin1Char('y')));
        QCOMPARE(plainText(target), QLatin1Char('[') + QString(limit - 2, QLatin1Char('y')) + QLatin1Char(']'));
        QCOMPARE(caretOf(target), limit - 1);
        // One undo takes the whole paste back.
        QTest::keySequence(target, QKeySequence::Undo);
        QCOMPARE(plainText(target), QStringLiteral("[]"));
    } else {
        // A character of two units is never cut in half.
        QTest::keyClicks(target, QStringLiteral("z"));
        paste(target, face().repeated(limit));
        const QString text = plainText(target);
        // After "z", limit − 1 units remain and only whole pairs fit, so (limit − 1) / 2 faces go
        // in: a limit of 101 leaves 100 units, 50 faces, while 100 leaves 99, 49 faces and one
        // unit unused.
        QCOMPARE(text, QLatin1Char('z') + face().repeated((limit - 1) / 2));
    }
}

void TestFarewell::longestForm()
{
    if (SiteAddress() != QLatin1String("https://www.velmoraware.example"))
        QSKIP("the expected address is written for the default site");
    // Every box filled to its limit, by paste, with characters of three UTF-8
    // bytes: each becomes nine characters of address, the most one unit can.
    frmFarewell *window = shownFarewell();
    // 2000 euros exceed every box's limit, so each paste is cut at the limit.
    const QString euros = euro().repeated(2000);
    // The "@." prefix makes the address proper so the submit is not refused.
    const QString email = QStringLiteral("@.") + euros;
    // The line break is one unit in the box and becomes %0D%0A in the address.
    const QString message = euro().repeated(499) + QLatin1Char('\n') + euros;
    // The friend's address starts with a full stop so it differs from the user's and is not
    // refused as the same.
    const QString texts[] = {euros, email, message, euros, QLatin1Char('.') + email};
    for (int i = 0; i < 5; ++i) {
        QWidget *target = box(QLatin1String(kBoxes[i]));
        focusAndEmpty(target);
        paste(target, texts[i]);
    }
    clickAt(window->cmdSubmit());

    // One euro's UTF-8 as it appears in the address, nine characters.
    const QString e = QStringLiteral("%E2%82%AC");
    // The counts show the limits: both names hold 100 euros, the user's e-mail 2 + 252 = 254
    // units, the friend's 3 + 251 = 254, and the message 499 + 1 + 500 = 1000.
    const QString expected
        = QStringLiteral("https://www.velmoraware.example/orbalpath/ssd.php?page=kqws-refer-a-friend")
        + QStringLiteral("&taf1=") + e.repeated(100) + QStringLiteral("&taf2=%40.") + e.repeated(252)
        + QStringLiteral("&taf3=") + e.repeated(499) + QStringLiteral("%0D%0A") + e.repeated(500)
        + QStringLiteral("&taf4=") + e.repeated(100) + QStringLiteral("&taf5=.%40.") + e.repeated(251)
        + QStringLiteral("&taf6=https%3A%2F%2Fwww.velmoraware.example%2Forbalpath%2F");
    QCOMPARE(m_run->desktop.messages.size(), 0);
    // The 1702 euros at nine characters each make 15,318 characters, leaving the rest of the
    // address 1,066 characters below 16 × 1024 = 16,384.
    QCOMPARE(m_run->desktop.urls, QStringList(expected));
    // Far below the 128 KiB a single argument of the browser launch may have.
    QVERIFY(expected.size() < 16 * 1024);
}

QVO_TEST_MAIN(TestFarewell)
#include "tst_farewell.moc"
