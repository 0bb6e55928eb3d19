/*
 * Reports records to a document through the fixture and checks what the kind of each resulting
 * node does with them: which commands it enables, how large it measures a pane, and what it
 * paints. Sets of enabled commands are compared as one string. Painted results are compared as
 * pixels against a light grey ground. Reports made in one test build on each other, so a drive or
 * medium is judged by what was reported before it. The painting tests also collect their pictures
 * on one sheet and pass it to Show at the end.
 */
#include "platform/ui/application.h"
#include "unitdesk/devices/kinds/badges.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/tests/model_test.h"

#include <QLabel>

using namespace unitdesk;

namespace {

// Joins the names of the enabled commands in table order, so one comparison checks both the
// commands that are enabled and those that are not. A null node is passed on to the kind as it is.
std::string EnabledCommands(const CDeviceKind& kind, const CDeviceNode* node)
{
    using K = CDeviceKind;
    // The order of this table is the order of the words in every expected string: assign follows
    // erase, and mount follows clean, whatever the numbers say. Each name carries its own trailing
    // space except info, which stands last.
    const std::pair<const char*, bool (K::*)(const CDeviceNode*) const> commands[] = {
        {"format ", &K::IsEnabled40002}, {"erase ", &K::IsEnabled40003},    {"assign ", &K::IsEnabled40956},
        {"copy ", &K::IsEnabled40004},   {"compare ", &K::IsEnabled40005},  {"retension ", &K::IsEnabled40006},
        {"load ", &K::IsEnabled40007},   {"eject ", &K::IsEnabled40008},    {"import ", &K::IsEnabled40009},
        {"export ", &K::IsEnabled40010}, {"compress ", &K::IsEnabled40013}, {"clean ", &K::IsEnabled40014},
        {"mount ", &K::IsEnabled40011},  {"dismount ", &K::IsEnabled40012}, {"info", &K::IsInfoEnabled},
    };
    std::string enabled;
    for (const auto& [name, isEnabled] : commands)
        enabled += (kind.*isEnabled)(node) ? name : "";
    return enabled;
}

// Asks the node's own kind, so the node must not be null; the two-argument form serves that case.
std::string EnabledCommands(const CDeviceNode* node)
{
    return EnabledCommands(node->Kind(), node);
}

class Kinds : public ModelTest {
protected:
    /// One node of every kind, and of every state that is painted differently.
    std::vector<CDeviceNode*> Assortment()
    {
        doc.ApplyAdapter({.busSlot = 3,
                          .ioPort = 0x330,
                          .interrupt = 11,
                          .heading = "Fast SCSI & more",
                          .detail = "Bus-master host adapter with a floppy controller, driver version 3.10"});
        tape::TapeDeviceRecord changer = Changer();
        changer.changerState = tape::ChangerState::Attention;
        // Drive() uses the number as SCSI id too, so this stacker has id 9, which the list item
        // test relies on.
        tape::TapeDeviceRecord stacker = Drive(9, tape::device_flag::kNoMedium);
        stacker.recordFlags |= tape::record_flag::kStacker;
        // A braced list is evaluated from left to right, so changer 1 is reported before the slots
        // that belong to it. Other tests depend on the positions: 3 is the stacker, 4 is the
        // medium WEEK1, and the expected heights follow the same order.
        return {doc.Nodes(kAdapterKind)[0],
                Report(changer),
                Report(Drive(4)),
                Report(stacker),
                ReportSlot({.slot = 0, .name = "WEEK1", .id = 0x1F2E, .sequence = 1, .serial = "1007"}),
                ReportSlot({.slot = 1, .slotFlags = tape::slot_flag::kBlank}),
                ReportSlot({.slot = 2, .slotFlags = tape::slot_flag::kCleaningTape})};
    }

    // The label is a member, so it still exists after this call returns. It gets the exact size of
    // the image, so nothing is cut off.
    void Show(const QImage& image)
    {
        sheet_.setPixmap(QPixmap::fromImage(image));
        sheet_.setFixedSize(image.size());
        user.Show(&sheet_);
    }

private:
    QLabel sheet_;
};

QImage Blank(QSize size)
{
    // This format keeps pixels opaque, so an untouched pixel equals kLightGrey.rgb(), the value
    // PaintedArea compares with.
    QImage image(size, QImage::Format_RGB32);
    image.fill(ui::kLightGrey);
    return image;
}

// Gives the smallest rectangle around all pixels that differ from the ground. Differing pixels at
// (2, 3) and (5, 3) give left 2, right 5 and height 1. Anything painted in exactly the ground
// colour does not count.
QRect PaintedArea(const QImage& image)
{
    // Starts out null; uniting a null rectangle with another gives the other one, so the first
    // differing pixel sets the area. It stays empty if nothing was painted.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != ui::kLightGrey.rgb())
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

TEST_F(Kinds, CommandsFollowTheDevice)
{
    for (const KindAddress kind : {kAdapterKind, kChangerKind, kDriveKind, kMediaKind})
        EXPECT_EQ(EnabledCommands(doc.Kind(kind), nullptr), "info");

    tape::TapeDeviceRecord changer = Changer();
    EXPECT_EQ(EnabledCommands(Report(changer)), "mount dismount info");
    // Drive 2 is one of the two drives that Changer() lists, so this is a drive inside a changer,
    // with a medium in it.
    EXPECT_EQ(EnabledCommands(Report(Drive(2))), "format erase retension eject info");

    // The same changer number is reported again below, now with a used slot, an import/export
    // element and the ability to clean.
    changer.slotsInUse = changer.importExportCount = 1;
    changer.changerFlags = tape::changer_flag::kCanClean;
    EXPECT_EQ(EnabledCommands(Report(changer)),
              "format erase assign load eject import export clean mount dismount info");
    // Drive 3 belongs to the changer that now reports kCanClean. Drive 4 below belongs to none,
    // and is not offered clean.
    EXPECT_EQ(EnabledCommands(Report(Drive(3, tape::device_flag::kNoMedium))), "clean info");

    tape::TapeDeviceRecord alone = Drive(4, tape::device_flag::kNoMedium);
    alone.compression = tape::Compression::Off;
    EXPECT_EQ(EnabledCommands(Report(alone)), "compress info");
    // Only the compression differs from the report before, so the loss of the compress command
    // comes from this field alone.
    alone.compression = tape::Compression{2};
    EXPECT_EQ(EnabledCommands(Report(alone)), "info");
}

TEST_F(Kinds, CommandsFollowTheMedium)
{
    CDeviceNode* changer = Report(Changer());
    EXPECT_EQ(EnabledCommands(ReportSlot({})), "format erase assign copy compare load info");
    // Written straight into the record, with no new report of the changer. The media reported from
    // here on are offered export, which the one above was not.
    changer->Changer().ImportExportCount = 1;
    EXPECT_EQ(EnabledCommands(ReportSlot({.drive = 2})),
              "format erase assign copy compare retension eject export info");
    EXPECT_EQ(EnabledCommands(ReportSlot({.mediumFlags = tape::medium_flag::kDismounted})), "load export info");
    EXPECT_EQ(EnabledCommands(ReportSlot({.slotFlags = tape::slot_flag::kCleaningTape})), "load export info");
    // Drive 4 stands outside the changer and no slot entry names its medium, so the medium is
    // found through the drive. The drive's write protection takes format, erase and assign away
    // from that medium.
    const CDeviceNode* drive = Report(Drive(4, tape::device_flag::kWriteProtected));
    EXPECT_EQ(EnabledCommands(FindMediaOfDrive(drive->Drive())), "copy compare retension eject info");
}

TEST_F(Kinds, AFullChangerRefusesAnImport)
{
    tape::TapeDeviceRecord full = Changer();
    // Equals the slotCount that Changer() sets, so no slot is left free.
    full.slotsInUse = 20;
    CDeviceNode* changer = Report(full);
    user.Do([&] { changer->Kind().Launch40009(changer); }, twtest::Box(LoadResString(Text::ChangerFull)));
}

TEST_F(Kinds, PanesAreAsHighAsTheirLines)
{
    // Line spacing and measurement use the same font, so the expected heights hold for whatever
    // size that font has.
    const QFontMetrics metrics(GetNormalFont());
    const int h = metrics.lineSpacing();
    std::vector<int> heights;
    for (const CDeviceNode* node : Assortment())
        heights.push_back(node->Kind().MeasureItem(&metrics, node, false).height());
    // Each height is a number of text lines plus a fixed part, in the order of Assortment(). With
    // a spacing of 16 the changer's 6 * h + 76 is 172 and the cleaning tape's h + 4 is 20.
    EXPECT_EQ(heights, (std::vector{9 * h + 76, 6 * h + 76, 8 * h + 84, 8 * h + 84, 6 * h + 64, 4 * h + 56, h + 4}));
    // With no node to measure, the kind answers a fixed size.
    EXPECT_EQ(doc.Kind(kDriveKind).MeasureItem(&metrics, nullptr, true), QSize(400, 350));
}

TEST_F(Kinds, PanesFillWhatTheyMeasure)
{
    constexpr QSize kCell(600, 250);
    // Seven nodes, each with and without its picture, make 14 panes, which fit into 4 by 4 cells.
    QImage sheet = Blank({4 * kCell.width(), 4 * kCell.height()});
    int cell = 0;
    for (const CDeviceNode* node : Assortment()) {
        for (const bool withPicture : {true, false}) {
            // Each pane gets a fresh image, so the painted area cannot include pixels of an
            // earlier one.
            QImage pane = Blank(kCell);
            QPainter painter(&pane);
            painter.setFont(ui::SystemFont());
            // Taken from the painter after its font is set, so that measuring and drawing work
            // with the same font.
            const QFontMetrics metrics = painter.fontMetrics();
            const QSize extent = node->Kind().MeasureItem(&metrics, node, withPicture);
            node->Kind().DrawItem(painter, node, extent, withPicture);
            const QRect painted = PaintedArea(pane);
            // For an extent 300 wide and 100 high, the last painted column may be 292 to 300 and
            // the last painted row 88 to 104. Painting that falls short fails as well as painting
            // that runs over.
            EXPECT_NEAR(painted.right(), extent.width() - 4, 4) << cell;
            EXPECT_NEAR(painted.bottom(), extent.height() - 4, 8) << cell;
            // Cells run along the rows: cell 6 lands in column 2 of row 1, at (1200, 250).
            QPainter(&sheet).drawImage(cell % 4 * kCell.width(), cell / 4 * kCell.height(), pane);
            ++cell;
        }
    }
    Show(sheet);
}

TEST_F(Kinds, EachListOptionShowsSomethingElse)
{
    constexpr QSize kItem(240, 36);
    const std::vector<CDeviceNode*> nodes = Assortment();
    // The medium reported as WEEK1 with serial 1007. The new name and serial set below differ from
    // both, so options that show them have something different to paint.
    CDeviceNode* medium = nodes[4];
    medium->Media().SetNewMediaName("WEEK9");
    medium->Media().SetNewMediaSerial("1008");
    // Read as bits, 10 is 8 + 2, 22 is 16 + 4 + 2 and 82 is 64 + 16 + 2, so the medium's entries
    // try several options on top of the same base.
    const std::pair<CDeviceNode*, unsigned> items[] = {
        {nodes[0], 0}, {nodes[1], 0}, {nodes[1], 2}, {nodes[2], 0}, {nodes[3], 0}, {medium, 0},
        {medium, 2},   {medium, 10},  {medium, 18},  {medium, 22},  {medium, 82},  {medium, 34},
    };
    QImage sheet = Blank({kItem.width(), kItem.height() * static_cast<int>(std::size(items))});
    QList<QImage> seen;
    for (const auto& [node, flags] : items) {
        // The number of pictures seen so far is also the row of the next item: the fourth is drawn
        // at y = 108.
        const QRect item({0, kItem.height() * static_cast<int>(seen.size())}, kItem);
        // The drawing call gets a copy, so the item still names the whole row when it is cut out
        // below.
        QRect rect = item;
        QPainter painter(&sheet);
        node->Kind().DrawListItem(painter, rect, node, flags);
        EXPECT_FALSE(seen.contains(sheet.copy(item))) << seen.size();
        seen << sheet.copy(item);
    }
    // Entry 4 is the stacker with number 9; the strip from x = 4 to 15 is where its picture would
    // stand.
    EXPECT_TRUE(PaintedArea(seen[4].copy(4, 0, 12, kItem.height())).isEmpty()) << "SCSI id 9 has no picture";
    Show(sheet);
}

TEST_F(Kinds, AnItemsLinesStandNearerToEachOtherThanToTheNextItem)
{
    CDeviceNode* medium = Assortment()[4];
    // A capital H gives the upper line one plain letter whose top can be measured.
    medium->Media().SetMediaName("H");
    QImage item = Blank({240, 36});
    QRect rect = item.rect();
    QPainter painter(&item);
    painter.setFont(GetNormalFont());
    medium->Kind().DrawListItem(painter, rect, medium, kListSerial);

    // Both halves are cut at the rectangle as it stands after the call. Each copy counts its rows
    // from 0, so 18 has to be added to a position in the lower one.
    const QRect upper = PaintedArea(item.copy(rect.left(), 0, rect.width(), 18));
    const QRect lower = PaintedArea(item.copy(rect.left(), 18, rect.width(), 18));
    // The left side is the distance from the upper line to the lower, the right side that from the
    // lower line to the upper line of a next item, 36 pixels further down. Tops of 4 and 1 give 15
    // and 21.
    EXPECT_LT(18 + lower.top() - upper.top(), 18 + upper.top() - lower.top());
}

TEST_F(Kinds, EveryStateHasAPictureOfItsOwn)
{
    using enum Badge;
    using namespace tape::slot_flag;
    QList<QImage> seen;
    // Checks the badges in their exact order, then that the picture equals none of those before
    // it. Every call adds to the list, so a new state is compared with all earlier ones.
    const auto expect = [&](const auto& record, const std::vector<Badge>& badges) {
        EXPECT_EQ(BadgesOf(record), badges) << seen.size();
        const QImage picture = PictureOf(record).toImage();
        EXPECT_FALSE(seen.contains(picture)) << seen.size();
        seen << picture;
    };

    // Refers to the record inside the node, so the assignments below change the state without
    // another report.
    CChangerRecord& changer = Report(Changer())->Changer();
    expect(changer, {});
    changer.ChangerState = tape::ChangerState::Loading;
    expect(changer, {Busy});
    changer.ChangerState = tape::ChangerState::Attention;
    expect(changer, {Attention});

    expect(Report(Drive(4, tape::device_flag::kNoMedium))->Drive(), {Empty});
    CDriveRecord& drive = Report(Drive(4))->Drive();
    expect(drive, {Loaded});
    drive.BusyFlags = tape::busy_flag::kBusy;
    expect(drive, {Busy, Loaded});
    drive.BusyFlags = tape::busy_flag::kOffline;
    expect(drive, {Attention, Loaded});

    expect(ReportSlot({.slotFlags = kBlank})->Media(), {Badge::Blank});
    expect(ReportSlot({.slotFlags = kBlank | kWriteProtected})->Media(), {Protected, Badge::Blank});
    // A cleaning tape shows only its own badge, although it is reported as blank too.
    expect(ReportSlot({.slotFlags = kBlank | kCleaningTape})->Media(), {Cleaning});
    expect(ReportSlot({.mediumFlags = tape::medium_flag::kDismounted})->Media(), {Dismounted});
    // The plain medium comes after the badged ones, so the check that follows would notice a badge
    // painted into the picture they share.
    expect(ReportSlot({})->Media(), {});
    EXPECT_EQ(seen.back(), LoadTapePicture(static_cast<std::uint16_t>(changer.DeviceState), 0).toImage())
        << "no badge stays on the shared bitmap";

    // The qualification is needed because the enumerator Blank hides the function here. Three
    // changer, four drive and five media pictures fill the 6 by 2 places.
    QImage sheet = ::Blank({6 * seen[0].width(), 2 * seen[0].height()});
    for (int index = 0; const QImage& picture : seen) {
        QPainter(&sheet).drawImage(index % 6 * picture.width(), index / 6 * picture.height(), picture);
        ++index;
    }
    Show(sheet);
}

TEST_F(Kinds, EveryModelAndTechnologyHasAPictureOfOneSize)
{
    constexpr QSize kPicture(160, 120);
    QImage sheet = Blank({9 * kPicture.width(), 3 * kPicture.height()});
    // The code chooses the column and the kind of picture the row, which starts again at 0 for
    // each code.
    for (std::uint16_t code = 0; code < 9; ++code) {
        int row = 0;
        for (const QPixmap& picture :
             {LoadTapeChangerPicture(code), LoadTapeDrivePicture(0, code, 0), LoadTapePicture(code, 0)}) {
            EXPECT_EQ(picture.size(), kPicture);
            QPainter(&sheet).drawPixmap(code * kPicture.width(), row++ * kPicture.height(), picture);
        }
    }
    Show(sheet);
}

} // namespace
