/*
 * Gives the main and result windows what they share: menu commands, promotional link labels, the
 * banner text and an unload step that shows the farewell window. The constructor builds the menu
 * bar from the menu table and connects the named menu items and three link labels to handlers.
 * Each handler passes the request on to the app's help links or to its window registry.
 */
#include "WorkingWindow.h"

#include "app/App.h"
#include "frmFarewell.h"
#include "links/SiteAddress.h"
#include "ui/widgets/LinkLabel.h"

#include <QAction>
#include <QUrl>

QString boardAdvertisement(bool invitation)
{
    const QString host = QUrl(SiteAddress()).host();
    if (!invitation) {
        //: The link across the top of the result window; %1 is the maker's web site, such as www.example.com.
        return QCoreApplication::translate("Banners", "Join the free discussion board at %1/forum").arg(host);
    }
    //: The link across the top of the main window; %1 is the maker's web site, such as www.example.com.
    return QCoreApplication::translate("Banners",
                                       "Talk about luck, lore and the mysteries of life on our free "
                                       "discussion board at %1/forum. Visit %1 now!")
        .arg(host);
}

WorkingWindow::WorkingWindow(App &app, const Options &options, std::span<const design::Control> table,
                             std::span<const design::MenuEntry> menu)
    : FormWindow(app, options, table)
{
    // Comes before the onMenu calls, which look their items up in the map built here.
    m_menu = design::buildMenu(formMenuBar(), menu);
    onMenu("mnuExit", &WorkingWindow::mnuExit_Click);
    onMenu("mnuOnline", &WorkingWindow::mnuOnline_Click);
    onMenu("mnuVisit", &WorkingWindow::mnuVisit_Click);
    onMenu("mnuUpdate", &WorkingWindow::mnuUpdate_Click);
    onMenu("mnuAbout", &WorkingWindow::mnuAbout_Click);
    onMenu("mnuDonate", &WorkingWindow::mnuDonate_Click);
    onMenu("mkmoney", &WorkingWindow::mkmoney_Click);

    // The three labels are looked up by their design names, so the window's design table must
    // contain all three.
    const std::pair<const char *, void (WorkingWindow::*)()> links[] = {
        {"Label61", &WorkingWindow::Label61_Click},
        {"lblCobrand", &WorkingWindow::lblCobrand_Click},
        {"lblFullBrand", &WorkingWindow::lblFullBrand_Click},
    };
    for (const auto &[name, handler] : links)
        connect(controls().get<LinkLabel>(QString::fromLatin1(name)), &LinkLabel::clicked, this, handler);
}

// Runs as the registry's unload step for this window.
void WorkingWindow::Form_Unload()
{
    frmFarewell::showForShutdown(m_app);
}

void WorkingWindow::mnuExit_Click()
{
    // Going through the registry rather than closing directly is what runs Form_Unload and the
    // farewell window.
    m_app.forms().unload(this);
}

void WorkingWindow::mnuOnline_Click()
{
    m_app.help().OpenHelpPage();
}

void WorkingWindow::mnuVisit_Click()
{
    m_app.help().OpenHomePage();
}

void WorkingWindow::mnuUpdate_Click()
{
    m_app.help().OpenDownloadPage();
}

void WorkingWindow::mnuAbout_Click()
{
    m_app.forms().showAbout();
}

void WorkingWindow::mnuDonate_Click()
{
    m_app.help().OpenDonatePage();
}

void WorkingWindow::mkmoney_Click()
{
    // Make Money Online opens the same full-branding page as the lblFullBrand label.
    m_app.help().OpenFullBrandPage();
}

void WorkingWindow::Label61_Click()
{
    m_app.help().OpenHomePage();
}

void WorkingWindow::lblCobrand_Click()
{
    m_app.help().OpenCoBrandPage();
}

void WorkingWindow::lblFullBrand_Click()
{
    m_app.help().OpenFullBrandPage();
}
