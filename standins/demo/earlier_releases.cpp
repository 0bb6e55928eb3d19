/*
 * Leaves traces of two older releases on FS1 and FS2. The start script refers to OLDREL and the
 * property of the console object to TARNW4, so a renamed directory has to be changed there too.
 */
#include "standins/demo/areas.h"
#include "standins/site/builder.h"

namespace demo {

void AddEarlierReleases()
{
    for (const char* name : {"FS1", "FS2"}) {
        site::Server(name)
            .AddFile("SYS:SYSTEM\\TWSTART.NCF",
                     "# Starts the backup server\r\nsearch add sys:oldrel\\nlm\r\nload twengine\r\n")
            .AddDirectory("SYS:OLDREL\\NLM")
            .AddDirectory("SYS:OLDREL\\DATABASE")
            .AddDirectory("SYS:OLDREL\\SCRIPTS")
            .AddDirectory("SYS:TARNW4");
        nw::console::SetProperty(nw::console::AddObject(name, {"HALV_TRNHSVR"}), "TRNHLOGDIR",
                                 base::AsBytes("SYS:TARNW4"));
    }
}

} // namespace demo
