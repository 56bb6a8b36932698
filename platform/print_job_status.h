#pragma once
// The print system's answer to the last job handed to it from this thread.
// Qt's print engine gives the finished page to the print system without
// looking at the answer, so a queue that refuses the job, or a server that
// goes away while the job is sent, would otherwise pass for a printed page.
namespace zv {

// True when the last request to the print system succeeded; call it right
// after the page was handed over.
bool LastPrintJobAccepted();

} // namespace zv
