#include "standins/demo/demo.h"

#include "standins/demo/areas.h"
#include "standins/site/builder.h"

namespace demo {

void BuildSite()
{
    site::CreateNetwork(nw::console::kFullPasswordRounds);
    AddNetwork();
}

} // namespace demo
