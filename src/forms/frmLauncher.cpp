#include "frmLauncher.h"

#include "FormWindow.h"
#include "app/App.h"
#include "frmMain.h"
#include "links/modHelp.h"
#include "platform/Desktop.h"
#include "ui/widgets/LinkLabel.h"

#include <cmath>

frmLauncher::frmLauncher(App &app)
    : QWidget(nullptr)
    , Form(app)
{
    setObjectName(QStringLiteral("frmLauncher"));
    setWindowTitle(kWindowTitle);
}

QList<QIcon> frmLauncher::IMGIcon() const
{
    return {applicationIcon()};
}

void frmLauncher::Form_Load()
{
    Desktop &desktop = m_app.desktop();
    if (desktop.anotherCopyRunning()) {
        desktop.messageBox(QCoreApplication::translate("Messages", "Application is already running"),
                           Desktop::Icon::Information, Desktop::Buttons::Ok, kAppTitle);
        m_app.UnloadAllAndEnd();
        return;
    }
    desktop.seedFromClock();
    m_app.help().CheckUpdateReminder();
    // The session ended while the update question was open: the run ends
    // now, as a logout ends it in every other state, and no window opens.
    if (desktop.quitRequested()) {
        m_app.UnloadAllAndEnd();
        return;
    }
    m_app.forms().main()->show();
    CoBrand_Randomize();
}

void frmLauncher::Form_Unload()
{
    m_app.UnloadAllAndEnd();
}

int frmLauncher::coBrandNumber(double r)
{
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(r * 6 + 1));
}

void frmLauncher::CoBrand_Randomize()
{
    intCoBrandRandomNumber = static_cast<qint16>(coBrandNumber(m_app.desktop().nextRandom()));
    frmMain *main = m_app.forms().main();
    switch (intCoBrandRandomNumber) {
    case 1:
    case 3:
    case 5:
        main->lblCobrand()->raise();
        break;
    case 2:
    case 4:
    case 6:
        main->lblFullBrand()->raise();
        break;
    default:
        break; // 7: the design order stands
    }
}
