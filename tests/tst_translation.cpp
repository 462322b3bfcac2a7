#include "PseudoTranslator.h"
#include "TextTour.h"
#include "ui/design/ClassicStyle.h"

#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>

namespace {

// The texts that stay as they are in every language: the product's name and
// version.
bool neverTranslated(const QString &text)
{
    return text == QLatin1String("QV Orbalin v1.15") || text == QLatin1String("QV Orbalin");
}

// The numbers of the messages a text shows, "‹#12 ...›", nested where one
// message holds others.
QList<int> messagesIn(const QString &text)
{
    static const QRegularExpression mark(QString(PseudoTranslator::kOpen) + QStringLiteral("#(\\d+) "));
    QList<int> numbers;
    for (const QRegularExpressionMatch &match : mark.globalMatch(text))
        numbers.append(match.captured(1).toInt());
    return numbers;
}

// The windows of a run as the user meets them: the result window with a
// symbol of every tradition, the about window on its own.
struct Windows {
    TestRun run;
    std::unique_ptr<frmAbout> about;

    Windows()
    {
        frmMain *main = run.app.forms().main();
        main->show();
        for (int i = 0; i < kSymbolTypeCount; ++i)
            main->chkGoodLuck(i)->setChecked(true);
        main->cmdNext_Click();
        about = std::make_unique<frmAbout>(run.app);
        about->show();
        run.app.forms().farewell()->show();
    }

    FormWindow *window(const QString &name)
    {
        if (name == QLatin1String("frmAbout"))
            return about.get();
        if (name == QLatin1String("frmMain"))
            return run.app.forms().main();
        if (name == QLatin1String("frmDisplay"))
            return run.app.forms().display();
        return run.app.forms().farewell();
    }
};

std::span<const design::Control> designOf(const QString &window)
{
    if (window == QLatin1String("frmMain"))
        return frmMain::designTable();
    if (window == QLatin1String("frmDisplay"))
        return frmDisplay::designTable();
    if (window == QLatin1String("frmAbout"))
        return frmAbout::designTable();
    return frmFarewell::designTable();
}

// The controls of a container in the order a screen reader is given them.
QStringList readingOrder(QWidget *container)
{
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(container);
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names.append(parent->child(i)->object()->objectName());
    return names;
}

bool isMarked(const QString &text)
{
    const QString shown = text.trimmed();
    return shown.startsWith(PseudoTranslator::kOpen) && shown.endsWith(PseudoTranslator::kClose);
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void languageOfTheLocale_data();
    void languageOfTheLocale();
    void everyTextTranslated();
    void everySymbolTranslated();
    void rightToLeft_data();
    void rightToLeft();
    void mnemonicsKeepWordsWhole_data();
    void mnemonicsKeepWordsWhole();
    void messageBoxButtonsWithoutPictures();

private:
    std::unique_ptr<PseudoTranslator> m_pseudo;
};

void TestTranslation::init()
{
    // Numbered marks: the same English under two contexts is two messages.
    m_pseudo = std::make_unique<PseudoTranslator>(QStringLiteral(QVO_TS_FILE), true);
    QVERIFY2(!m_pseudo->isEmpty(), QVO_TS_FILE);
    QCoreApplication::installTranslator(m_pseudo.get());
}

void TestTranslation::cleanup()
{
    QCoreApplication::removeTranslator(m_pseudo.get());
    m_pseudo.reset();
}

void TestTranslation::languageOfTheLocale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("direction");

    const QString none;
    QTest::newRow("C") << QStringList{QStringLiteral("LANG=C")} << none << "LTR";
    QTest::newRow("POSIX") << QStringList{QStringLiteral("LANG=POSIX")} << none << "LTR";
    // As with gettext, LANGUAGE counts for nothing in the C locale.
    QTest::newRow("C.UTF-8, LANGUAGE=ja")
        << QStringList{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LANGUAGE=ja")} << none << "LTR";
    QTest::newRow("English") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << none << "LTR";
    QTest::newRow("German, untranslated") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << none << "LTR";
    QTest::newRow("Hebrew, untranslated") << QStringList{QStringLiteral("LANG=he_IL.UTF-8")} << none << "LTR";
    QTest::newRow("Traditional Chinese, untranslated")
        << QStringList{QStringLiteral("LANG=zh_TW.UTF-8")} << none << "LTR";
    QTest::newRow("Japanese") << QStringList{QStringLiteral("LANG=ja_JP.UTF-8")} << "ja"
                              << "LTR";
    QTest::newRow("Chinese") << QStringList{QStringLiteral("LANG=zh_CN.UTF-8")} << "zh_CN"
                             << "LTR";
    QTest::newRow("Hindi") << QStringList{QStringLiteral("LANG=hi_IN.UTF-8")} << "hi"
                           << "LTR";
    QTest::newRow("Arabic") << QStringList{QStringLiteral("LANG=ar_EG.UTF-8")} << "ar"
                            << "RTL";
    QTest::newRow("LANGUAGE, the first translated one")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de:ja")} << "ja"
        << "LTR";
    QTest::newRow("LANGUAGE, English before Japanese")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=en:ja")} << none << "LTR";
    QTest::newRow("LC_MESSAGES=C") << QStringList{QStringLiteral("LANG=ja_JP.UTF-8"), QStringLiteral("LC_MESSAGES=C")}
                                   << none << "LTR";
    QTest::newRow("LC_ALL before LANG") << QStringList{QStringLiteral("LANG=ja_JP.UTF-8"),
                                                       QStringLiteral("LC_ALL=ar_EG.UTF-8")}
                                        << "ar"
                                        << "RTL";
}

void TestTranslation::languageOfTheLocale()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, direction);

    QProcessEnvironment env;
    for (const char *kept : {"PATH", "HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(kept), qEnvironmentVariable(kept));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(QVO_LANGUAGE_PROBE), QStringList());
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitCode(), 0);
    const QJsonObject result = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    QCOMPARE(result.value(QStringLiteral("language")).toString(), language);
    QCOMPARE(result.value(QStringLiteral("direction")).toString(), direction);
    const QString yes = result.value(QStringLiteral("yes")).toString();
    if (language.isEmpty()) {
        QCOMPARE(yes, QStringLiteral("&Yes"));
        QCOMPARE(result.value(QStringLiteral("file")).toString(), QStringLiteral("&File"));
        return;
    }
    // Qt's own texts in the language: Debian's translation where it has one,
    // the program's own where it has none.
    QTranslator own;
    QVERIFY(own.load(QStringLiteral(":/i18n/qv-orbalin_") + language));
    const auto orEnglish = [](const QString &translation, const QString &english) {
        return translation.isEmpty() ? english : translation;
    };
    QTranslator debian;
    if (debian.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCOMPARE(yes, debian.translate("QPlatformTheme", "&Yes"));
    else
        QCOMPARE(yes, orEnglish(own.translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes")));
    QCOMPARE(result.value(QStringLiteral("file")).toString(),
             orEnglish(own.translate("Menus", "&File"), QStringLiteral("&File")));
}

void TestTranslation::everyTextTranslated()
{
    const QList<texttour::Seen> seen = texttour::tour();
    QSet<int> shown;
    QStringList untranslated;
    for (const texttour::Seen &s : seen) {
        if (neverTranslated(s.text))
            continue;
        if (!isMarked(s.text))
            untranslated.append(QStringLiteral("%1, %2: \"%3\"").arg(s.window, s.control, s.text));
        for (int number : messagesIn(s.text))
            shown.insert(number);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("not translated:\n") + untranslated.join(u'\n')));

    // Every interface text of the translation sources shows somewhere: none is
    // left over from a text the program no longer shows, or looked up under
    // another context than the one it is translated under.
    QStringList unseen;
    const auto &messages = m_pseudo->messages();
    for (qsizetype number = 0; number < messages.size(); ++number) {
        const PseudoTranslator::Message &message = messages.at(number);
        if (message.context.endsWith(QLatin1String("Symbols")) || message.context == QLatin1String("QGuiApplication"))
            continue; // the symbols have their own test; the layout direction shows as one
        if (!shown.contains(static_cast<int>(number)))
            unseen.append(message.context + QStringLiteral(": ") + message.source);
    }
    QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("never shown:\n") + unseen.join(u'\n')));
}

void TestTranslation::everySymbolTranslated()
{
    // Every symbol drawn in turn: its name, its picture's name and its
    // description in the panel, and what a screen reader hears of the panel.
    TestRun run;
    frmMain *main = run.app.forms().main();
    QSet<int> shown;
    QStringList untranslated;
    for (SymbolType type : kAllSymbolTypes) {
        for (int i = 0; i < kSymbolTypeCount; ++i)
            main->chkGoodLuck(i)->setChecked(i == indexOf(type));
        const int count = symbolCount(type);
        for (int k = 1; k <= count; ++k) {
            run.desktop.randoms = {(k - 0.5) / count};
            main->cmdNext_Click();
            frmDisplay *display = run.app.forms().display();
            const frmDisplay::Panel &panel = display->panel(type);
            const QString where = QStringLiteral("%1 %2: ").arg(symbolTypeCaption(type)).arg(k);
            const QString heard = QAccessible::queryAccessibleInterface(display->cmdGoodLuck(indexOf(type)))
                                      ->text(QAccessible::Description);
            for (const QString &text :
                 {panel.name->text(), panel.picture->accessibleName(), panel.description->text(), heard}) {
                if (!isMarked(text))
                    untranslated.append(where + text);
                for (int number : messagesIn(text))
                    shown.insert(number);
            }
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("not translated:\n") + untranslated.join(u'\n')));
    int symbolMessages = 0;
    const auto &messages = m_pseudo->messages();
    for (qsizetype number = 0; number < messages.size(); ++number) {
        if (!messages.at(number).context.endsWith(QLatin1String("Symbols")))
            continue;
        ++symbolMessages;
        QVERIFY2(shown.contains(static_cast<int>(number)), qPrintable(messages.at(number).source));
    }
    // A name and a description for each, the two labels and their shared
    // paragraphs counted once.
    QCOMPARE(symbolMessages, 2 * SymbolCatalog::kTotalEntries);
}

void TestTranslation::rightToLeft_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"frmMain", "frmDisplay", "frmAbout", "frmFarewell"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

// Laid out right to left, as Arabic is, every window is its design seen in a
// mirror: each control as far from its container's right edge as the design
// puts it from the left, a control that sizes itself to its content growing
// leftwards, texts set to the right, the menu bar's first menu at the right,
// and a screen reader reading each row from the right; only the pictures
// are not mirrored.
void TestTranslation::rightToLeft()
{
    QFETCH(QString, window);
    // What the window is like left to right: the reading order of its
    // containers and the sizes of its controls.
    QHash<QString, QStringList> order;
    QHash<QString, QSize> sizes;
    {
        Windows leftToRight;
        FormWindow *form = leftToRight.window(window);
        order.insert(QStringLiteral("client"), readingOrder(form->client()));
        for (const design::Control &control : designOf(window)) {
            QWidget *widget = form->controls()[QString::fromLatin1(control.name)];
            sizes.insert(widget->objectName(), widget->size());
            if (qobject_cast<QGroupBox *>(widget))
                order.insert(widget->objectName(), readingOrder(widget));
        }
    }
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    Windows mirrored;

    FormWindow *form = mirrored.window(window);
    QVERIFY(form->isRightToLeft());
    for (const design::Control &control : designOf(window)) {
        const QString name = QString::fromLatin1(control.name);
        QWidget *widget = form->controls()[name];
        QVERIFY2(widget, control.name);
        const int room = widget->parentWidget()->width();
        const QRect designed = design::pixels(control.rect);
        QCOMPARE(widget->size(), sizes.value(name));
        if (widget->size() != designed.size() && control.kind != design::Kind::Line) {
            // Sized to its text or its picture, from its right edge.
            QCOMPARE(widget->x() + widget->width(), room - designed.x());
        } else {
            QCOMPARE(widget->x(), room - designed.x() - designed.width());
        }
        QCOMPARE(widget->y(), designed.y());
        if (auto *label = qobject_cast<QLabel *>(widget); label && !(control.flags & design::Centred))
            QVERIFY2(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignRight,
                     control.name);
        // Read in the same order as left to right: each row from its
        // leading edge, now the right.
        if (order.contains(name))
            QCOMPARE(readingOrder(widget), order.value(name));
    }
    QCOMPARE(readingOrder(form->client()), order.value(QStringLiteral("client")));

    // The pictures are shown as they are, not in a mirror.
    if (auto *display = qobject_cast<frmDisplay *>(form)) {
        for (SymbolType type : kAllSymbolTypes) {
            QLabel *box = display->panel(type).picture;
            const QImage picture = box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            if (picture == picture.mirrored(true, false))
                continue; // a picture that is its own mirror image tells nothing
            QCOMPARE(box->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(picture.size()), picture);
        }
    }

    if (QMenuBar *bar = form->formMenuBar()) {
        const QList<QAction *> items = bar->actions();
        QCOMPARE(items.first()->objectName(), QStringLiteral("mnuFile"));
        const QRect file = bar->actionGeometry(items.first());
        QVERIFY2(file.right() >= bar->width() - 12, "File is not at the right end of the menu bar");
        for (qsizetype i = 1; i < items.size(); ++i) {
            if (items.at(i)->isVisible())
                QVERIFY(bar->actionGeometry(items.at(i)).right() < bar->actionGeometry(items.at(i - 1)).left());
        }
        // A menu opens under the right edge of its item, as the user opens it.
        QMenu *menu = items.first()->menu();
        bar->setActiveAction(items.first());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->geometry().right(), bar->mapToGlobal(file.topRight()).x());
        menu->hide();
    }
}

void TestTranslation::mnemonicsKeepWordsWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("underlined");
    // Qt's own Arabic captions put the mnemonic on an Arabic letter.
    QTest::newRow("Arabic button, first letter") << "button" << QStringLiteral("&نعم") << false;
    QTest::newRow("Arabic button, within a word") << "button" << QStringLiteral("أل&صق") << false;
    QTest::newRow("Arabic check box") << "check box" << QStringLiteral("&نعم") << false;
    QTest::newRow("Arabic menu item") << "menu" << QStringLiteral("ا&نسخ") << false;
    QTest::newRow("Hindi button") << "button" << QStringLiteral("&हाँ") << false;
    QTest::newRow("Latin button") << "button" << QStringLiteral("&Yes") << true;
    QTest::newRow("Latin letter after Arabic") << "button" << QStringLiteral("خروج(&X)") << true;
    QTest::newRow("Latin menu item") << "menu" << QStringLiteral("&Copy") << true;
}

// A mnemonic on a letter that joins its neighbours or combines with them
// leaves its word drawn as it is without one, whole; on any other letter it
// is underlined.
void TestTranslation::mnemonicsKeepWordsWhole()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, underlined);
    const auto drawn = [&kind](const QString &caption) {
        std::unique_ptr<QWidget> widget;
        if (kind == QLatin1String("menu")) {
            auto *menu = new QMenu;
            menu->addAction(caption);
            widget.reset(menu);
        } else if (kind == QLatin1String("check box")) {
            widget = std::make_unique<QCheckBox>(caption);
        } else {
            widget = std::make_unique<QPushButton>(caption);
        }
        widget->setLayoutDirection(Qt::RightToLeft);
        widget->resize(widget->sizeHint());
        return widget->grab().toImage();
    };
    const QImage withMnemonic = drawn(text);
    const QImage without = drawn(QString(text).remove(text.indexOf(u'&'), 1));
    QCOMPARE(withMnemonic != without, underlined);
}

// A message box's buttons wear their captions alone, in every direction, even
// where the desktop's style would give them pictures (as GNOME's does).
void TestTranslation::messageBoxButtonsWithoutPictures()
{
    struct PicturesOnButtons : QProxyStyle {
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returnData) const override
        {
            return hint == SH_DialogButtonBox_ButtonsHaveIcons
                ? 1
                : QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    };
    QApplication::setStyle(new ClassicStyle(new PicturesOnButtons(QStringLiteral("Fusion"))));
    const auto restore = qScopeGuard([] { installStyle(); });
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("QV Orbalin"), QStringLiteral("A question?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.setLayoutDirection(direction);
        box.show();
        const QList<QAbstractButton *> buttons = box.buttons();
        QCOMPARE(buttons.size(), 2);
        for (QAbstractButton *button : buttons)
            QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
    }
}

QVO_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
