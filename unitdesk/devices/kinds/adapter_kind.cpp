/*
 * Fills the detail pane for an adapter: seven labelled numbers as the state, and the record's
 * heading and detail text as the description. It gives no identity lines and no notice.
 */
#include "unitdesk/devices/kinds/adapter_kind.h"

#include "platform/base/text.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {

CAdapterKind::CAdapterKind() : CDeviceKind(KindNumber::Adapter, Text::AdapterKindName, Icon::Adapter) {}

DetailPane CAdapterKind::Describe(const CDeviceNode& node) const
{
    const CAdapterRecord& adapter = node.Adapter();
    const auto number = [&](AdapterValue which) { return FormatAdapterNumber(adapter, which); };
    return {
        .state = {{Text::AdapterNumberLabel, number(AdapterValue::Number)},
                  {Text::BusSlotLabel, number(AdapterValue::BusSlot)},
                  {Text::BusLabel, number(AdapterValue::Bus)},
                  {Text::IoPortLabel, number(AdapterValue::IoPort)},
                  {Text::MemoryAddressLabel, number(AdapterValue::MemoryAddress)},
                  {Text::InterruptLabel, number(AdapterValue::Interrupt)},
                  {Text::DmaChannelLabel, number(AdapterValue::DmaChannel)}},
        .description = {{base::ToQString(adapter.HeadingText), base::ToQString(adapter.DetailText)}},
    };
}

// The same picture serves for every adapter, so the node is not read; adapters have no badges to
// paint either.
QPixmap CAdapterKind::LoadPicture(const CDeviceNode&) const
{
    return LoadResBitmap(Bitmap::AdapterPicture);
}

} // namespace unitdesk
