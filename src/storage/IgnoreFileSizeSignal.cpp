/*
 * Sets SIGXFSZ to ignored for the whole process, all threads included.
 */
#include "storage/IgnoreFileSizeSignal.h"

#include <signal.h>

namespace sorvanta {

void IgnoreFileSizeSignal()
{
    signal(SIGXFSZ, SIG_IGN);
}

}  // namespace sorvanta
