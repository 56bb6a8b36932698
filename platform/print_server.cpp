// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "platform/print_server.h"

#include <QSizeF>
#include <cerrno>
#include <vector>

#include "platform/cups_library.h"

namespace zv {

namespace {

constexpr double LimitSeconds = PrintServerLimitMs / 1000.0;
// Once a request has run out of time, the next ones wait no longer than
// this: the server is known not to answer.
constexpr double GivenUpSeconds = 0.01;
// A server address where nothing can ever listen (no directory is named
// /dev/null), which a connection fails to reach at once.
constexpr char NoServer[] = "/dev/null/no-print-server";

thread_local PrintServerState lastFault = PrintServerState::Answering;

// A job the server made for a print that failed, whose cancel could not
// reach the server: cancelled at the start of the next connection to it.
struct LeftOverJob {
    std::string host;
    int port;
    QByteArray queue;
    int job;
};
thread_local std::vector<LeftOverJob> leftOverJobs;

// The library tries a request of a command's own connection that ran out of
// time again on a new connection, and would wait the whole limit once more.
// Whether a request of the command's own connection ran out of time: the
// library's tries after it may fail otherwise (a server stopped in its
// tracks takes no more connections), but the server is one that did not
// answer.
thread_local bool ranOutOfTime = false;

int GiveUp(http_t *http, void *)
{
    ranOutOfTime = true;
    if (const CupsLibrary *cups = Cups())
        cups->SetTimeout(http, GivenUpSeconds, GiveUp, nullptr);
    return 0; // stop waiting: the request fails
}

PrintServerState FaultOf(int error)
{
    return error == ETIMEDOUT ? PrintServerState::NotAnswering : PrintServerState::NotRunning;
}

// "queue/instance" in its two parts.
struct DestinationName {
    QByteArray queue, instance;
    explicit DestinationName(const QString &name)
    {
        const QByteArray full = name.toLocal8Bit();
        const int slash = full.indexOf('/');
        queue = slash < 0 ? full : full.left(slash);
        instance = slash < 0 ? QByteArray() : full.mid(slash + 1);
    }
    const char *Instance() const { return instance.isEmpty() ? nullptr : instance.constData(); }
};

// Runs one of the library's functions on a connection of the program's own.
// When the server does not answer there, some of them go on to ask again
// (for the destination among all those the print system knows) through
// this thread's shared connection, which has no time limit of the program's:
// for the call, that connection's server is one where nothing can listen,
// so those questions fail at once; then the thread's server is the one it
// was.
template <class Call>
auto OnOwnConnection(const CupsLibrary &cups, Call call)
{
    const std::string server = cups.Server();
    const int port = cups.Port();
    cups.SetServer(NoServer);
    auto result = call();
    cups.SetServer(server.c_str());
    cups.SetPort(port);
    return result;
}

// Cancels the job on a connection of its own to the server; false when the
// server did not answer this either. The server has just let a request run
// out of time, so the cancel waits no longer than a later request of the
// command would: a server that answers new connections answers within the
// library's own second, and a job left over is cancelled next time.
bool CancelOnNewConnection(const CupsLibrary &cups, const std::string &host, int port, const char *queue, int job)
{
    http_t *http =
        cups.Connect(host.c_str(), port, nullptr, AF_UNSPEC, cups.Encryption(), 1, PrintServerLimitMs, nullptr);
    if (!http)
        return false;
    cups.SetTimeout(http, GivenUpSeconds, nullptr, nullptr);
    OnOwnConnection(cups, [&] { return cups.CancelJob(http, queue, job, 0); });
    const bool answered = cups.Error(http) == 0;
    cups.Close(http);
    return answered;
}

std::string Option(const CupsLibrary &cups, const cups_dest_t *dest, const char *name)
{
    const char *value = cups.GetOption(name, dest->num_options, dest->options);
    return value ? std::string(value) : std::string();
}

} // namespace

QString PrintServerProblem(PrintServerState state)
{
    switch (state) {
    case PrintServerState::NotAnswering:
        return QStringLiteral("the print server did not answer within %1 seconds").arg(PrintServerLimitMs / 1000);
    case PrintServerState::NotRunning: return QStringLiteral("the print server cannot be reached");
    case PrintServerState::Answering: break;
    }
    return QString();
}

QString PrintServerAdvice()
{
    return QStringLiteral("Please check that the print service is running and try again.");
}

PrintServerState LastPrintServerFault()
{
    return lastFault;
}

void ForgetPrintServerFault()
{
    lastFault = PrintServerState::Answering;
}

PrintServer::PrintServer()
{
    const CupsLibrary *cups = Cups();
    if (!cups) {
        // No print system at all: nothing listens.
        state_ = lastFault = PrintServerState::NotRunning;
        return;
    }
    host_ = cups->Server();
    port_ = cups->Port();
    errno = 0;
    http_ = cups->Connect(host_.c_str(), port_, nullptr, AF_UNSPEC, cups->Encryption(), 1, PrintServerLimitMs, nullptr);
    if (!http_) {
        state_ = lastFault = FaultOf(errno);
        return;
    }
    ranOutOfTime = false;
    cups->SetTimeout(http_, LimitSeconds, GiveUp, nullptr);
    CancelLeftOverJobs();
}

PrintServer::~PrintServer()
{
    if (http_)
        Cups()->Close(http_);
}

bool PrintServer::Answered()
{
    if (state_ != PrintServerState::Answering)
        return false;
    if (const int error = Cups()->Error(http_); error != 0) {
        state_ = lastFault = ranOutOfTime ? PrintServerState::NotAnswering : FaultOf(error);
        return false;
    }
    return true;
}

QString PrintServer::DefaultDestination()
{
    if (!Answered())
        return QString();
    const CupsLibrary &cups = *Cups();
    cups_dest_t *dest = OnOwnConnection(cups, [&] { return cups.GetNamedDest(http_, nullptr, nullptr); });
    if (!Answered() || !dest) {
        if (dest)
            cups.FreeDests(1, dest);
        return QString();
    }
    QString name = QString::fromLocal8Bit(dest->name);
    if (dest->instance)
        name += QLatin1Char('/') + QString::fromLocal8Bit(dest->instance);
    cups.FreeDests(1, dest);
    return name;
}

cups_dest_t *PrintServer::NamedDestination(const QString &name)
{
    if (name.isEmpty() || !Answered())
        return nullptr;
    const CupsLibrary &cups = *Cups();
    const DestinationName parts(name);
    cups_dest_t *dest =
        OnOwnConnection(cups, [&] { return cups.GetNamedDest(http_, parts.queue.constData(), parts.Instance()); });
    if (!Answered() || !dest) {
        if (dest)
            cups.FreeDests(1, dest);
        return nullptr;
    }
    return dest;
}

bool PrintServer::LookUp(const QString &name, Destination &destination)
{
    cups_dest_t *dest = NamedDestination(name);
    if (!dest)
        return false;
    const CupsLibrary &cups = *Cups();
    destination.makeAndModel = Option(cups, dest, "printer-make-and-model");
    destination.deviceUri = Option(cups, dest, "device-uri");
    destination.printerUri = Option(cups, dest, "printer-uri-supported");
    cups.FreeDests(1, dest);
    return true;
}

std::optional<QPageSize> PrintServer::DefaultPaper(const QString &name)
{
    Destination destination;
    if (!LookUp(name, destination) || destination.printerUri.empty())
        return std::nullopt;
    const CupsLibrary &cups = *Cups();
    ipp_t *request = cups.NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, destination.printerUri.c_str());
    cups.AddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "media-default");
    ipp_t *response = OnOwnConnection(cups, [&] { return cups.DoRequest(http_, request, "/"); });
    std::optional<QPageSize> paper;
    if (Answered() && response) {
        ipp_attribute_t *media = cups.FindAttribute(response, "media-default", IPP_TAG_ZERO);
        const char *keyword = media ? cups.GetString(media, 0, nullptr) : nullptr;
        // A PWG media name such as "iso_a4_210x297mm"; sizes in hundredths of a millimetre.
        if (const pwg_media_t *size = keyword ? cups.MediaForPwg(keyword) : nullptr) {
            if (size->width > 0 && size->length > 0)
                paper = QPageSize(QSizeF(size->width / 100.0, size->length / 100.0), QPageSize::Millimeter, QString(),
                                  QPageSize::FuzzyMatch);
        }
    }
    cups.Delete(response);
    return paper;
}

bool PrintServer::Print(const QString &name, const QString &title, const QByteArray &pdf)
{
    cups_dest_t *dest = NamedDestination(name);
    if (!dest)
        return false;
    const CupsLibrary &cups = *Cups();
    const DestinationName parts(name);
    // Colour whatever the queue's default; then the destination's own
    // choices (those of its instance and the user's), as the print
    // system's own clients send them.
    cups_option_t *options = nullptr;
    int count = cups.AddOption("print-color-mode", "color", 0, &options);
    for (int i = 0; i < dest->num_options; ++i) {
        if (!cups.GetOption(dest->options[i].name, count, options))
            count = cups.AddOption(dest->options[i].name, dest->options[i].value, count, &options);
    }
    cups.FreeDests(1, dest);
    const QByteArray jobTitle = title.toUtf8();
    const int job = OnOwnConnection(cups, [&] {
        return cups.CreateJob(http_, parts.queue.constData(), jobTitle.constData(), count, options);
    });
    cups.FreeOptions(count, options);
    if (job <= 0) {
        Answered();
        return false;
    }
    const QByteArray queue = parts.queue;
    bool sent = OnOwnConnection(cups,
                                [&] {
                                    return cups.StartDocument(http_, queue.constData(), job, jobTitle.constData(),
                                                              CUPS_FORMAT_PDF, 1);
                                })
        == HTTP_STATUS_CONTINUE;
    if (sent) {
        sent = OnOwnConnection(
                   cups, [&] { return cups.WriteRequestData(http_, pdf.constData(), static_cast<size_t>(pdf.size())); })
            == HTTP_STATUS_CONTINUE;
        // The document's answer, once what was written is complete.
        if (Answered())
            sent = OnOwnConnection(cups, [&] { return cups.FinishDocument(http_, queue.constData()); })
                    <= IPP_STATUS_OK_EVENTS_COMPLETE
                && sent;
    }
    // No job without its page. A connection that stalled or broke cannot
    // carry the cancel: a new one does, or else the next command's.
    if (!Answered()) {
        if (!CancelOnNewConnection(cups, host_, port_, queue.constData(), job))
            leftOverJobs.push_back({host_, port_, queue, job});
    } else if (!sent) {
        OnOwnConnection(cups, [&] { return cups.CancelJob(http_, queue.constData(), job, 0); });
    }
    return sent && state_ == PrintServerState::Answering;
}

void PrintServer::CancelLeftOverJobs()
{
    const CupsLibrary &cups = *Cups();
    for (auto left = leftOverJobs.begin(); left != leftOverJobs.end();) {
        if (left->host != host_ || left->port != port_) {
            ++left;
            continue;
        }
        // Whatever the server answers (cancelled, or already done or gone),
        // the job needs no more; unanswered, it is kept for the next time.
        OnOwnConnection(cups, [&] { return cups.CancelJob(http_, left->queue.constData(), left->job, 0); });
        if (!Answered())
            return;
        left = leftOverJobs.erase(left);
    }
}

} // namespace zv
