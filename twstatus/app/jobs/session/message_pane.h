#pragma once

#include "standins/twdlgs5/format/records.h"
#include "twstatus/app/jobs/session/temp_file.h"
#include "twstatus/controls/lists/color_list_box.h"
#include "twstatus/controls/lists/sys_colors.h"

namespace twstatus {

/// The messages of a job or of a session, in a sunken frame. They go through two temporary files: the coded one
/// feeds the list, and the plain one is printed. A double click on a message opens its help.
class MessagePane final : public QWidget {
public:
    static constexpr int kId = 5101;
    static constexpr int kPrintViewId = 5105;

    MessagePane(ui::Id listId, int viewConfig, std::string fallbackPrefix);

    /// The first line that is written does this too.
    void CreateFiles();
    /// Writes the message if it passes the filter.
    void WriteMessage(const twdlgs5::JobMessageRecord& message);
    /// Writes a line that no filter holds back.
    void WriteLine(const std::string& line) { Write(line, line); }
    /// Closes the files and lists what they hold.
    void Fill();

    void Print(const QString& title);

private:
    void Write(std::string_view coded, std::string_view plain);
    void ShowMessageHelp();
    void paintEvent(QPaintEvent* event) override;

    SysColorsUser colours_;
    CColorListBox* list_ = new CColorListBox;
    int viewConfig_;
    std::string fallbackPrefix_;
    bool filesTried_ = false;
    TempFile coded_;
    TempFile plain_;
};

} // namespace twstatus
