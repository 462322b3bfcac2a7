// A session manager for the fault test: it speaks the X session management
// protocol (XSMP, through libSM) to the programs that connect to it, and ends
// the session as a desktop's does when the user chooses Shutdown: each client is asked
// to save itself for a shutdown (SaveYourself: local and global state, any
// interaction allowed, not fast), is granted the interaction it asks for, and
// once every client has saved, each is told to die.
//
// usage: qvo-session-manager ADDRESS-FILE
//
// Writes the address to put in SESSION_MANAGER into ADDRESS-FILE, then waits
// for clients. SIGUSR1 starts the shutdown. Prints what each step did, with
// the milliseconds since Die when a client goes. Exits 0 once every client has
// closed its connection, 1 when one is still there 10 s after Die, 2 when a
// client cancelled the shutdown, 3 on any other failure. It gives up after
// five minutes, so that it never outlives a test that forgot it.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t s_shutdownAsked = 0;

struct Client {
    SmsConn sms = nullptr;
    IceConn ice = nullptr;
    bool registered = false;
    bool saved = false;
    bool closed = false;
};

struct Session {
    std::vector<IceConn> connections; // accepted, not yet closed
    std::vector<Client> clients;
    bool shuttingDown = false;
    bool dieSent = false;
    bool cancelled = false;
    Clock::time_point dieAt;
};

// The one session this manager runs; the callbacks of libSM and ICE reach it here.
Session &session()
{
    static Session theSession;
    return theSession;
}

long msSince(Clock::time_point then)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - then).count());
}

void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

Client *clientOf(SmsConn sms)
{
    for (Client &client : session().clients) {
        if (client.sms == sms && !client.closed)
            return &client;
    }
    return nullptr;
}

void dieWhenAllSaved()
{
    const bool allSaved = std::all_of(session().clients.begin(), session().clients.end(),
                                      [](const Client &c) { return c.saved || c.closed || !c.registered; });
    if (!session().shuttingDown || session().dieSent || !allSaved)
        return;
    session().dieSent = true;
    session().dieAt = Clock::now();
    for (const Client &client : session().clients) {
        if (client.registered && !client.closed) {
            say("die");
            SmsDie(client.sms);
        }
    }
}

// A client is gone: it closed its connection, or the connection broke.
void forget(Client &client)
{
    client.closed = true;
    if (session().dieSent)
        std::printf("closed %ld ms after die\n", msSince(session().dieAt));
    else
        std::printf("closed before any shutdown\n");
    std::fflush(stdout);
    SmsCleanUp(client.sms);
    client.sms = nullptr;
}

Status registerClient(SmsConn sms, SmPointer, char *previousId)
{
    char *id = SmsGenerateClientID(sms);
    const Status status = SmsRegisterClientReply(sms, id);
    std::free(id);
    std::free(previousId);
    if (Client *client = clientOf(sms))
        client->registered = true;
    say("registered");
    return status;
}

void interactRequest(SmsConn sms, SmPointer, int)
{
    say("interaction granted");
    SmsInteract(sms);
}

void interactDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    if (cancelShutdown) {
        say("the client cancelled the shutdown");
        session().cancelled = true;
    }
}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) { }

void saveYourselfPhase2Request(SmsConn sms, SmPointer)
{
    SmsSaveYourselfPhase2(sms);
}

void saveYourselfDone(SmsConn sms, SmPointer, Bool success)
{
    say(success ? "saved" : "saved (without success)");
    if (Client *client = clientOf(sms))
        client->saved = true;
    dieWhenAllSaved();
}

void closeConnection(SmsConn sms, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    if (Client *client = clientOf(sms))
        forget(*client);
}

void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn sms, SmPointer)
{
    SmsReturnProperties(sms, 0, nullptr);
}

Status newClient(SmsConn sms, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    session().clients.push_back({sms, SmsGetIceConnection(sms)});
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

// Anyone on this machine may connect: nobody but the test knows the address.
Bool acceptAnyHost(char *)
{
    return True;
}

void startShutdown()
{
    session().shuttingDown = true;
    for (const Client &client : session().clients) {
        if (client.registered && !client.closed) {
            say("save yourself");
            SmsSaveYourself(client.sms, SmSaveBoth, True, SmInteractStyleAny, False);
        }
    }
    dieWhenAllSaved();
}

// Accepts a connection and lets it set itself up.
void accept(IceListenObj listener)
{
    IceAcceptStatus status;
    IceConn ice = IceAcceptConnection(listener, &status);
    if (!ice)
        return;
    IceConnectStatus connecting = IceConnectPending;
    while ((connecting = IceConnectionStatus(ice)) == IceConnectPending) {
        if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError)
            break;
    }
    if (connecting == IceConnectAccepted)
        session().connections.push_back(ice);
    else
        IceCloseConnection(ice);
}

// Reads what came on a connection; false once the connection is over.
bool serve(IceConn ice, bool readable)
{
    const bool broken = readable && IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError;
    bool open = !broken;
    for (Client &client : session().clients) {
        if (client.ice != ice)
            continue;
        if (broken && !client.closed)
            forget(client);
        if (client.closed)
            open = false;
    }
    if (!open) {
        for (Client &client : session().clients) {
            if (client.ice == ice)
                client.ice = nullptr;
        }
        IceSetShutdownNegotiation(ice, False);
        IceCloseConnection(ice);
    }
    return open;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ADDRESS-FILE\n", argv[0]);
        return 3;
    }
    std::signal(SIGUSR1, [](int) { s_shutdownAsked = 1; });
    std::signal(SIGPIPE, SIG_IGN);
    // A client that goes away is an event of the session, not an error that
    // ends the manager (libICE's default handler exits).
    IceSetIOErrorHandler([](IceConn) {});

    char error[256] = {};
    if (!SmsInitialize("qvo-test", "1.0", newClient, nullptr, acceptAnyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 3;
    }
    int listenCount = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 3;
    }
    for (int i = 0; i < listenCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], acceptAnyHost);
    char *address = IceComposeNetworkIdList(listenCount, listeners);
    FILE *file = std::fopen(argv[1], "w");
    if (!file) {
        std::perror(argv[1]);
        return 3;
    }
    std::fprintf(file, "%s\n", address);
    std::fclose(file);
    std::free(address);

    const Clock::time_point started = Clock::now();
    while (msSince(started) < 300000) {
        if (s_shutdownAsked && !session().shuttingDown)
            startShutdown();
        if (session().cancelled)
            return 2;
        const bool anyLeft = std::any_of(session().clients.begin(), session().clients.end(),
                                         [](const Client &c) { return !c.closed; });
        if (session().dieSent && !anyLeft)
            return 0;
        if (session().dieSent && msSince(session().dieAt) > 10000) {
            say("still connected 10 s after die");
            return 1;
        }

        std::vector<pollfd> fds;
        for (int i = 0; i < listenCount; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        const std::vector<IceConn> polled = session().connections;
        for (IceConn ice : polled)
            fds.push_back({IceConnectionNumber(ice), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 100) < 0)
            continue;
        std::vector<IceConn> open;
        for (size_t i = 0; i < polled.size(); ++i) {
            const short events = fds[static_cast<size_t>(listenCount) + i].revents;
            if (serve(polled[i], events & (POLLIN | POLLHUP | POLLERR)))
                open.push_back(polled[i]);
        }
        session().connections = open;
        for (int i = 0; i < listenCount; ++i) {
            if (fds[static_cast<size_t>(i)].revents & POLLIN)
                accept(listeners[i]);
        }
        dieWhenAllSaved();
    }
    say("gave up");
    return 3;
}
