/*
 * Builds the palette's contents from one table, whose entries each give a command, two texts and
 * three pictures. The constructor turns every entry into a row and lays the rows out in a grid. A
 * click runs the entry's command through `commands`, which the rows hold by reference, so it has
 * to outlive the bar.
 */
#include "twstatus/app/bars/quick_bar.h"

#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "twstatus/app/bars/item_frame.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/app/support/settings.h"

#include <QGridLayout>

namespace twstatus {
namespace {

constexpr int kTemplate = 1140;
constexpr int kRows = 4;
constexpr QColor kNameColour(128, 0, 0);

struct Entry {
    Command command;
    const char* name;
    const char* explanation;
    Bitmap up, down, focus;
};

using enum Bitmap;

// An entry's index is added to the first button, name and explanation numbers, so reordering
// renumbers the controls. An eleventh entry's name would get 1321, the first explanation's number.
constexpr Entry kEntries[] = {
    {Command::JobStatus, "Job &Status", "See how the jobs have run", TD_QAQSU, TD_QAQSD, TD_QAQSF},
    {Command::Backup, "&Backup", "Save files to tape", TD_QABKU, TD_QABKD, TD_QABKF},
    {Command::Restore, "&Restore", "Bring files back from tape", TD_QARSU, TD_QARSD, TD_QARSF},
    {Command::Copy, "&Copy", "Copy files between servers", TD_QACPU, TD_QACPD, TD_QACPF},
    {Command::JobQueue, "Job &Queue", "See which jobs are waiting", TD_QAJQU, TD_QAJQD, TD_QAJQF},
    {Command::DeviceManagement, "&Devices", "Manage drives and tapes", TD_QADMU, TD_QADMD, TD_QADMF},
    {Command::Database, "D&atabase", "Look up jobs, tapes and files", TD_QADBU, TD_QADBD, TD_QADBF},
    {Command::Reports, "Re&ports", "View and print reports", TD_QARPU, TD_QARPD, TD_QARPF},
};

/// A button that is nothing but its pictures.
class PictureButton final : public QAbstractButton {
public:
    explicit PictureButton(const Entry& entry)
        : up_(Twres().Bitmap(entry.up)), down_(Twres().Bitmap(entry.down)), focus_(Twres().Bitmap(entry.focus))
    {
        // The upper picture alone decides the size; the other two are drawn unscaled from the same
        // corner.
        setFixedSize(up_.deviceIndependentSize().toSize());
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        // Pressed comes before focused, since a button can be both at once.
        QPainter(this).drawPixmap(0, 0, isDown() ? down_ : hasFocus() ? focus_ : up_);
    }

    QPixmap up_, down_, focus_;
};

QWidget* MakeRow(int index, ui::Commands& commands)
{
    const Entry& entry = kEntries[index];
    auto* button = ui::Control<PictureButton>(CJSQuickBar::kFirstButton + index, entry);
    // `entry` refers into the static table, so the reference outlasts this function.
    ui::OnClick(button, [&commands, &entry] { commands.Run(entry.command); });

    auto* name = ui::Control<QLabel>(CJSQuickBar::kFirstName + index, entry.name);
    // The letter after the ampersand becomes a shortcut that the label passes on to its buddy, as
    // the button has no text of its own.
    name->setBuddy(button);
    name->setFont(ui::SystemFont());
    QPalette colours = name->palette();
    colours.setColor(QPalette::WindowText, kNameColour);
    name->setPalette(colours);

    auto* explanation = ui::Control<QLabel>(CJSQuickBar::kFirstExplanation + index, entry.explanation);
    if (const auto& font = Settings().JobFont())
        explanation->setFont(*font);

    using namespace ui;
    return Panel(Row{button, Grow{Column{name, explanation}}});
}

} // namespace

CJSQuickBar::CJSQuickBar(ui::Commands& commands, QWidget* palette)
    : Dialog(kTemplate, {}, palette), pattern_(Twres().Bitmap(QuickBarPattern))
{
    // Without this the dialog would be a window of its own instead of lying within the palette.
    setWindowFlags(Qt::Widget);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(grid->contentsMargins().left());
    // Fills column by column: with 4 rows, index 5 goes to row 1 of column 1.
    for (int index = 0; index < std::ssize(kEntries); ++index)
        grid->addWidget(MakeRow(index, commands), index % kRows, index / kRows);
    // The rows must exist by now for the button to be found. Focus given to the bar goes on to it.
    setFocusProxy(ui::FindControl(this, kFirstButton));
    // The palette takes the resulting size as its own and as its minimum.
    adjustSize();
}

void CJSQuickBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), pattern_);
    DrawItemFrame(painter, rect(), ItemFrame::Raised);
}

} // namespace twstatus
