#pragma once
// Time limits on the print server. A server that stops answering would
// otherwise hold the program for a minute or more per request (the print
// system's own wait), and one that is not running passed for a system
// without a default printer. A command that uses the print system opens a
// PrintServerSession first: it asks the server, on a connection of its own,
// whether it answers within the limit, and puts the same limit on every
// request the thread makes while the command runs, Qt's print support's
// included.
#include <QString>

namespace zv {

// How long one request waits for the server's answer (the print system
// adds a one-second wait of its own before it).
constexpr int PrintServerLimitMs = 3000;

enum class PrintServerState {
    Answering,    // it answered (also when the print system cannot be asked at all)
    NotRunning,   // nothing listens where the server should be, or it went away
    NotAnswering, // it took the request but gave no answer within the limit
};

// What is wrong with the server, as a clause for the program's messages:
// "the print server did not answer within 3 seconds"; empty when it answers.
QString PrintServerProblem(PrintServerState state);
// The advice that follows it.
QString PrintServerAdvice();

class PrintServerSession {
public:
    PrintServerSession();
    ~PrintServerSession();
    PrintServerSession(const PrintServerSession &) = delete;
    PrintServerSession &operator=(const PrintServerSession &) = delete;

    // What the first question found, or NotAnswering once any later request
    // of the session ran out of time.
    PrintServerState State() const;

private:
    bool notRunning_ = false;
};

} // namespace zv
