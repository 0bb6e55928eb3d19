#include "standins/demo/demo.h"

#include "standins/demo/areas.h"

namespace demo {

void BuildSite()
{
    AddNetwork();
    AddTapeHardware();
    AddEarlierReleases();
    AddWorkstations();
    AddJobs();
}

} // namespace demo
