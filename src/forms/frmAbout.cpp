/*
 * Builds the About window from a constant design table measured in twips. At run time it then sets
 * what the table cannot hold: the icon drawn for the screen's scale, the home-page link text with
 * the site address, and OK as the default button. OK and Esc both unload the window through the
 * registry. The two links open pages through the app's help links.
 */
#include "frmAbout.h"

#include "Version.h"
#include "app/App.h"
#include "links/SiteAddress.h"
#include "ui/widgets/LinkLabel.h"

#include <QLabel>
#include <QPushButton>

using namespace design;

namespace {

// Background of the two word-wrapped texts.
constexpr int kLightYellow = 0xFFFFC0;
// Used only by the title label, Label2.
constexpr Font kTitleFont{975, true};

// Laid out by hand, a row for each entry.
// clang-format off
constexpr Control kDesign[] = {
    {"picIcon", Kind::Picture, nullptr, {150, 150, 510, 510}, "", kNoColour, kWhite, kRegular, 1, Border},
    {"cmdOK", Kind::Button, nullptr, {4680, 3615, 1260, 345}, QVO_TEXT("AboutWindow", "&OK"), kNoColour, kButtonFace,
     kBold, 0},
    {"lblHomePage", Kind::LinkLabel, nullptr, {1320, 2040, 4650, 195}, "", kWhite, kNoColour, kLink, 6, AutoSize},
    {"Label3", Kind::Label, nullptr, {240, 2520, 5565, 675},
     QVO_TEXT("AboutWindow", "Home Business Opportunity. Start your own Internet business and make money online. "
                             "Get this software fully branded for your website."),
     kLightYellow, kNoColour, kBold, 5, WordWrap},
    {"lblCobrand", Kind::LinkLabel, nullptr, {3360, 3240, 2610, 195},
     QVO_TEXT("AboutWindow", "Click here for more details"), kWhite, kNoColour, kLink, 4, AutoSize},
    {"Line2", Kind::Line, nullptr, {0, 3480, 6150, 15}, "", kWhite},
    {"Label2", Kind::Label, nullptr, {780, 240, 3810, 240}, QVO_WINDOW_TITLE, kWhite, kNoColour, kTitleFont, 3,
     AutoSize},
    {"Label1", Kind::Label, nullptr, {240, 960, 5595, 855},
     QVO_TEXT("AboutWindow",
              "QV Orbalin generates a good luck symbol for your everyday. They are supposed to be your belief and "
              "perception in keeping away evil and attaining happiness. All rights to this program are reserved by "
              "Velmoraware."),
     kLightYellow, kNoColour, kRegular, 2, WordWrap},
};
// clang-format on

} // namespace

// Returns the same table the constructor builds the window from.
std::span<const Control> frmAbout::designTable()
{
    return kDesign;
}

// A 6015 x 4095 twip client area with no menu bar, framed as a dialog on purple.
frmAbout::frmAbout(App &app)
    : FormWindow(app, {QSize(6015, 4095), false, false, kPurple}, kDesign)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);

    // Asking for 32 at scale 1 or 2 gives 32 or 64 device pixels, both from our own icon; at scale
    // 3 the 96 pixels come from the icon theme.
    auto *picIcon = controls().get<QLabel>(QStringLiteral("picIcon"));
    // Drawn for the screen's scale: at twice the scale the 64 x 64 picture,
    // not the small one blown up.
    const QPixmap icon = applicationIconPicture(32, picIcon->devicePixelRatioF());
    // The box's one-pixel border on each side is why the new size adds 2 to each dimension.
    picIcon->setPixmap(icon);
    // The box keeps a one-pixel border around the picture.
    resizeFromLeadingEdge(picIcon, icon.deviceIndependentSize().toSize() + QSize(2, 2));
    picIcon->setAccessibleName(kApplicationIconName.toString());

    auto *home = controls().get<LinkLabel>(QStringLiteral("lblHomePage"));
    //: A link; %1 is the address of the maker's web site, such as https://www.example.com.
    home->setText(QCoreApplication::translate("AboutWindow", "Click here to visit %1").arg(SiteAddress()));
    // Runs after setText so the link is sized to the final text, whose length depends on the
    // address and the language.
    fitToText(home);

    m_cmdOK = controls().get<QPushButton>(QStringLiteral("cmdOK"));
    // FormWindow turned off auto-default on every button, so this makes OK the button that Enter
    // presses from anywhere in the window.
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(home, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(controls().get<LinkLabel>(QStringLiteral("lblCobrand")), &LinkLabel::clicked, this,
            &frmAbout::lblCobrand_Click);
}

// The window is made afresh on each opening, so unloading it loses nothing.
void frmAbout::cmdOK_Click()
{
    m_app.forms().unload(this);
}

// FormWindow's reject does nothing; here Esc closes the window as OK does.
void frmAbout::reject()
{
    cmdOK_Click();
}

void frmAbout::lblHomePage_Click()
{
    m_app.help().OpenHomePage();
}

// Opens the full-branding page offered by the Label3 text above it.
void frmAbout::lblCobrand_Click()
{
    m_app.help().OpenFullBrandPage();
}
