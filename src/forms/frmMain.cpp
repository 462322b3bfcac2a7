/*
 * The main window, where the user ticks good-luck traditions and asks for a symbol from each. The
 * constructor builds its widgets from the design and menu tables and fetches them by the names in
 * those tables. cmdNext_Click, reached from the button or the menu item, draws one entry for each
 * ticked tradition and fills that tradition's panel and button in the result window. It then hides
 * this window and the farewell window and shows the result window. lblCobrand and lblFullBrand
 * share one rectangle, so whichever is raised last is the one on view.
 */
#include "frmMain.h"

#include "app/App.h"
#include "frmDisplay.h"
#include "frmFarewell.h"
#include "platform/Desktop.h"
#include "platform/ExecutableName.h"
#include "symbols/Draw.h"
#include "ui/widgets/LinkLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>

#include <cstdio>

using namespace design;

namespace {

// Laid out by hand, a row for each entry.
// clang-format off
constexpr Control kDesign[] = {
    {"Frame2", Kind::Frame, nullptr, {20, 0, 8460, 615}, "", kNoColour, kWhite, kRegular, 1},
    {"Label61", Kind::LinkLabel, "Frame2", {22, 120, 8400, 465}, "", kDarkPurple, kNoColour, kLink, 2, Centred | WordWrap},
    {"Frame1", Kind::Frame, nullptr, {0, 600, 8460, 4335}, "", kNoColour, kPurple, kRegular, 3},
    {"Frame3", Kind::Frame, "Frame1", {80, 960, 8295, 2655}, "", kNoColour, kPurple, kRegular, 8},
    {"chkGoodLuck(0)", Kind::CheckBox, "Frame3", {120, 240, 3975, 495},
     QVO_TEXT("Traditions", "Indian Good Luck Symbols"), kDarkPurple, kWhite, kBold, 15},
    {"chkGoodLuck(1)", Kind::CheckBox, "Frame3", {120, 840, 3975, 495},
     QVO_TEXT("Traditions", "Chinese Good Luck Symbols"), kDarkPurple, kWhite, kBold, 14},
    {"chkGoodLuck(2)", Kind::CheckBox, "Frame3", {120, 1440, 3975, 495},
     QVO_TEXT("Traditions", "Japanese Good Luck Symbols"), kDarkPurple, kWhite, kBold, 13},
    {"chkGoodLuck(3)", Kind::CheckBox, "Frame3", {120, 2040, 3975, 495},
     QVO_TEXT("Traditions", "Egyptian Good Luck Symbols"), kDarkPurple, kWhite, kBold, 12},
    {"chkGoodLuck(4)", Kind::CheckBox, "Frame3", {4200, 240, 3975, 495},
     QVO_TEXT("Traditions", "English Good Luck Symbols"), kDarkPurple, kWhite, kBold, 11},
    {"chkGoodLuck(5)", Kind::CheckBox, "Frame3", {4200, 840, 3975, 495},
     QVO_TEXT("Traditions", "Arabian Good Luck Symbols"), kDarkPurple, kWhite, kBold, 10},
    {"chkGoodLuck(6)", Kind::CheckBox, "Frame3", {4200, 1440, 3975, 495},
     QVO_TEXT("Traditions", "Native American Good Luck Symbols"), kDarkPurple, kWhite, kBold, 9},
    {"cmdNext", Kind::Button, "Frame1", {80, 3720, 8295, 495}, QVO_TEXT("MainWindow", "Find My Good luck Symbol"),
     kNoColour, kButtonFace, kBold, 7},
    {"Label1", Kind::Label, "Frame1", {120, 240, 8175, 735},
     QVO_TEXT("MainWindow",
              "Good Luck symbols are considered to be auspicious all over the world. Start your day with the good "
              "luck symbols in QV Orbalin. This can help you attain happiness and prosperity in your life."),
     0xFF8000, kNoColour, kBold, 4, Centred | WordWrap},
    {"Frame5", Kind::Frame, nullptr, {0, 4920, 8460, 780}, "", kNoColour, kWhite, kRegular, 0},
    {"lblCobrand", Kind::LinkLabel, "Frame5", {90, 120, 8265, 615}, kCobrandText, kDarkPurple, kWhite, kLink, 5,
     Centred | WordWrap | Opaque},
    {"lblFullBrand", Kind::LinkLabel, "Frame5", {90, 120, 8265, 615}, kFullBrandText, kDarkPurple, kWhite, kLink, 6,
     Centred | WordWrap | Opaque},
};
// clang-format on

// The menu bar's texts are shared with the result window's under "Menus"; an
// "&" marks the access key of the letter after it.
// Laid out by hand, a row for each entry.
// clang-format off
constexpr MenuEntry kMenu[] = {
    {"mnuFile", QVO_TEXT("Menus", "&File")},
    {"mnuNext", QVO_TEXT("MainWindow", "Find My Good luck Symbol"), "mnuFile"},
    {"mnuExit", QVO_TEXT("Menus", "E&xit"), "mnuFile"},
    {"mnuHelp", QVO_TEXT("Menus", "&Help")},
    {"mnuOnline", QVO_TEXT("Menus", "&Online Help"), "mnuHelp"},
    {"mnuVisit", QVO_TEXT("Menus", "&Visit Us Online"), "mnuHelp"},
    {"mnuHelp1", "-", "mnuHelp"},
    //: The main window's Help menu; the result window's item reads "&Check for Software Update".
    {"mnuUpdate", QVO_TEXT("Menus", "Check for Software &Update"), "mnuHelp"},
    {"mnuHelp2", "-", "mnuHelp"},
    {"mnuAbout", QVO_TEXT("Menus", "&About Software"), "mnuHelp"},
    {"mnuDonate", QVO_TEXT("Menus", "&Donate")},
    // Kept off the menu bar: the offer is not made from the menu.
    //: A menu-bar command, hidden at present.
    {"mkmoney", QVO_TEXT("Menus", "Make Money &Online"), nullptr, false},
};
// clang-format on

} // namespace

std::span<const Control> frmMain::designTable()
{
    return kDesign;
}

frmMain::frmMain(App &app)
    : WorkingWindow(app, {QSize(8445, 5685), true, true}, kDesign, kMenu)
{
    setObjectName(QStringLiteral("frmMain"));
    // The names built here must match the table's "chkGoodLuck(n)" rows, so indexOf(type) has to
    // give 0 to 6 in the order of those rows.
    for (SymbolType type : kAllSymbolTypes)
        m_chkGoodLuck[type] = controls().get<QCheckBox>(QStringLiteral("chkGoodLuck(%1)").arg(indexOf(type)));
    m_cmdNext = controls().get<QPushButton>(QStringLiteral("cmdNext"));
    m_label61 = controls().get<LinkLabel>(QStringLiteral("Label61"));
    m_lblCobrand = controls().get<LinkLabel>(QStringLiteral("lblCobrand"));
    m_lblFullBrand = controls().get<LinkLabel>(QStringLiteral("lblFullBrand"));
    // The design row for Label61 has no text; its text is set here, and it is condensed only after
    // that, so the fitting measures the real text.
    m_label61->setText(boardAdvertisement(true));
    condenseToFit(m_label61);

    connect(m_cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    onMenu("mnuNext", &frmMain::mnuNext_Click);
}

void frmMain::Form_Load()
{
    // The main window's load step repeats the update-reminder check that the launcher also makes
    // before it shows this window.
    m_app.help().CheckUpdateReminder();
}

void frmMain::cmdNext_Click()
{
    int unticked = 0;
    for (QCheckBox *box : m_chkGoodLuck) {
        if (box->checkState() == Qt::Unchecked)
            ++unticked;
    }
    // Drawing goes on only if at least one of the kSymbolTypeCount boxes is not unticked; if all
    // are unticked, the message box shows and nothing in the result window changes.
    if (unticked == kSymbolTypeCount) {
        m_app.desktop().messageBox(QCoreApplication::translate("Messages", "Please Select A Type of Good Luck Symbol"),
                                   Desktop::Icon::Information, Desktop::Buttons::Ok, kAppTitle);
        return;
    }

    for (SymbolType type : kAllSymbolTypes) {
        // Only a box that is fully Checked gets a draw.
        if (m_chkGoodLuck[type]->checkState() != Qt::Checked)
            continue;
        m_app.symbols().fill(type);
        const ImageList &list = imageList(type);
        // The single position k picks the picture, the key behind the name and the description, so
        // all three describe the same entry.
        const int k = drawPosition(m_app.desktop().nextRandom(), list.count());

        frmDisplay *display = m_app.forms().display();
        QPushButton *button = display->cmdGoodLuck(indexOf(type));
        button->setEnabled(true);
        display->tabOrder().setTabIndex(button, 0);
        // Frames are raised in kAllSymbolTypes order, so the panel of the last ticked tradition
        // ends up in front. For example, if Indian and Egyptian are ticked, Egyptian's panel is
        // the one on view.
        display->panel(type).frame->raise();
        const QPixmap picture = list.picture(k, display->devicePixelRatioF());
        // m_toldPictureProblem lasts as long as the window does, so only the first missing picture
        // is reported. Later missing pictures still show as empty boxes.
        if (picture.isNull() && !m_toldPictureProblem) {
            // The window shows an empty box, and its name says why; whoever
            // reads stderr learns what is missing.
            m_toldPictureProblem = true;
            std::fprintf(stderr, "%s: %s\n", qPrintable(executableName()),
                         qPrintable(SymbolCatalog::pictureProblem(type, k)));
        }
        // The entry is shown even when the picture is null.
        display->showSymbol(type, {symbolName(type, list.key(k)), picture, m_app.symbols().description(type, k)});
    }

    hide();
    // The farewell window is hidden as well, so that only the result window is on view. Hide loads
    // the farewell window if it is not loaded yet, which runs its load step.
    frmFarewell::Hide(m_app);
    m_app.forms().display()->show();
}

void frmMain::mnuNext_Click()
{
    // The menu item runs the same path as the button, including the message shown when nothing is
    // ticked.
    cmdNext_Click();
}
