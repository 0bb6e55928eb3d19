#include "standins/demo/demo.h"

#include "standins/demo/areas.h"

namespace demo {

void BuildSite()
{
    AddNetwork();
    AddAdministration();
    AddTapeHardware();
    AddEarlierReleases();
    AddJobs();
    AddScriptsAndViews();
}

} // namespace demo
