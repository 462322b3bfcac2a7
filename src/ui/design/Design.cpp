#include "Design.h"

#include "Colours.h"
#include "Stacking.h"
#include "ui/widgets/EtchedFrame.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/WrapButton.h"

#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace design {

QFont font(const Font &wanted)
{
    // A design's font that the system lacks is drawn with the look-alikes
    // registered as its substitutes, asked for by name: asked for a family it
    // cannot find, Qt first has fontconfig rank every installed font as a
    // fallback for it, once for each script a text is in. Behind several
    // look-alikes the first comes again, as Qt's substitution had it: a script
    // the first cannot shape (Devanagari) is drawn with a later one, and what
    // that one lacks (quotes, the ampersand) with the first. A lone look-alike
    // stands alone, so that a text it draws whole needs no fallbacks at all.
    const QString family = QString::fromLatin1(wanted.family);
    QStringList families = QFont::substitutes(family);
    if (families.isEmpty())
        families.append(family);
    else if (families.size() > 1)
        families.prepend(families.first());
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(static_cast<int>(std::lround(wanted.hundredthsOfPoint * 96.0 / 7200.0)));
    f.setBold(wanted.bold);
    f.setUnderline(wanted.underline);
    return f;
}

QString withoutAccessKey(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown.append(caption.at(i));
    }
    return shown;
}

namespace {

// Labels here have no access keys, so only the text shown is kept.
QString labelText(const UiText &caption)
{
    return withoutAccessKey(caption.toString());
}

QLabel *makeLabel(QLabel *label, const Control &c)
{
    label->setText(labelText(c.text));
    Qt::Alignment align = Qt::AlignTop;
    align |= (c.flags & Centred) ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(align);
    label->setWordWrap(c.flags & WordWrap);
    label->setAutoFillBackground(c.flags & Opaque);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget *create(const Control &c, QWidget *parent)
{
    switch (c.kind) {
    case Kind::Frame: {
        auto *frame = new EtchedFrame(c.text.toString(), parent);
        frame->setAutoFillBackground(c.background != kNoColour);
        return frame;
    }
    case Kind::Label:
        return makeLabel(new QLabel(parent), c);
    case Kind::LinkLabel:
        return makeLabel(new LinkLabel(parent), c);
    case Kind::CheckBox: {
        auto *box = new QCheckBox(c.text.toString(), parent);
        box->setAutoFillBackground(c.background != kNoColour);
        return box;
    }
    case Kind::GraphicalCheckBox: {
        auto *box = new QPushButton(c.text.toString(), parent);
        box->setCheckable(true);
        box->setCursor(Qt::PointingHandCursor);
        box->setAutoDefault(false);
        return box;
    }
    case Kind::Button:
        return new QPushButton(c.text.toString(), parent);
    case Kind::WrapButton: {
        auto *button = new WrapButton(parent);
        button->setText(c.text.toString());
        return button;
    }
    case Kind::Picture: {
        auto *picture = new PictureBox(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setAutoFillBackground(c.background != kNoColour);
        if (c.flags & Border) {
            picture->setFrameShape(QFrame::Box);
            picture->setFrameShadow(QFrame::Plain);
            picture->setLineWidth(1);
        }
        return picture;
    }
    case Kind::TextBox: {
        auto *edit = new QLineEdit(c.text.toString(), parent);
        return edit;
    }
    case Kind::MultiLineTextBox: {
        // The design writes line breaks as CR LF; the editor keeps them as LF.
        auto *edit
            = new QPlainTextEdit(c.text.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), parent);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return edit;
    }
    case Kind::Line: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        return line;
    }
    }
    return nullptr;
}

} // namespace

Widgets build(QWidget *client, std::span<const Control> table)
{
    Widgets widgets;
    QHash<QWidget *, QList<QWidget *>> stacking;
    for (const Control &c : table) {
        QWidget *parent = c.container ? widgets[QString::fromLatin1(c.container)] : client;
        Q_ASSERT_X(parent, c.name, "container must come before its controls");
        QWidget *widget = create(c, parent);
        const QString name = QString::fromLatin1(c.name);
        widget->setObjectName(name);
        widget->setFont(font(c.font));
        setColours(widget, c);
        QRect geometry = pixels(c.rect);
        if (c.kind == Kind::Line)
            geometry.setHeight(1);
        if (parent->isRightToLeft())
            geometry.moveLeft(parent->width() - geometry.left() - geometry.width());
        widget->setGeometry(geometry);
        if (c.flags & Disabled)
            widget->setEnabled(false);
        if (c.kind == Kind::Picture && c.tabIndex != kNoTab)
            widget->setFocusPolicy(Qt::StrongFocus);
        // A placeholder is fitted once the window puts its own text there.
        if (!(c.flags & Placeholder)) {
            if ((c.kind == Kind::Label || c.kind == Kind::LinkLabel) && (c.flags & AutoSize))
                fitToText(static_cast<QLabel *>(widget));
            else
                condenseToFit(widget);
        }
        // No accessible name here: Qt names labels and buttons by the text
        // they show, so the name changes with the text.
        widgets.insert(name, widget);
        stacking[parent].append(widget);
    }
    for (auto it = stacking.cbegin(); it != stacking.cend(); ++it) {
        stackAsListed(it.value());
        hideWhatIsCovered(it.key());
    }
    return widgets;
}

void fitToText(QLabel *label)
{
    // One line, always: a line broken in two would break an address in the
    // middle. A text too long for the room to the right of the label is set
    // a little narrower instead, down to three quarters of its width.
    constexpr int kNarrowest = 75;
    label->setWordWrap(false);
    QFont font = label->font();
    font.setStretch(QFont::Unstretched);
    label->setFont(font);
    // Right to left, the label grows leftwards from its right edge, and the
    // room it has reaches to the container's left edge.
    const bool rightToLeft = label->isRightToLeft();
    const int right = label->x() + label->width();
    const auto fit = [&] {
        label->adjustSize();
        if (rightToLeft)
            label->move(right - label->width(), label->y());
    };
    fit();
    const QWidget *container = label->parentWidget();
    const int room = !container ? label->width() : rightToLeft ? right - 4 : container->width() - label->x() - 4;
    if (room <= 0)
        return;
    int stretch = QFont::Unstretched;
    while (label->width() > room && stretch > kNarrowest) {
        stretch = std::max(kNarrowest, std::min(stretch - 1, stretch * room / label->width()));
        font.setStretch(stretch);
        label->setFont(font);
        fit();
    }
}

namespace {

// Whether the text fits the control, as the control draws it with its font.
// A word-wrapped text is laid out once, whole, as the control lays it out:
// that gives both its height and its widest line, which is wider than the
// room where a word does not fit a line of its own (words are never broken).
bool fits(const QWidget *control)
{
    const QFontMetrics metrics(control->font());
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return true;
        if (!label->wordWrap())
            return metrics.horizontalAdvance(label->text()) <= label->width();
        const QRect text
            = metrics.boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text());
        // A label with no margin, indent or frame is as tall as its text's
        // layout: asking it would lay the text out a second time.
        const bool bare = label->margin() == 0 && label->indent() <= 0 && label->frameWidth() == 0
            && label->contentsMargins().isNull() && label->minimumSize().isNull();
        const int height = bare ? text.height() : label->heightForWidth(label->width());
        return height <= label->height() && text.width() <= label->width();
    }
    if (auto *button = qobject_cast<const WrapButton *>(control)) {
        const QRect room = button->rect().adjusted(4, 2, -4, -2);
        // Centred as the button draws it: in whole pixels it may reach a
        // pixel further than its lines.
        const QRectF text = QFontMetricsF(control->font())
                                .boundingRect(QRectF(0, 0, room.width(), 10000), Qt::AlignCenter | Qt::TextWordWrap,
                                              withoutAccessKey(button->text()));
        return text.toAlignedRect().height() <= room.height() && text.width() <= room.width();
    }
    if (auto *box = qobject_cast<const QCheckBox *>(control)) {
        const QStyle *style = box->style();
        const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        return indicator + metrics.horizontalAdvance(withoutAccessKey(box->text())) + 4 <= box->width();
    }
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return metrics.horizontalAdvance(withoutAccessKey(button->text())) + 2 * margin <= button->width();
    }
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return metrics.horizontalAdvance(frame->title()) + 16 <= frame->width();
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return metrics.horizontalAdvance(line->text()) + 8 <= line->width();
    return true;
}

// What a word-wrapped label was last found to need, by text, font and room:
// the result window is made afresh on every draw and shows the same
// descriptions again, whose layout is most of the cost of fitting them.
// Bounded by the texts of the program.
QString fitKey(const QLabel *label, const QFont &font)
{
    return label->text() + u'\n' + font.key() + u'\n' + QString::number(label->width()) + u'x'
        + QString::number(label->height()) + u'@' + QString::number(label->logicalDpiY());
}

} // namespace

void condenseToFit(QWidget *control)
{
    // Three quarters, as far as fitToText() goes; a text that does not fit
    // then is the translation's to shorten.
    constexpr int kNarrowest = 75;
    QFont font = control->font();
    if (font.stretch() != QFont::AnyStretch && font.stretch() != QFont::Unstretched) {
        font.setStretch(QFont::Unstretched);
        control->setFont(font);
    }
    static QHash<QString, int> fitted;
    const auto *label = qobject_cast<const QLabel *>(control);
    const QString key = label && label->wordWrap() ? fitKey(label, font) : QString();
    if (const auto found = key.isEmpty() ? fitted.cend() : fitted.constFind(key); found != fitted.cend()) {
        if (*found != QFont::Unstretched) {
            font.setStretch(*found);
            control->setFont(font);
        }
        return;
    }
    // The narrowest is where the narrowing ends, fitting or not: no need to
    // measure the text there.
    int stretch = QFont::Unstretched;
    while (stretch > kNarrowest && !fits(control)) {
        stretch -= 5;
        font.setStretch(stretch);
        control->setFont(font);
    }
    if (!key.isEmpty())
        fitted.insert(key, stretch);
}

void resizeFromLeadingEdge(QWidget *control, const QSize &size)
{
    if (control->isRightToLeft())
        control->setGeometry(control->x() + control->width() - size.width(), control->y(), size.width(), size.height());
    else
        control->resize(size);
}

QHash<QString, QAction *> buildMenu(QMenuBar *bar, std::span<const MenuEntry> entries)
{
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    const auto hasChildren = [&](const char *name) {
        return std::any_of(entries.begin(), entries.end(),
                           [name](const MenuEntry &e) { return e.parent && qstrcmp(e.parent, name) == 0; });
    };
    for (const MenuEntry &entry : entries) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = entry.caption.toString();
        QAction *action = nullptr;
        if (!entry.parent) {
            if (hasChildren(entry.name)) {
                QMenu *menu = bar->addMenu(caption);
                menu->setObjectName(name);
                menus.insert(name, menu);
                action = menu->menuAction();
            } else {
                action = bar->addAction(caption);
            }
        } else {
            QMenu *menu = menus.value(QString::fromLatin1(entry.parent));
            Q_ASSERT_X(menu, entry.name, "menu must come before its items");
            action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        }
        action->setObjectName(name);
        action->setVisible(entry.visible);
        actions.insert(name, action);
    }
    return actions;
}

} // namespace design
