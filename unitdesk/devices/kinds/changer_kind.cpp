/*
 * Decides from the changer's record which commands are enabled, and builds its pane and picture.
 * Each condition is false for a null node, so the record is read only when there is one.
 */
#include "unitdesk/devices/kinds/changer_kind.h"

#include "unitdesk/devices/kinds/badges.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {

CChangerKind::CChangerKind() : CStateKind(KindNumber::Changer, Text::ChangerKindName, Icon::Changer) {}

bool CChangerKind::IsEnabled40002(const CDeviceNode* node) const
{
    return node && node->Changer().SlotsInUse != 0;
}

bool CChangerKind::IsEnabled40009(const CDeviceNode* node) const
{
    return node && node->Changer().ImportExportCount != 0;
}

bool CChangerKind::IsEnabled40014(const CDeviceNode* node) const
{
    return node && node->Changer().CanClean();
}

bool CChangerKind::IsEnabled40011(const CDeviceNode* node) const
{
    return node != nullptr;
}

// The command stays enabled while the changer is full, since IsEnabled40009 looks at
// ImportExportCount alone. The check is made here instead: with 8 of 8 slots in use, a message
// comes up in place of the dialog. A null node goes on to the dialog.
void CChangerKind::Launch40009(CDeviceNode* node)
{
    if (node && node->Changer().SlotsInUse == node->Changer().SlotCount)
        ResMessageBox(Text::ChangerFull);
    else
        OpenOperationDialog(DialogTemplate::ChangerImport, node);
}

DetailPane CChangerKind::Describe(const CDeviceNode& node) const
{
    const CChangerRecord& changer = node.Changer();
    DetailPane pane{
        .state = {{Text::GroupLabel, FormatChangerGroup(changer)}, {Text::StatusLabel, FormatChangerStatus(changer)}},
        .identity = IdentityLines(changer),
    };
    if (changer.ChangerState == tape::ChangerState::Attention)
        pane.notice = Text::ChangerDoorNotice;
    return pane;
}

QPixmap CChangerKind::LoadPicture(const CDeviceNode& node) const
{
    return PictureOf(node.Changer());
}

} // namespace unitdesk
