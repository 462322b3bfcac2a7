#include "modHelp.h"

#include "SettingsStore.h"
#include "SiteAddress.h"
#include "platform/Desktop.h"

#include <QCoreApplication>

namespace {

// Where the day of the last question is kept.
QString section()
{
    return QStringLiteral("Settings");
}

QString durationKey()
{
    return QStringLiteral("Duration");
}

// The remembered day is written as yyyy-MM-dd: the same text reads back as
// the same day whatever the user's locale or century.
QString dateText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

} // namespace

modHelp::modHelp(Desktop &desktop, SettingsStore &settings)
    : m_desktop(desktop)
    , m_settings(settings)
{
}

void modHelp::OpenWebPage(const QString &url)
{
    m_desktop.openUrl(url);
}

void modHelp::OpenHomePage()
{
    OpenWebPage(PageUrl(QStringLiteral("home-page")));
}

void modHelp::OpenHelpPage()
{
    OpenWebPage(PageUrl(QStringLiteral("help-web-page")));
}

void modHelp::OpenDownloadPage()
{
    OpenWebPage(PageUrl(QStringLiteral("download-web-page")));
}

void modHelp::OpenDonatePage()
{
    OpenWebPage(PageUrl(QStringLiteral("donate")));
}

void modHelp::OpenCoBrandPage()
{
    OpenWebPage(PageUrl(QStringLiteral("co-brand")));
}

void modHelp::OpenFullBrandPage()
{
    OpenWebPage(PageUrl(QStringLiteral("fully-branded")));
}

void modHelp::OpenVelmorawarePage()
{
    OpenWebPage(PageUrl(QStringLiteral("velmoraware")));
}

void modHelp::CheckUpdateReminder()
{
    // Every start checks twice in a row (start-up, then the main window), and
    // the second check never asks: the first has stored today's date or found
    // a recent one. A clock that moves between the two, or while the question
    // is open (the network's time correcting a clock that was reset, the user
    // setting it), must not bring the question back in the same run.
    const bool mayAsk = !m_reminderChecked;
    m_reminderChecked = true;
    const QDate today = m_desktop.today();
    const QDate stored = QDate::fromString(m_settings.value(section(), durationKey()), Qt::ISODate);
    if (!stored.isValid()) {
        // First run, or a value we cannot read back: start counting from today.
        m_settings.setValue(section(), durationKey(), dateText(today));
        return;
    }
    const qint64 difference = today.daysTo(stored);
    if ((difference >= -UpdateCheckInterval && difference <= UpdateCheckInterval) || !mayAsk)
        return;

    //: The question at most every two weeks, with Yes and No; the line break between the two sentences is kept.
    const Desktop::Answer answer = m_desktop.messageBox(
        QCoreApplication::translate(
            "Messages", "There maybe an update to this software available\rDo you want to check for an update?"),
        Desktop::Icon::Information, Desktop::Buttons::YesNo, kAppTitle);
    // A logout closed the box: the user answered nothing, so nothing is
    // remembered and the question comes again at the next start.
    if (m_desktop.quitRequested())
        return;
    // The day the answer came, which is the day to count from should the
    // clock have moved while the question was open.
    m_settings.setValue(section(), durationKey(), dateText(m_desktop.today()));
    if (answer == Desktop::Answer::Yes)
        OpenDownloadPage();
}
