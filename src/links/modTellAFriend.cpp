/*
 * Checks the five texts of a refer-a-friend form and opens the maker's refer-a-friend page with
 * them carried in its address. Submit trims each text into the public fields and checks the two
 * e-mail addresses, then calls SendReferral. SendReferral refuses any empty or placeholder text,
 * builds ReferralUrl and hands it to modHelp. Each refusal shows a critical message box and
 * returns false.
 */
#include "modTellAFriend.h"

#include "SiteAddress.h"
#include "modHelp.h"
#include "platform/Desktop.h"

#include <QUrl>

namespace {

// Each value is percent-encoded as UTF-8, so that no name or message can add,
// replace or cut off a field of the address.
QString field(const char *name, const QString &value)
{
    return QStringLiteral("&") + QLatin1String(name) + QLatin1Char('=')
        + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

modTellAFriend::modTellAFriend(Desktop &desktop, modHelp &help)
    : m_desktop(desktop)
    , m_help(help)
{
}

// Only the space character is cut, not tabs or line breaks: "  Ann  " gives "Ann", and a text of
// spaces only gives an empty string.
QString modTellAFriend::trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

void modTellAFriend::complain(const UiText &text)
{
    m_desktop.messageBox(text.toString(), Desktop::Icon::Critical, Desktop::Buttons::Ok, kAppTitle);
}

bool modTellAFriend::Submit(const QString &name, const QString &email, const QString &message,
                            const QString &friendName, const QString &friendEmail)
{
    ReferrerName = trimSpaces(name);
    ReferrerEmail = trimSpaces(email);
    ReferralMessage = trimSpaces(message);
    FriendName = trimSpaces(friendName);
    FriendEmail = trimSpaces(friendEmail);

    // The comparison is exact, so addresses differing only in case pass; two empty addresses are
    // equal and are refused here, before any emptiness check.
    if (ReferrerEmail == FriendEmail) {
        complain(QVO_TEXT("Messages", "Please Enter Distinct Email Addresses"));
        return false;
    }
    // Each address needs an at sign and a dot somewhere, in any order, so "a.b@c" passes.
    const auto proper = [this](QChar c) { return ReferrerEmail.contains(c) && FriendEmail.contains(c); };
    if (!proper(QLatin1Char('@')) || !proper(QLatin1Char('.'))) {
        complain(QVO_TEXT("Messages", "Please Enter Proper Email Address"));
        return false;
    }
    return SendReferral();
}

bool modTellAFriend::SendReferral()
{
    const struct {
        const QString &value;
        UiText placeholder;
        UiText message;
    } checks[] = {
        {ReferrerName, kNamePlaceholder, QVO_TEXT("Messages", "Please Enter Your Name")},
        {ReferrerEmail, kEmailPlaceholder, QVO_TEXT("Messages", "Please Enter Your Email")},
        {ReferralMessage, kMessagePlaceholder, QVO_TEXT("Messages", "Please Enter Your Message")},
        {FriendName, kFriendNamePlaceholder, QVO_TEXT("Messages", "Please Enter Your Friend's Name")},
        {FriendEmail, kFriendEmailPlaceholder, QVO_TEXT("Messages", "Please Enter Your Friend's Email")},
    };
    for (const auto &check : checks) {
        // The placeholder as the form showed it, in the user's language.
        const QString value = trimSpaces(check.value);
        // A box still holding its placeholder counts as empty; the match is exact, so other letter
        // case passes.
        if (value.isEmpty() || value == check.placeholder.toString()) {
            complain(check.message);
            return false;
        }
    }

    // The page address already holds a query, so each field's leading ampersand appends to it;
    // taf6 carries the product base address.
    ReferralUrl = PageUrl(QStringLiteral("kqws-refer-a-friend")) + field("taf1", ReferrerName)
        + field("taf2", ReferrerEmail) + field("taf3", ReferralMessage) + field("taf4", FriendName)
        + field("taf5", FriendEmail) + field("taf6", ProductBaseAddress());
    OpenReferralPage();
    return true;
}

void modTellAFriend::OpenReferralPage()
{
    m_help.OpenWebPage(ReferralUrl);
}
