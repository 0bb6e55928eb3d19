#pragma once

// The exports through which the administrator runs the snap-in. Unlike the utilities they need a QApplication, but
// for LIBMAIN and WEP, which start and end the trace.

#include "standins/snapin_host/snap_in.h"

extern "C" {

nwa::LibMainProc LIBMAIN;
nwa::InitProc INITSNAPIN;
nwa::ShutdownProc SHUTDOWN;
nwa::ExitProc WEP;

// These answer as their box did, or with 0 when the user may not change the schema.
nwa::MenuActionProc ADDQCLASSDEFINITIONMENUACTIONPROC, ADDQSCLASSDEFINITIONMENUACTIONPROC;
nwa::MenuActionProc REMOVEQCLASSDEFINITIONMENUACTIONPROC, REMOVEQSCLASSDEFINITIONMENUACTIONPROC;

nwa::MenuActionProc LAUNCHTWPROC1, LAUNCHTWPROC2, LAUNCHTWPROC3, LAUNCHTWPROC4, LAUNCHTWPROC5;
nwa::MenuActionProc LAUNCHTWPROC6, LAUNCHTWPROC7, LAUNCHTWPROC8, LAUNCHTWPROC9, LAUNCHTWPROC10;

// Every item is always enabled. Only the first of these is registered.
nwa::MenuValidProc TWMENUVALIDPROC;
nwa::MenuValidProc ADDQCLASSDEFINITIONMENUVALIDPROC, ADDQSCLASSDEFINITIONMENUVALIDPROC;
nwa::MenuValidProc REMOVEQCLASSDEFINITIONMENUVALIDPROC, REMOVEQSCLASSDEFINITIONMENUVALIDPROC;

nwa::ObjectProc TWQUEUEOBJECTPROC, TWQUEUESERVEROBJECTPROC;
nwa::DialogProc CREATEQUEUEOBJECTDLGPROC, CREATEQUEUESERVEROBJECTDLGPROC;
nwa::DialogProc QOBJECTDETAILSDLGPROC, QSERVEROBJECTDETAILSDLGPROC;
nwa::BrowserProc FSBROWSERPROC, DSQBROWSERPROC;
}
