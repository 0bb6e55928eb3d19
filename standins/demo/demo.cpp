/*
 * Runs the area builders in order; `AddDatabaseRecords` needs the tapes that `AddTapeHardware`
 * stores.
 */
#include "standins/demo/demo.h"

#include "standins/demo/areas.h"

namespace demo {

void BuildSite()
{
    AddNetwork();
    AddAdministration();
    AddTapeHardware();
    AddDatabaseRecords();
    AddEarlierReleases();
    AddWorkstations();
    AddJobs();
    AddScriptsAndViews();
}

} // namespace demo
