#include "platform/print_job_status.h"

#include <cups/cups.h>

namespace zv {

bool LastPrintJobAccepted()
{
    // The client library keeps the status of its last request per thread;
    // anything above the "successful" range means the job was not queued.
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace zv
