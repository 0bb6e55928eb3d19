/*
 * Checks filters at three levels: conditions applied to records, the list of recent filters in the
 * settings, and the dialogs that edit both. Dialog tests address controls by number and hand over
 * a responder for each nested dialog or message box. Where storage matters, the first owner is
 * destroyed before a second one reads the settings back.
 */
#include "platform/base/format.h"
#include "unitdesk/shell/support/settings.h"
#include "unitdesk/shell/views/filter_dialogs.h"
#include "unitdesk/shell/views/tests/views_test.h"

using namespace unitdesk;
using testing::ElementsAre;
using twtest::Dialog;

namespace {

using Filter = ViewsTest;

TEST_F(Filter, MatchesMediaByNameAndKind)
{
    Report(Library());
    const CDeviceNode* medium = ReportSlot({.name = "Tape 12", .kind = tape::MediaKind::Image});
    using enum NameCriterion;
    // Matching ignores case: "ta" and "E 1" both fit "Tape 12". "A TAPE 12" has nine characters
    // against seven in the name, so a text longer than the name must simply fail. An image counts
    // as `other`, so switching `product` off does not touch it.
    const std::pair<MediaCondition, bool> cases[] = {
        {{BeginsWith, "ta"}, true}, {{BeginsWith, "12"}, false},      {{Contains, "E 1"}, true},
        {{EndsWith, "12"}, true},   {{EndsWith, "A TAPE 12"}, false}, {{.other = false}, false},
        {{.product = false}, true},
    };
    for (const auto& [condition, accepted] : cases)
        EXPECT_EQ(CDeviceFilter{.media = condition}.AcceptsMedia(medium), accepted) << condition.text;
}

TEST_F(Filter, AHolderThatFailsOrIsMissingHidesWhatItHolds)
{
    Report(Library("A"));
    const CDeviceNode* drive = Report(Named(LibraryDrive(2), "Bay", "B"));
    // The drive is in group B as asked, but its changer is in A, and that hides the drive too.
    EXPECT_FALSE((CDeviceFilter{.devices = {DeviceSelection::OneGroup, "B"}}.AcceptsDrive(drive)));
    // Drive 9 was never reported, so even the default filter refuses its medium.
    EXPECT_FALSE(CDeviceFilter().AcceptsMedia(ReportSlot({.name = "LOST", .drive = 9})));
}

TEST_F(Filter, DamagedSettingsLoadAsDefaultsAndMoveUp)
{
    Settings().Edit([](base::IniText& ini) {
        ini.Set("Recent Filter List", "Filter3", "A name that is too long");
        // Neither value is usable: selection 2 comes without a group, and 7 is no criterion. The
        // filter falls back to the defaults, including its text.
        ini.Set("Filter3", "Select Device Group", "2");
        ini.Set("Filter3", "Media Name Criteria", "7");
        ini.Set("Filter3", "Media Name Filter", "week");
    });
    EXPECT_TRUE(CRecentFilterList().GetFilterAt(0)->IsDefaultFilter());
    // The temporary list is gone by now. The settings hold the shortened name, moved from place 3
    // to place 1.
    EXPECT_EQ(Settings().GetString("Recent Filter List", "Filter1"), "A name that is");
}

TEST_F(Filter, TheFifthPushesOutTheLeastRecentlyUsed)
{
    {
        CRecentFilterList list;
        for (const char* name : {"A", "B", "C", "R&D"})
            list.AddFilter({.name = name});
        // Names are compared with case, and with four entries the last index is 3, so both calls
        // must fail.
        EXPECT_FALSE(list.FindFilterByName("a") || list.MoveFilterToFront(4));
        // The order is R&D, C, B, A. Finding A also moves it to the front, which leaves B last,
        // and B is the one that E pushes out.
        list.FindFilterByName("A");
        list.AddFilter({.name = "E", .devices = {DeviceSelection::OneGroup, "LONGGROUP"}, .media = {.hsm = false}});
    }
    const CRecentFilterList list;
    QStringList texts;
    // Runs one past the capacity on purpose; a place without a filter gives an empty text.
    for (int index = 0; index <= CRecentFilterList::kCapacity; ++index)
        texts += list.GetFilterMenuText(index);
    // The ampersand in R&D is doubled so that the menu shows it instead of taking it as a shortcut
    // mark.
    EXPECT_EQ(texts, QStringList({"&1 E", "&2 A", "&3 R&&D", "&4 C", ""}));
    // Group names are cut to eight characters.
    EXPECT_EQ(list.GetFilterAt(0)->devices.group, "LONGGROU");
    EXPECT_FALSE(list.GetFilterAt(0)->media.hsm);
}

TEST_F(Filter, ANewFilterIsAppliedAndSurvivesARestart)
{
    auto browser = std::make_unique<CTSBrowser>(doc);
    ReportServer();
    user.Do([&] { browser->EditFilter(); },
            [](Dialog& dialog) {
                dialog.Type(1082, "");
                EXPECT_FALSE(dialog.IsEnabled(1));
                dialog.Type(1082, "Wk");
                // These two clicks turn off the adapters and devices, which leaves the media as
                // top rows.
                dialog.Click(1049);
                dialog.Click(1050);
                dialog.Click(1053, [](Dialog& media) {
                    // Pasting brings in a line break. OK is refused with a box and the dialog
                    // stays open, so the text can be typed again.
                    media.Paste(1055, "we\nek");
                    media.Ok(
                        twtest::Box(base::FormatText(LoadResString(Text::CharacterRefused), QString("a line break"))));
                    media.Type(1055, "week");
                    media.Ok();
                });
                dialog.Paste(1082, "W\tk");
                dialog.Ok(twtest::Box(base::FormatText(LoadResString(Text::CharacterRefused), QString("a tab"))));
                EXPECT_TRUE(dialog.HasFocus(1082));
                dialog.Type(1082, "Wk");
                dialog.Ok();
            });
    EXPECT_THAT(Rows(browser->List()), ElementsAre("Slot 1 - WEEK1", "Slot 2 - WEEK2"));
    EXPECT_FALSE(browser->IsDefaultFilter());

    // Destroying the browser stands for ending the program; the next one has to load the filter
    // from the settings.
    browser.reset();
    EXPECT_EQ(Settings().GetString("Filter1", "Display Adapters"), "0");
    browser = std::make_unique<CTSBrowser>(doc);
    EXPECT_EQ(browser->GetRecentFilterText(0), "&1 Wk");
    // The default filter, in use before the edit, has moved to place 1.
    browser->SelectRecentFilter(1);
    EXPECT_TRUE(browser->IsDefaultFilter());
    EXPECT_THAT(Rows(browser->List()), ElementsAre("NARROW", "WIDE"));
}

TEST_F(Filter, ResetKeepsTheNameAndCountsOnlyWithOk)
{
    CDeviceFilter filter{.name = "Mine", .showMedia = false, .media = {NameCriterion::EndsWith, "7"}};
    const auto edit = [&] { RunDialog<CFilterDlg>(filter, doc); };
    user.Do(edit, [](Dialog& dialog) {
        dialog.Click(1053, [](Dialog& media) {
            EXPECT_EQ(media.Text(1054), "ends with");
            media.Cancel();
        });
        // Resets what the dialog shows; Cancel then discards that, so `filter` keeps its text.
        dialog.Click(1078);
        dialog.Cancel();
    });
    EXPECT_EQ(filter.media.text, "7");
    user.Do(edit, [](Dialog& dialog) {
        dialog.Click(1078);
        dialog.Ok();
    });
    EXPECT_TRUE(filter.IsDefaultFilter());
    // The name is not part of what makes a filter the default one.
    EXPECT_EQ(filter.name, "Mine");
}

TEST_F(Filter, TheDeviceDialogOffersEachGroupOnce)
{
    DeviceCondition condition;
    const auto edit = [&] { RunDialog<CFilterDeviceDlg>(condition, doc); };
    user.Do(edit, [](Dialog& dialog) {
        // No device has been reported yet, so there is no group to choose.
        EXPECT_FALSE(dialog.IsEnabled(1076) || dialog.IsEnabled(1077));
        dialog.Cancel();
    });

    doc.SetServer("FS1");
    ReportServer();
    condition = {DeviceSelection::OneGroup, "GONE"};
    user.Do(edit, twtest::BoxWith("group GONE"), [](Dialog& dialog) {
        // MAIN is listed once although the library and both its drives carry it. GONE is on no
        // device but stays in the list, so that opening the dialog does not lose the current
        // choice.
        EXPECT_EQ(dialog.Items(1077), QStringList({"MAIN", "(no group)", "GONE"}));
        EXPECT_EQ(dialog.Text(1077), "GONE");
        dialog.Choose(1077, "(no group)");
        dialog.Ok();
    });
    EXPECT_EQ(condition.selection, DeviceSelection::Ungrouped);

    user.Do(edit, [](Dialog& dialog) {
        // No group is picked afterwards, so the first in the list, MAIN, is taken.
        dialog.Click(1076);
        dialog.Ok();
    });
    EXPECT_EQ(condition.selection, DeviceSelection::OneGroup);
    EXPECT_EQ(condition.group, "MAIN");
}

} // namespace
