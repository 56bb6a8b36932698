#include "platform/beep.h"

#include <QApplication>

namespace zv {

namespace {
int beeps = 0;
}

void SystemBeep()
{
    ++beeps;
    QApplication::beep();
}

int BeepCount()
{
    return beeps;
}

} // namespace zv
