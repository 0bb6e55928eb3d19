#pragma once

#include <QWidget>

#include <string>

namespace twdlgs3 {

/// What all windows of the library share, whichever program calls it.
class CRecordDlgApp {
public:
    static constexpr std::string_view kName = "twdlgs3.dll";

    /// Black on light grey, also in a program of other colours.
    static void SetDialogColours(QWidget* dialog);
    /// Lies beside the library.
    static std::string HelpFile();
};

} // namespace twdlgs3
