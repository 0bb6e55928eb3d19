#pragma once

#include <QPixmap>

namespace halcue {

/// The bitmap resource of that name, such as "UNITDESK04" or "ARROW"; a null picture when there is none.
QPixmap LoadPicture(const QString& name);

} // namespace halcue
