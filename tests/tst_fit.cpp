// Every translation is complete, and every translated text fits the control
// it is shown in, measured with the fonts the program draws it with: no text
// cut off, none running into another control, every paragraph within its
// label. Strict: a language with a text left untranslated fails.

#include "TestSupport.h"
#include "app/Language.h"
#include "forms/frmAbout.h"
#include "forms/frmDisplay.h"
#include "forms/frmFarewell.h"
#include "forms/frmMain.h"
#include "symbols/SymbolCatalog.h"
#include "ui/design/Design.h"
#include "ui/widgets/WrapButton.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

QStringList languages()
{
    return QStringLiteral(QVO_LANGUAGES).split(QLatin1Char(','));
}

// The room a text takes laid out in lines of the given width: its height, and
// the widest line (wider than the width where a word does not fit a line).
QSize laidOut(const QString &text, const QFont &font, int width)
{
    // The text is centred and word-wrapped, as a wrapping label or button lays it out. Each line
    // gets the full width and is stacked under the one before, so the height is the sum of the
    // line heights. naturalTextWidth is the room the line's text really takes. A 130 px word in a
    // 100 px width therefore gives a widest line of 130, and the caller reports the text as too
    // wide.
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // Rounding up makes even a fraction of a pixel over the room count as a misfit.
    return QSize(qCeil(widest), qCeil(height));
}

// Whether a wrapped text breaks a line inside the product's name, whose two
// words a reader, right to left above all, must find together.
bool nameBroken(const QString &text, const QFont &font, int width)
{
    static const QRegularExpression name(QStringLiteral("QV\\s+Orbalin"));
    const QRegularExpressionMatch found = name.match(text);
    if (!found.hasMatch())
        return false;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool broken = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // end is the index just past the line's last character. The name counts as broken only
        // where a line ends strictly inside the match. With the name at 10 to 20, a line ending at
        // 13, after "QV ", breaks it. A line ending at 10 or 20, at the name's edge, does not.
        const int end = line.textStart() + line.textLength();
        broken = broken || (end > found.capturedStart() && end < found.capturedEnd());
    }
    layout.endLayout();
    return broken;
}

// What is wrong with how a control shows its text; empty when it fits.
QString misfit(QWidget *control)
{
    // These metrics use the control's own font and serve the single-line checks below.
    const QFontMetrics metrics(control->font());
    const QString name = control->objectName();
    const auto tooSmall = [&](const QSize &needed, const QSize &room) {
        return QStringLiteral("%1 needs %2 x %3 px, has %4 x %5")
            .arg(name)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    };
    if (auto *label = qobject_cast<QLabel *>(control)) {
        // A label that shows an image, or no text, has nothing to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap()) {
            // A wrapped label is measured against its whole box, with no margin taken off.
            const QSize needed = laidOut(label->text(), label->font(), label->width());
            if (needed.height() > label->height() || needed.width() > label->width())
                return tooSmall(needed, label->size());
            if (nameBroken(label->text(), label->font(), label->width()))
                return name + QStringLiteral(" breaks a line inside the product's name");
            return {};
        }
        // An unwrapped label is one line, so only the text's advance is compared with the width.
        // Its height is reported but never checked.
        const int width = metrics.horizontalAdvance(label->text());
        if (width > label->width())
            return tooSmall(QSize(width, metrics.height()), label->size());
        // This uses the parent's width, so the label must have a parent widget.
        if (label->x() < 0 || label->x() + label->width() > label->parentWidget()->width())
            return name + QStringLiteral(" runs past the side of its container");
        return {};
    }
    if (auto *button = qobject_cast<WrapButton *>(control)) {
        // 8 px across and 4 px down are kept for the button's frame before the text is laid out in
        // what is left.
        const QSize room = button->size() - QSize(8, 4);
        const QSize needed = laidOut(design::withoutAccessKey(button->text()), button->font(), room.width());
        if (needed.height() > room.height() || needed.width() > room.width())
            return tooSmall(needed, room);
        return {};
    }
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // 24 px are kept for the check mark and its gap. A box 200 px wide fits a text of at most
        // 176 px.
        const int width = metrics.horizontalAdvance(design::withoutAccessKey(box->text()));
        if (width > box->width() - 24)
            return tooSmall(QSize(width + 24, metrics.height()), box->size());
        return {};
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        // The style's button margin is added on both sides, and 4 px are added to the height.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const QSize needed(metrics.horizontalAdvance(design::withoutAccessKey(button->text())) + 2 * margin,
                           metrics.height() + 4);
        if (needed.width() > button->width() || needed.height() > button->height())
            return tooSmall(needed, button->size());
        return {};
    }
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        const int width = metrics.horizontalAdvance(frame->title()) + 12;
        if (width > frame->width())
            return tooSmall(QSize(width, metrics.height()), frame->size());
        // The caption's ink stays inside the frame: its top row, above the
        // border, is the frame's colour alone, unless a mark was cut off there.
        if (!frame->title().isEmpty()) {
            // The grab is converted to RGB32 so that each pixel reads with full alpha, like
            // QColor::rgb(), and compares exactly with the fill.
            const QImage drawn = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb fill = frame->palette().color(QPalette::Window).rgb();
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, 0) != fill)
                    return name + QStringLiteral("'s caption is cut off at its top");
            }
        }
        return {};
    }
    // A line edit gets 8 px across and 4 px down for its frame and padding.
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        const QSize needed(metrics.horizontalAdvance(line->text()) + 8, metrics.height() + 4);
        if (needed.width() > line->width() || needed.height() > line->height())
            return tooSmall(needed, line->size());
    }
    // Widgets of any other type are not checked.
    return {};
}

// The pairs of controls of a window that lie on one another.
QSet<QString> overlaps(const QWidget *window)
{
    // The controls of the design, not Qt's own parts of them.
    const auto designed = [](const QWidget *w) {
        return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
    };
    QSet<QString> pairs;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    // Only siblings are compared, because geometry is relative to the parent. A pair is counted
    // only when the first name sorts before the second, so each overlap is stored once, as "A and
    // B" in name order. A widget is never paired with itself, nor with another of the same name.
    for (QWidget *a : controls) {
        for (QWidget *b : controls) {
            if (designed(a) && designed(b) && a->parentWidget() == b->parentWidget()
                && a->objectName() < b->objectName() && a->geometry().intersects(b->geometry()))
                pairs.insert(a->objectName() + QStringLiteral(" and ") + b->objectName());
        }
    }
    return pairs;
}

// The windows of a run: the main window, the result window with a symbol of
// every tradition, the about window, the farewell window.
struct Windows {
    // about is declared after run, so it is destroyed before run and the app it was built with.
    TestRun run;
    std::unique_ptr<frmAbout> about;

    Windows()
    {
        frmMain *main = run.app.forms().main();
        main->show();
        for (int i = 0; i < kSymbolTypeCount; ++i)
            main->chkGoodLuck(i)->setChecked(true);
        // Every tradition's box is checked before this click, as the comment above the struct
        // requires of the result window.
        main->cmdNext_Click();
        about = std::make_unique<frmAbout>(run.app);
        about->show();
        run.app.forms().farewell()->show();
    }

    QList<FormWindow *> all()
    {
        // The objectName of each window keys the English overlaps kept in m_designedOverlaps.
        return {run.app.forms().main(), run.app.forms().display(), about.get(), run.app.forms().farewell()};
    }
};

// The program as it runs in a language: its translation, its fonts, its
// direction; English again once it goes.
class InLanguage
{
public:
    // installTranslation returns the translators it installed. When it returns none, installed()
    // is false and the tests fail at once.
    explicit InLanguage(const QString &language)
        : m_translators(installTranslation(*QCoreApplication::instance(), language))
    {
        installFontSubstitutes(language);
    }
    ~InLanguage()
    {
        // Deleting a QTranslator removes it from the application, so the texts fall back to the
        // source language.
        qDeleteAll(m_translators);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // The language's substitutes for these two fonts are removed before the default
        // substitutes are installed again. Otherwise a language's fonts could carry over into the
        // next row.
        for (const QString &font : {QStringLiteral("Verdana"), QStringLiteral("MS Sans Serif")})
            QFont::removeSubstitutions(font);
        installFontSubstitutes();
    }
    // Copying is forbidden so the translators are deleted exactly once.
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;

    bool installed() const { return !m_translators.isEmpty(); }

private:
    QList<QTranslator *> m_translators;
};

} // namespace

class TestFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void translationComplete_data();
    void translationComplete();
    void windowsFit_data();
    void windowsFit();
    void symbolsFit_data();
    void symbolsFit();

private:
    // The controls that lie on one another in the English windows, by design.
    QHash<QString, QSet<QString>> m_designedOverlaps;
};

void TestFit::initTestCase()
{
    // This runs with no InLanguage in place, so the overlaps recorded are those of the program's
    // default texts.
    Windows english;
    for (FormWindow *window : english.all())
        m_designedOverlaps.insert(window->objectName(), overlaps(window));
}

void TestFit::translationComplete_data()
{
    // Each language from QVO_LANGUAGES, a comma-separated list, becomes one row, named by its
    // code.
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every message of the translation source is translated and finished.
void TestFit::translationComplete()
{
    QFETCH(QString, language);
    // For language "de" this opens qv-orbalin_de.ts in QVO_TRANSLATIONS_DIR.
    QFile file(QStringLiteral(QVO_TRANSLATIONS_DIR "/qv-orbalin_") + language + QStringLiteral(".ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList untranslated;
    int messages = 0;
    // A <name> element sets the current context and a <source> sets the current text. Each
    // <translation> is one message, judged against the latest context and source.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // IncludeChildElements reads the text of child elements too, such as plural forms,
            // instead of stopping with an error.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            // Messages are counted before the obsolete and vanished ones are skipped, so the total
            // in the failure message includes them.
            ++messages;
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            const bool unfinished = type == QLatin1String("unfinished");
            // An empty translation, or one marked unfinished, is listed with its context and the
            // first 60 characters of its source.
            if (xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty() || unfinished)
                untranslated.append(context + QStringLiteral(": ") + source.left(60));
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(messages > 0);
    // The message gives the count, the total and at most 12 examples.
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 texts not translated, such as\n%3")
                            .arg(untranslated.size())
                            .arg(messages)
                            .arg(untranslated.mid(0, 12).join(u'\n'))));
}

void TestFit::windowsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestFit::windowsFit()
{
    QFETCH(QString, language);
    // The language is installed before the windows are built, so they are drawn translated. The
    // windows are destroyed first, and then the program is set back to English.
    const InLanguage inLanguage(language);
    QVERIFY(inLanguage.installed());
    Windows windows;
    QStringList problems;
    const auto check = [&problems](QWidget *window, QWidget *control) {
        const QString problem = misfit(control);
        if (!problem.isEmpty())
            problems.append(window->objectName() + QStringLiteral(": ") + problem);
    };
    for (FormWindow *window : windows.all()) {
        // misfit looks only at the controls inside client(), while overlaps below looks at the
        // whole window.
        for (QWidget *control : window->client()->findChildren<QWidget *>())
            check(window, control);
        // Overlaps already present in English are subtracted, so only those a translation brings
        // in are reported.
        const QSet<QString> undesigned = overlaps(window) - m_designedOverlaps.value(window->objectName());
        for (const QString &pair : undesigned)
            problems.append(window->objectName() + QStringLiteral(": ") + pair + QStringLiteral(" overlap"));
        if (QMenuBar *bar = window->formMenuBar()) {
            // One row of menus, each whole.
            for (QAction *item : bar->actions()) {
                if (!item->isVisible())
                    continue;
                const QRect place = bar->actionGeometry(item);
                // An item whose place is not wholly inside the bar's rectangle is cut off.
                if (!bar->rect().contains(place))
                    problems.append(window->objectName() + QStringLiteral(": the menu bar cuts off ") + item->text());
                // Every visible item must share the first action's row. A different y means the
                // bar has wrapped.
                if (place.y() != bar->actionGeometry(bar->actions().constFirst()).y())
                    problems.append(window->objectName() + QStringLiteral(": the menu bar takes more than one row"));
            }
        }
    }
    // Each of the four texts the farewell window may open with.
    frmFarewell *farewell = windows.run.app.forms().farewell();
    for (const QString &text : frmFarewell::supportingTexts()) {
        farewell->Label2()->setText(text);
        // Each text is passed through design::condenseToFit before it is checked, so it is judged
        // as condensed.
        design::condenseToFit(farewell->Label2());
        check(farewell, farewell->Label2());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestFit::symbolsFit_data()
{
    // The rows are the same as in windowsFit: one per language.
    windowsFit_data();
}

// Every symbol's name and description in its panel, each drawn in turn.
void TestFit::symbolsFit()
{
    QFETCH(QString, language);
    const InLanguage inLanguage(language);
    QVERIFY(inLanguage.installed());
    // A fresh run is started after the language is installed, so the main and result windows are
    // built translated.
    TestRun run;
    frmMain *main = run.app.forms().main();
    QStringList problems;
    for (SymbolType type : kAllSymbolTypes) {
        for (int i = 0; i < kSymbolTypeCount; ++i)
            main->chkGoodLuck(i)->setChecked(i == indexOf(type));
        const int count = symbolCount(type);
        for (int k = 1; k <= count; ++k) {
            // The random value is the middle of the k-th of count equal slices of 0 to 1. With
            // count 4 the draws use 0.125, 0.375, 0.625 and 0.875.
            run.desktop.randoms = {(k - 0.5) / count};
            main->cmdNext_Click();
            const frmDisplay::Panel &panel = run.app.forms().display()->panel(type);
            // Only the name and the description are measured. The picture is used below only for
            // overlap.
            for (QWidget *control : {static_cast<QWidget *>(panel.name), static_cast<QWidget *>(panel.description)}) {
                const QString problem = misfit(control);
                if (!problem.isEmpty())
                    problems.append(QStringLiteral("%1 %2: %3").arg(symbolTypeCaption(type)).arg(k).arg(problem));
            }
            // The name is compared with its siblings in the panel. Touching either the picture or
            // the description counts as running into it.
            if (panel.name->geometry().intersects(panel.picture->geometry())
                || panel.name->geometry().intersects(panel.description->geometry()))
                problems.append(QStringLiteral("%1 %2: the name runs into the picture or the description")
                                    .arg(symbolTypeCaption(type))
                                    .arg(k));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The .moc include that follows is needed because TestFit, which declares Q_OBJECT, is defined in
// this .cpp file.
QVO_TEST_MAIN(TestFit)
#include "tst_fit.moc"
