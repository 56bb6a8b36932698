// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The print server, asked with a time limit. Its client library would wait
// a minute or more for each answer of a server that has stopped answering,
// and a server that is not running looked like one without a default
// printer. A PrintServer is one command's connection of its own: every
// request on it waits at most PrintServerLimitMs, and the first one that
// finds the server gone or silent is remembered and ends the command's
// later requests at once. The program prints
// through it (the page goes to the server as a PDF job) and looks
// destinations up through it. A job the server made for a print that then
// failed is cancelled, over a new connection when the command's own has
// stalled, and if even that cannot reach the server, at the start of the
// next connection to it.
#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <optional>
#include <string>

typedef struct _http_s http_t;
typedef struct cups_dest_s cups_dest_t;

namespace zv {

// How long one request waits for the server's answer (the client library
// adds a wait of its own of a second before it).
constexpr int PrintServerLimitMs = 3000;

enum class PrintServerState {
    Answering,    // it answered every request so far
    NotRunning,   // nothing listens where the server should be, or it went away
    NotAnswering, // it took a request but gave no answer within the limit
};

// What is wrong with the server, as a clause for the program's messages:
// "the print server did not answer within 3 seconds"; empty when it answers.
QString PrintServerProblem(PrintServerState state);
// The advice that follows it.
QString PrintServerAdvice();

// The state the last PrintServer of this thread ended in, for the code
// that calls a command's system functions: Answering until one finds a
// fault, then that fault until ForgetPrintServerFault.
PrintServerState LastPrintServerFault();
void ForgetPrintServerFault();

class PrintServer {
public:
    // Connects to the server the print system names, within the limit.
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer &) = delete;
    PrintServer &operator=(const PrintServer &) = delete;

    PrintServerState State() const { return state_; }

    // The default destination's name ("queue", or "queue/instance"), as
    // the print system's own clients choose it; empty when there is none or
    // the server failed (State says which).
    QString DefaultDestination();

    struct Destination {
        std::string makeAndModel; // printer-make-and-model, e.g. "Local Raw Printer"
        std::string deviceUri;    // device-uri, e.g. "file:/dev/null"
        std::string printerUri;   // printer-uri-supported, the queue's own address
    };
    // False when the server knows no such destination (or failed).
    bool LookUp(const QString &name, Destination &destination);

    // The paper the destination prints on when a job names none, if it says.
    std::optional<QPageSize> DefaultPaper(const QString &name);

    // Sends the PDF to the destination as one job asking for colour output;
    // true when the server took the whole document.
    bool Print(const QString &name, const QString &title, const QByteArray &pdf);

private:
    // Records the fault of a failed request; true when the server answered.
    bool Answered();
    // The named destination as the server knows it (freed with FreeDests),
    // or null when there is none or the server did not answer.
    cups_dest_t *NamedDestination(const QString &name);
    // Cancels the jobs of failed prints on this server that could not be
    // cancelled then; stops at the first request the server does not answer.
    void CancelLeftOverJobs();

    std::string host_; // the server as connected to, for a connection of its own
    int port_ = 0;
    http_t *http_ = nullptr;
    PrintServerState state_ = PrintServerState::Answering;
};

} // namespace zv
