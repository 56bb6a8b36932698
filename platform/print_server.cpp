#include "platform/print_server.h"

#include <cerrno>

#include "platform/cups_library.h"

namespace zv {

namespace {

constexpr double LimitSeconds = PrintServerLimitMs / 1000.0;
// Once one request has run out of time, the next ones of the session wait
// no longer than this: the server is known not to answer.
constexpr double GivenUpSeconds = 0.01;

// The session of this thread, if one is open, and whether one of its
// requests ran out of time.
struct SessionState {
    bool open = false;
    bool timedOut = false;
};
thread_local SessionState session;

int GiveUp(http_t *http, void *)
{
    if (session.open) {
        session.timedOut = true;
        if (const CupsLibrary *cups = Cups())
            cups->SetTimeout(http, GivenUpSeconds, GiveUp, nullptr);
    }
    return 0; // stop waiting: the request fails
}

// Asks the server for its default destination on a connection of its own;
// any answer, even "none", is an answer.
PrintServerState Ask(const CupsLibrary &cups)
{
    errno = 0;
    http_t *http = cups.Connect(cups.Server(), cups.Port(), nullptr, AF_UNSPEC, cups.Encryption(), 1,
                                PrintServerLimitMs, nullptr);
    if (!http)
        return errno == ETIMEDOUT ? PrintServerState::NotAnswering : PrintServerState::NotRunning;
    cups.SetTimeout(http, LimitSeconds, nullptr, nullptr);
    ipp_t *response = cups.DoRequest(http, cups.NewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    PrintServerState state = PrintServerState::Answering;
    if (!response)
        state = cups.Error(http) == ETIMEDOUT ? PrintServerState::NotAnswering : PrintServerState::NotRunning;
    cups.Delete(response);
    cups.Close(http);
    return state;
}

} // namespace

QString PrintServerProblem(PrintServerState state)
{
    switch (state) {
    case PrintServerState::NotAnswering:
        return QStringLiteral("the print server did not answer within %1 seconds").arg(PrintServerLimitMs / 1000);
    case PrintServerState::NotRunning:
        return QStringLiteral("the print server cannot be reached");
    case PrintServerState::Answering:
        break;
    }
    return QString();
}

QString PrintServerAdvice()
{
    return QStringLiteral("Please check that the print service is running and try again.");
}

PrintServerSession::PrintServerSession()
{
    session = SessionState{};
    const CupsLibrary *cups = Cups();
    if (!cups)
        return; // no print system to ask: Qt's print support finds no printer either
    const PrintServerState state = Ask(*cups);
    if (state != PrintServerState::Answering) {
        session.timedOut = state == PrintServerState::NotAnswering;
        notRunning_ = state == PrintServerState::NotRunning;
        return;
    }
    // The thread's own connection, made now if it is not there yet (the
    // server has just answered), waits no longer than the limit; a wait
    // that runs out marks the session.
    session.open = true;
    if (cups->DefaultConnection) {
        if (http_t *http = cups->DefaultConnection())
            cups->SetTimeout(http, LimitSeconds, GiveUp, nullptr);
    }
}

PrintServerSession::~PrintServerSession()
{
    // The limit stays on the connection, and the next session sets it
    // afresh; only the marking ends.
    session.open = false;
}

PrintServerState PrintServerSession::State() const
{
    if (notRunning_)
        return PrintServerState::NotRunning;
    return session.timedOut ? PrintServerState::NotAnswering : PrintServerState::Answering;
}

} // namespace zv
