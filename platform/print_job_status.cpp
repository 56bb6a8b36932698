#include "platform/print_job_status.h"

#include "platform/cups_library.h"

namespace zv {

bool LastPrintJobAccepted()
{
    // The client library keeps the status of its last request per thread;
    // anything above the "successful" range means the job was not queued.
    // Qt's print support has loaded the library by now, and opening it again
    // gives the same instance, so this is the status of the job just sent.
    const CupsLibrary *cups = Cups();
    return !cups || cups->LastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace zv
