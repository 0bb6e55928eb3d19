/*
 * Declares the navigator's about box, which takes its wording from the loaded texts.
 */
#pragma once

#include "help/text_file/text_file.h"
#include "platform/ui/dialog.h"

namespace navigate {

class TAboutBox : public ui::Dialog {
public:
    TAboutBox(const help::TextFile& texts, QWidget* parent);

private:
    void FormCreate(const help::TextFile& texts);
};

} // namespace navigate
