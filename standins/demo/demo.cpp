#include "standins/demo/demo.h"

#include "standins/demo/areas.h"

namespace demo {

void BuildSite()
{
    AddNetwork();
    AddTapeHardware();
    AddDatabaseRecords();
    AddEarlierReleases();
    AddWorkstations();
    AddJobs();
    AddScriptsAndViews();
}

} // namespace demo
