/*
 * Answers boxes by resource text and ends the program; a repeated `Exit` finds `app` null.
 */
#include "unitdesk/testing/unitdesk_test.h"

namespace unitdesk {

twtest::Responder Box(Text text, ui::Answer answer)
{
    return [=](twtest::Window& box) { twtest::Box(LoadResString(text), answer)(box); };
}

void UnitdeskTest::Exit()
{
    if (app)
        app->ExitInstance();
    app.reset();
}

} // namespace unitdesk
