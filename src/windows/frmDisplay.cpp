/*
 * Shows the good luck symbols of seven traditions: one button for each tradition down the left and
 * seven panels of equal size stacked in one place, where a button's click raises its tradition's
 * panel to the front. showSymbol fills a panel with its picture, name and description. Every
 * change of which panel lies in front, seen through an event filter on the panel frames, rewrites
 * the buttons' screen-reader descriptions. Back unloads the window and shows the main window;
 * Exit, Esc and the close box all go through cmdExit_Click, which only unloads it.
 */
#include "frmDisplay.h"

#include "Accessibility.h"
#include "LinkLabel.h"
#include "ScreenReaderEvents.h"
#include "app/App.h"
#include "frmFarewell.h"
#include "frmMain.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <optional>

using namespace design;

namespace {

// The colour of the symbol names on the purple panels.
constexpr int kCyan = 0x00FFFF;

// Places tradition button i in Frame3, each 600 twips below the one before, starting at 600: for i
// = 3 the top is 2400 twips, 160 pixels. The tab index runs backwards as 12 - i, so after cmdOK
// (3) and cmdExit (4) Tab reaches button 6 (index 6) first and button 0 (index 12) last. Every
// tradition button starts disabled.
constexpr Control tradeButton(int i, const char *name, const char *caption)
{
    return {name, Kind::WrapButton, "Frame3", {120, 600 + 600 * i, 2535, 495}, caption, kNoColour, kButtonFace, kBold,
            12 - i, Disabled};
}

// The seven tradition panels lie exactly on top of each other; each holds the
// drawn symbol's picture, its name (left edge per panel, growing rightwards)
// and its description (height per panel). The design's texts of the name and
// description labels are placeholders that never show.
constexpr Rect kPanelRect{2760, 600, 6135, 5415};
// The picture's place in every panel; setPicture changes only its size.
constexpr Rect kPictureRect{2160, 360, 1575, 1575};
constexpr Rect nameRect(int left)
{
    // Only the left edge differs between traditions; the width is a starting value, since the
    // label is auto-size and fitToText sets it from the name.
    return {left, 2040, 1000, 195};
}
constexpr Rect descriptionRect(int height)
{
    // Starts 120 twips in and, at 5895 wide, leaves 120 twips on the right of the 6135-twip panel;
    // only the height differs between traditions.
    return {120, 2640, 5895, height};
}
constexpr unsigned kNameFlags = AutoSize;
// Descriptions wrap, centred, in their fixed box, unlike the names, which grow on one line.
constexpr unsigned kDescriptionFlags = Centred | WordWrap;

// Order matters: where controls overlap, the one listed earlier lies on top, so fraIndian starts
// in front of the other panels, and lblFullBrand, opaque and in the same rectangle, keeps
// lblCobrand hidden while it stays in front.
constexpr Control kDesign[] = {
    {"Frame2", Kind::Frame, nullptr, {0, 0, 8895, 600}, "", kNoColour, kWhite},
    {"Label61", Kind::LinkLabel, "Frame2", {120, 120, 8400, 585}, "", kDarkPurple, kNoColour, kLink, kNoTab, Centred},
    {"Frame3", Kind::Frame, nullptr, {0, 600, 2775, 5415}, "", kNoColour, kPurple},
    tradeButton(0, "cmdGoodLuck(0)", "Indian Good Luck Symbols"),
    tradeButton(1, "cmdGoodLuck(1)", "Chinese Good Luck Symbols"),
    tradeButton(2, "cmdGoodLuck(2)", "Japanese Good Luck Symbols"),
    tradeButton(3, "cmdGoodLuck(3)", "Egyptian Good Luck Symbols"),
    tradeButton(4, "cmdGoodLuck(4)", "English Good Luck Symbols"),
    tradeButton(5, "cmdGoodLuck(5)", "Arabian Good Luck Symbols"),
    tradeButton(6, "cmdGoodLuck(6)", "Native American Good Luck Symbols"),
    {"Frame5", Kind::Frame, nullptr, {0, 6000, 8895, 855}, "", kNoColour, kWhite},
    {"cmdOK", Kind::Button, "Frame5", {6240, 240, 1260, 465}, "&Back", kNoColour, kButtonFace, kBold, 3},
    {"cmdExit", Kind::Button, "Frame5", {7560, 240, 1260, 465}, "&Exit", kNoColour, kButtonFace, kBold, 4},
    {"lblFullBrand", Kind::LinkLabel, "Frame5", {120, 160, 6105, 615}, kFullBrandText, kDarkPurple, kWhite, kLink,
     kNoTab, Centred | WordWrap | Opaque},
    {"lblCobrand", Kind::LinkLabel, "Frame5", {120, 160, 6105, 615}, kCobrandText, kDarkPurple, kWhite, kLink, kNoTab,
     Centred | WordWrap | Opaque},
    {"fraIndian", Kind::Frame, nullptr, kPanelRect, "Indian Good Luck Symbols", kWhite, kPurple, kBold},
    {"picIndian", Kind::Picture, "fraIndian", kPictureRect},
    {"lblIndianName", Kind::Label, "fraIndian", nameRect(2220), "Name", kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblIndianDesc", Kind::Label, "fraIndian", descriptionRect(2175), "Description", kWhite, kNoColour, kBold, kNoTab,
     kDescriptionFlags},
    {"fraChinese", Kind::Frame, nullptr, kPanelRect, "Chinese Good Luck Symbols", kWhite, kPurple, kBold},
    {"picChinese", Kind::Picture, "fraChinese", kPictureRect},
    {"lblChineseName", Kind::Label, "fraChinese", nameRect(2160), "Name", kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblChineseDesc", Kind::Label, "fraChinese", descriptionRect(2295), "Description", kWhite, kNoColour, kBold,
     kNoTab, kDescriptionFlags},
    {"fraJapanese", Kind::Frame, nullptr, kPanelRect, "Japanese Good Luck Symbols", kWhite, kPurple, kBold},
    {"picJapanese", Kind::Picture, "fraJapanese", kPictureRect},
    {"lblJapaneseName", Kind::Label, "fraJapanese", nameRect(2130), "Name", kCyan, kNoColour, kBold, kNoTab,
     kNameFlags},
    {"lblJapaneseDesc", Kind::Label, "fraJapanese", descriptionRect(2295), "Description", kWhite, kNoColour, kBold,
     kNoTab, kDescriptionFlags},
    {"fraEgyptian", Kind::Frame, nullptr, kPanelRect, "Egyptian Good Luck Symbols", kWhite, kPurple, kBold},
    {"picEgyptian", Kind::Picture, "fraEgyptian", kPictureRect},
    {"lblEgyptianName", Kind::Label, "fraEgyptian", nameRect(2085), "Name", kCyan, kNoColour, kBold, kNoTab,
     kNameFlags},
    {"lblEgyptianDesc", Kind::Label, "fraEgyptian", descriptionRect(2295), "Description", kWhite, kNoColour, kBold,
     kNoTab, kDescriptionFlags},
    {"fraEnglish", Kind::Frame, nullptr, kPanelRect, "English Good Luck Symbols", kWhite, kPurple, kBold},
    {"picEnglish", Kind::Picture, "fraEnglish", kPictureRect},
    {"lblEnglishName", Kind::Label, "fraEnglish", nameRect(2190), "Name", kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblEnglishDesc", Kind::Label, "fraEnglish", descriptionRect(2415), "Description", kWhite, kNoColour, kBold,
     kNoTab, kDescriptionFlags},
    {"fraArabian", Kind::Frame, nullptr, kPanelRect, "Arabian Good Luck Symbols", kWhite, kPurple, kBold},
    {"picArabian", Kind::Picture, "fraArabian", kPictureRect},
    {"lblArabianName", Kind::Label, "fraArabian", nameRect(2160), "Name", kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblArabianDesc", Kind::Label, "fraArabian", descriptionRect(2175), "Description", kWhite, kNoColour, kBold,
     kNoTab, kDescriptionFlags},
    {"fraNativeAmerican", Kind::Frame, nullptr, kPanelRect, "Native American Good Luck Symbols", kWhite, kPurple,
     kBold},
    {"picNativeAmerican", Kind::Picture, "fraNativeAmerican", kPictureRect},
    {"lblNativeAmericanName", Kind::Label, "fraNativeAmerican", nameRect(1770), "Name", kCyan, kNoColour, kBold,
     kNoTab, kNameFlags},
    {"lblNativeAmericanDesc", Kind::Label, "fraNativeAmerican", descriptionRect(2055), "Description", kWhite,
     kNoColour, kBold, kNoTab, kDescriptionFlags},
};

// The controls of each tradition's panel, in tradition order.
constexpr struct {
    const char *frame;
    const char *picture;
    const char *name;
    const char *description;
} kPanelControls[kSymbolTypeCount] = {
    {"fraIndian", "picIndian", "lblIndianName", "lblIndianDesc"},
    {"fraChinese", "picChinese", "lblChineseName", "lblChineseDesc"},
    {"fraJapanese", "picJapanese", "lblJapaneseName", "lblJapaneseDesc"},
    {"fraEgyptian", "picEgyptian", "lblEgyptianName", "lblEgyptianDesc"},
    {"fraEnglish", "picEnglish", "lblEnglishName", "lblEnglishDesc"},
    {"fraArabian", "picArabian", "lblArabianName", "lblArabianDesc"},
    {"fraNativeAmerican", "picNativeAmerican", "lblNativeAmericanName", "lblNativeAmericanDesc"},
};

// The constructor connects only mnuFileBack; a caption of "-" makes a separator, and mkmoney is a
// top-level entry built hidden.
constexpr MenuEntry kMenu[] = {
    {"mnuFile", "&File"},
    {"mnuFileBack", "&Back", "mnuFile"},
    {"mnuExit", "E&xit", "mnuFile"},
    {"mnuHelp", "&Help"},
    {"mnuOnline", "&Online Help", "mnuHelp"},
    {"mnuVisit", "&Visit Us Online", "mnuHelp"},
    {"mnuFileSep1", "-", "mnuHelp"},
    {"mnuUpdate", "&Check for Software Update", "mnuHelp"},
    {"mnuFileSep2", "-", "mnuHelp"},
    {"mnuAbout", "&About Software", "mnuHelp"},
    {"mnuDonate", "&Donate"},
    {"mkmoney", "Make Money &Online", nullptr, false},
};

} // namespace

frmDisplay::frmDisplay(App &app)
    : WorkingWindow(app, {QSize(8880, 6840), true, true}, kDesign, kMenu)
{
    setObjectName(QStringLiteral("frmDisplay"));
    // The index i of a type names its button, picks its row of kPanelControls and is what a click
    // passes to cmdGoodLuck_Click.
    for (SymbolType type : kAllSymbolTypes) {
        const int i = indexOf(type);
        QPushButton *button = controls().get<QPushButton>(QStringLiteral("cmdGoodLuck(%1)").arg(i));
        m_cmdGoodLuck[type] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { cmdGoodLuck_Click(i); });

        // Row i must be the panel of tradition i; a name that kDesign does not hold gives nullptr
        // from Widgets::get.
        const auto &names = kPanelControls[i];
        Panel &panel = m_panels[type];
        panel.frame = controls().get<QGroupBox>(QString::fromLatin1(names.frame));
        panel.picture = controls().get<QLabel>(QString::fromLatin1(names.picture));
        panel.name = controls().get<QLabel>(QString::fromLatin1(names.name));
        panel.description = controls().get<QLabel>(QString::fromLatin1(names.description));
        // Marks the name and description labels as controlled by their tradition's button, for
        // screen readers.
        accessibility::setControlledBy(panel.name, button);
        accessibility::setControlledBy(panel.description, button);
        // Every raise() of a panel, from here or from anywhere else, then reaches eventFilter.
        panel.frame->installEventFilter(this);
    }
    m_cmdOK = controls().get<QPushButton>(QStringLiteral("cmdOK"));
    m_cmdExit = controls().get<QPushButton>(QStringLiteral("cmdExit"));
    // Enter presses Exit, the same button that Esc reaches through reject().
    m_cmdExit->setDefault(true);

    auto *label61 = controls().get<LinkLabel>(QStringLiteral("Label61"));
    label61->setText(boardAdvertisement(false));

    connect(m_cmdOK, &QPushButton::clicked, this, &frmDisplay::cmdOK_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);
    // The menu's Back takes the same path as the Back button.
    onMenu("mnuFileBack", &frmDisplay::mnuFileBack_Click);
}

// Order matters: describeFrontPanel comes last and reads the name and description just set, so
// when this panel is already in front its button's description is new at once.
void frmDisplay::showSymbol(SymbolType type, const SymbolEntry &entry)
{
    setPicture(type, entry.picture);
    setSymbolName(type, entry.name);
    m_panels[type].description->setText(entry.description);
    describeFrontPanel();
}

void frmDisplay::setPicture(SymbolType type, const QPixmap &picture)
{
    QLabel *box = m_panels[type].picture;
    box->setPixmap(picture);
    // The box takes the picture's size in device-independent pixels, so a pixmap made for a higher
    // pixel ratio keeps its design size; resize() leaves the top-left corner where kPictureRect
    // puts it.
    box->resize(picture.deviceIndependentSize().toSize());
}

void frmDisplay::setSymbolName(SymbolType type, const QString &name)
{
    QLabel *label = m_panels[type].name;
    label->setText(name);
    // fitToText must follow setText, since it sizes the label to the text it holds at that moment.
    fitToText(label);
    // The picture box has no text of its own, so the symbol's name becomes its name for screen
    // readers.
    m_panels[type].picture->setAccessibleName(name);
}

// Reacts only to the panel frames; every event still goes on to WorkingWindow, and its answer is
// returned.
bool frmDisplay::eventFilter(QObject *watched, QEvent *event)
{
    // raise() ends with this event, whoever brings a panel to the front.
    if (event->type() == QEvent::ZOrderChange
        && std::any_of(m_panels.cbegin(), m_panels.cend(), [watched](const Panel &p) { return p.frame == watched; }))
        describeFrontPanel();
    return WorkingWindow::eventFilter(watched, event);
}

void frmDisplay::describeFrontPanel()
{
    // A screen reader hears what a tradition's button shows when the button
    // takes the focus, and hears it again when a press brings the panel to
    // the front: the button whose panel is in front is described by that
    // panel's symbol, the others by nothing, as their panels are out of view.
    const QObjectList &stack = m_panels.front().frame->parentWidget()->children();
    // front stays empty when no frame is among the children, since indexOf then gives -1 and
    // highest starts at -1; every description is then cleared.
    std::optional<SymbolType> front;
    qsizetype highest = -1;
    // Children are listed from the bottom up, so the frame with the highest index lies in front:
    // after cmdGoodLuck(3) raises fraEgyptian, its frame is the last child and front is the
    // Egyptian type.
    for (SymbolType type : kAllSymbolTypes) {
        const qsizetype level = stack.indexOf(m_panels[type].frame);
        if (level > highest) {
            highest = level;
            front = type;
        }
    }
    for (SymbolType type : kAllSymbolTypes) {
        const Panel &panel = m_panels[type];
        // A disabled button gets no description even while its panel is in front.
        const bool shows = type == front && m_cmdGoodLuck[type]->isEnabled();
        accessibility::setDescription(m_cmdGoodLuck[type],
                                      shows ? panel.name->text() + QStringLiteral(". ") + panel.description->text()
                                            : QString());
    }
}

void frmDisplay::cmdGoodLuck_Click(int Index)
{
    // An index outside 0 to kSymbolTypeCount - 1 does nothing.
    if (Index < 0 || Index >= kSymbolTypeCount)
        return;
    // raise() sends ZOrderChange to the frame, so eventFilter brings the buttons' descriptions up
    // to date without a direct call here.
    m_panels[symbolTypeAt(Index)].frame->raise();
}

void frmDisplay::cmdOK_Click()
{
    App &app = m_app; // this window is on its way out after the first step
    app.forms().unload(this);
    // With this window unloaded, the main window is shown and frmFarewell::Hide is called, both
    // through the local reference.
    app.forms().main()->show();
    frmFarewell::Hide(app);
}

void frmDisplay::cmdExit_Click()
{
    // Exit only unloads this window; unlike Back, it shows no other window.
    m_app.forms().unload(this);
}

void frmDisplay::mnuFileBack_Click()
{
    cmdOK_Click();
}

void frmDisplay::reject()
{
    // Esc: Exit is the cancel button.
    cmdExit_Click();
}

// The title bar's close box leaves by the Exit path, so it does not show the main window either.
void frmDisplay::closeBox()
{
    cmdExit_Click();
}
