#include "frmDisplay.h"

#include "app/App.h"
#include "frmFarewell.h"
#include "frmMain.h"
#include "platform/atspi/ScreenReaderEvents.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/widgets/LinkLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <optional>

using namespace design;

namespace {

constexpr int kCyan = 0x00FFFF;

constexpr Control tradeButton(int i, const char *name, UiText caption)
{
    return {name,  Kind::WrapButton, "Frame3", {120, 600 + 600 * i, 2535, 495}, caption, kNoColour, kButtonFace,
            kBold, 12 - i,           Disabled};
}

// The seven tradition panels lie exactly on top of each other; each holds the
// drawn symbol's picture, its name (left edge per panel, growing rightwards)
// and its description (height per panel). The design's texts of the name and
// description labels are placeholders that never show.
constexpr Rect kPanelRect{2760, 600, 6135, 5415};
constexpr Rect kPictureRect{2160, 360, 1575, 1575};
constexpr Rect nameRect(int left)
{
    return {left, 2040, 1000, 195};
}
constexpr Rect descriptionRect(int height)
{
    return {120, 2640, 5895, height};
}
//: Stands in a panel's name label until a draw puts a symbol's name there; never on view.
constexpr UiText kName = QVO_TEXT("ResultWindow", "Name");
//: Stands in a panel's description label until a draw puts a description there; never on view.
constexpr UiText kDescription = QVO_TEXT("ResultWindow", "Description");
constexpr unsigned kNameFlags = AutoSize | Placeholder;
constexpr unsigned kDescriptionFlags = Centred | WordWrap | Placeholder;

// Laid out by hand, a row for each entry.
// clang-format off
constexpr Control kDesign[] = {
    {"Frame2", Kind::Frame, nullptr, {0, 0, 8895, 600}, "", kNoColour, kWhite},
    {"Label61", Kind::LinkLabel, "Frame2", {120, 120, 8400, 585}, "", kDarkPurple, kNoColour, kLink, kNoTab, Centred},
    {"Frame3", Kind::Frame, nullptr, {0, 600, 2775, 5415}, "", kNoColour, kPurple},
    tradeButton(0, "cmdGoodLuck(0)", QVO_TEXT("Traditions", "Indian Good Luck Symbols")),
    tradeButton(1, "cmdGoodLuck(1)", QVO_TEXT("Traditions", "Chinese Good Luck Symbols")),
    tradeButton(2, "cmdGoodLuck(2)", QVO_TEXT("Traditions", "Japanese Good Luck Symbols")),
    tradeButton(3, "cmdGoodLuck(3)", QVO_TEXT("Traditions", "Egyptian Good Luck Symbols")),
    tradeButton(4, "cmdGoodLuck(4)", QVO_TEXT("Traditions", "English Good Luck Symbols")),
    tradeButton(5, "cmdGoodLuck(5)", QVO_TEXT("Traditions", "Arabian Good Luck Symbols")),
    tradeButton(6, "cmdGoodLuck(6)", QVO_TEXT("Traditions", "Native American Good Luck Symbols")),
    {"Frame5", Kind::Frame, nullptr, {0, 6000, 8895, 855}, "", kNoColour, kWhite},
    {"cmdOK",
     Kind::Button,
     "Frame5",
     {6240, 240, 1260, 465},
     QVO_TEXT("ResultWindow", "&Back"),
     kNoColour,
     kButtonFace,
     kBold,
     3},
    {"cmdExit",
     Kind::Button,
     "Frame5",
     {7560, 240, 1260, 465},
     QVO_TEXT("ResultWindow", "&Exit"),
     kNoColour,
     kButtonFace,
     kBold,
     4},
    {"lblFullBrand",
     Kind::LinkLabel,
     "Frame5",
     {120, 160, 6105, 615},
     kFullBrandText,
     kDarkPurple,
     kWhite,
     kLink,
     kNoTab,
     Centred | WordWrap | Opaque},
    {"lblCobrand",
     Kind::LinkLabel,
     "Frame5",
     {120, 160, 6105, 615},
     kCobrandText,
     kDarkPurple,
     kWhite,
     kLink,
     kNoTab,
     Centred | WordWrap | Opaque},
    {"fraIndian", Kind::Frame, nullptr, kPanelRect, QVO_TEXT("Traditions", "Indian Good Luck Symbols"), kWhite, kPurple,
     kBold},
    {"picIndian", Kind::Picture, "fraIndian", kPictureRect},
    {"lblIndianName", Kind::Label, "fraIndian", nameRect(2220), kName, kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblIndianDesc", Kind::Label, "fraIndian", descriptionRect(2175), kDescription, kWhite, kNoColour, kBold, kNoTab,
     kDescriptionFlags},
    {"fraChinese", Kind::Frame, nullptr, kPanelRect, QVO_TEXT("Traditions", "Chinese Good Luck Symbols"), kWhite,
     kPurple, kBold},
    {"picChinese", Kind::Picture, "fraChinese", kPictureRect},
    {"lblChineseName", Kind::Label, "fraChinese", nameRect(2160), kName, kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblChineseDesc", Kind::Label, "fraChinese", descriptionRect(2295), kDescription, kWhite, kNoColour, kBold, kNoTab,
     kDescriptionFlags},
    {"fraJapanese", Kind::Frame, nullptr, kPanelRect, QVO_TEXT("Traditions", "Japanese Good Luck Symbols"), kWhite,
     kPurple, kBold},
    {"picJapanese", Kind::Picture, "fraJapanese", kPictureRect},
    {"lblJapaneseName", Kind::Label, "fraJapanese", nameRect(2130), kName, kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblJapaneseDesc", Kind::Label, "fraJapanese", descriptionRect(2295), kDescription, kWhite, kNoColour, kBold,
     kNoTab, kDescriptionFlags},
    {"fraEgyptian", Kind::Frame, nullptr, kPanelRect, QVO_TEXT("Traditions", "Egyptian Good Luck Symbols"), kWhite,
     kPurple, kBold},
    {"picEgyptian", Kind::Picture, "fraEgyptian", kPictureRect},
    {"lblEgyptianName", Kind::Label, "fraEgyptian", nameRect(2085), kName, kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblEgyptianDesc", Kind::Label, "fraEgyptian", descriptionRect(2295), kDescription, kWhite, kNoColour, kBold,
     kNoTab, kDescriptionFlags},
    {"fraEnglish", Kind::Frame, nullptr, kPanelRect, QVO_TEXT("Traditions", "English Good Luck Symbols"), kWhite,
     kPurple, kBold},
    {"picEnglish", Kind::Picture, "fraEnglish", kPictureRect},
    {"lblEnglishName", Kind::Label, "fraEnglish", nameRect(2190), kName, kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblEnglishDesc", Kind::Label, "fraEnglish", descriptionRect(2415), kDescription, kWhite, kNoColour, kBold, kNoTab,
     kDescriptionFlags},
    {"fraArabian", Kind::Frame, nullptr, kPanelRect, QVO_TEXT("Traditions", "Arabian Good Luck Symbols"), kWhite,
     kPurple, kBold},
    {"picArabian", Kind::Picture, "fraArabian", kPictureRect},
    {"lblArabianName", Kind::Label, "fraArabian", nameRect(2160), kName, kCyan, kNoColour, kBold, kNoTab, kNameFlags},
    {"lblArabianDesc", Kind::Label, "fraArabian", descriptionRect(2175), kDescription, kWhite, kNoColour, kBold, kNoTab,
     kDescriptionFlags},
    {"fraNativeAmerican", Kind::Frame, nullptr, kPanelRect, QVO_TEXT("Traditions", "Native American Good Luck Symbols"),
     kWhite, kPurple, kBold},
    {"picNativeAmerican", Kind::Picture, "fraNativeAmerican", kPictureRect},
    {"lblNativeAmericanName", Kind::Label, "fraNativeAmerican", nameRect(1770), kName, kCyan, kNoColour, kBold, kNoTab,
     kNameFlags},
    {"lblNativeAmericanDesc", Kind::Label, "fraNativeAmerican", descriptionRect(2055), kDescription, kWhite, kNoColour,
     kBold, kNoTab, kDescriptionFlags},
};
// clang-format on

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

// Laid out by hand, a row for each entry.
// clang-format off
constexpr MenuEntry kMenu[] = {
    {"mnuFile", QVO_TEXT("Menus", "&File")},
    {"mnuFileBack", QVO_TEXT("ResultWindow", "&Back"), "mnuFile"},
    {"mnuExit", QVO_TEXT("Menus", "E&xit"), "mnuFile"},
    {"mnuHelp", QVO_TEXT("Menus", "&Help")},
    {"mnuOnline", QVO_TEXT("Menus", "&Online Help"), "mnuHelp"},
    {"mnuVisit", QVO_TEXT("Menus", "&Visit Us Online"), "mnuHelp"},
    {"mnuFileSep1", "-", "mnuHelp"},
    //: The result window's Help menu; the main window's item reads "Check for Software &Update".
    {"mnuUpdate", QVO_TEXT("Menus", "&Check for Software Update"), "mnuHelp"},
    {"mnuFileSep2", "-", "mnuHelp"},
    {"mnuAbout", QVO_TEXT("Menus", "&About Software"), "mnuHelp"},
    {"mnuDonate", QVO_TEXT("Menus", "&Donate")},
    {"mkmoney", QVO_TEXT("Menus", "Make Money &Online"), nullptr, false},
};
// clang-format on

} // namespace

std::span<const Control> frmDisplay::designTable()
{
    return kDesign;
}

frmDisplay::frmDisplay(App &app)
    : WorkingWindow(app, {QSize(8880, 6840), true, true}, kDesign, kMenu)
{
    setObjectName(QStringLiteral("frmDisplay"));
    for (SymbolType type : kAllSymbolTypes) {
        const int i = indexOf(type);
        QPushButton *button = controls().get<QPushButton>(QStringLiteral("cmdGoodLuck(%1)").arg(i));
        m_cmdGoodLuck[type] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { cmdGoodLuck_Click(i); });

        const auto &names = kPanelControls[i];
        Panel &panel = m_panels[type];
        panel.frame = controls().get<QGroupBox>(QString::fromLatin1(names.frame));
        panel.picture = controls().get<QLabel>(QString::fromLatin1(names.picture));
        panel.name = controls().get<QLabel>(QString::fromLatin1(names.name));
        panel.description = controls().get<QLabel>(QString::fromLatin1(names.description));
        accessibility::setControlledBy(panel.name, button);
        accessibility::setControlledBy(panel.description, button);
        panel.frame->installEventFilter(this);
    }
    m_cmdOK = controls().get<QPushButton>(QStringLiteral("cmdOK"));
    m_cmdExit = controls().get<QPushButton>(QStringLiteral("cmdExit"));
    m_cmdExit->setDefault(true);

    auto *label61 = controls().get<LinkLabel>(QStringLiteral("Label61"));
    label61->setText(boardAdvertisement(false));
    condenseToFit(label61);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmDisplay::cmdOK_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);
    onMenu("mnuFileBack", &frmDisplay::mnuFileBack_Click);
}

void frmDisplay::showSymbol(SymbolType type, const SymbolEntry &entry)
{
    setPicture(type, entry.picture);
    setSymbolName(type, entry.name);
    m_panels[type].description->setText(entry.description);
    condenseToFit(m_panels[type].description);
    describeFrontPanel();
}

void frmDisplay::setPicture(SymbolType type, const QPixmap &picture)
{
    QLabel *box = m_panels[type].picture;
    box->setPixmap(picture);
    resizeFromLeadingEdge(box, picture.deviceIndependentSize().toSize());
    // Named once the symbol is: before, the name label holds the design's
    // placeholder.
    if (!box->accessibleName().isEmpty())
        namePicture(type);
}

void frmDisplay::setSymbolName(SymbolType type, const QString &name)
{
    QLabel *label = m_panels[type].name;
    label->setText(name);
    fitToText(label);
    namePicture(type);
}

void frmDisplay::namePicture(SymbolType type)
{
    // The picture is named for the symbol it shows; a box left empty because
    // the picture could not be decoded says so instead of naming a picture
    // nobody can see.
    const Panel &panel = this->panel(type);
    const QString name = panel.name->text();
    panel.picture->setAccessibleName(name.isEmpty() || !panel.picture->pixmap().isNull()
                                         ? name
                                         : QCoreApplication::translate("Accessibility",
                                                                       "%1 (the picture could not be shown)",
                                                                       "What a screen reader calls a drawn symbol's "
                                                                       "picture when it cannot be shown; %1 is the "
                                                                       "symbol's name.")
                                               .arg(name));
}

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
    std::optional<SymbolType> front;
    qsizetype highest = -1;
    for (SymbolType type : kAllSymbolTypes) {
        const qsizetype level = stack.indexOf(m_panels[type].frame);
        if (level > highest) {
            highest = level;
            front = type;
        }
    }
    //: What a screen reader adds to a tradition's button on the result window: %1 is the symbol's name, %2 its
    //: description.
    const QString described = QCoreApplication::translate("Accessibility", "%1. %2");
    for (SymbolType type : kAllSymbolTypes) {
        const Panel &panel = m_panels[type];
        const bool shows = type == front && m_cmdGoodLuck[type]->isEnabled();
        atspi::setDescription(m_cmdGoodLuck[type],
                              shows ? described.arg(panel.name->text(), panel.description->text()) : QString());
    }
}

void frmDisplay::cmdGoodLuck_Click(int Index)
{
    if (Index < 0 || Index >= kSymbolTypeCount)
        return;
    m_panels[symbolTypeAt(Index)].frame->raise();
}

void frmDisplay::cmdOK_Click()
{
    App &app = m_app; // this window is on its way out after the first step
    app.forms().unload(this);
    app.forms().main()->show();
    frmFarewell::Hide(app);
}

void frmDisplay::cmdExit_Click()
{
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

void frmDisplay::closeBox()
{
    cmdExit_Click();
}
