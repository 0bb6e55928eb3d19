// How the two classes answer the administrator's messages.

#include "platform/ui/resources.h"
#include "snapres/ids.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/snapin/creation.h"
#include "twsnapin/snapin/exports.h"
#include "twsnapin/snapin/links.h"
#include "twsnapin/snapin/messages.h"

namespace twsnapin {
namespace {

using snapres::Bitmap;

struct ObjectClass {
    std::string_view name;
    Text title;
    /// What its trace lines begin with.
    std::string_view tag;
    Bitmap picture;
    Bitmap aliasPicture;
    Bitmap readOnlyPicture;
    Creation (*create)(std::string_view container);
    nwa::DialogProc* page;
    const char* pageTemplate;
    /// Null for a page that changes nothing.
    void (*apply)();
    std::int32_t answer261;
    std::int32_t helpContext;
};

constexpr ObjectClass kQueue = {
    .name = twnet::kQueueClass,
    .title = Text::QueueTitle,
    .tag = "QClass",
    .picture = Bitmap::TRNQClass,
    .aliasPicture = Bitmap::TRNQClassAlias,
    .readOnlyPicture = Bitmap::TRNQClassRO,
    .create = CreateQueueObject,
    .page = QOBJECTDETAILSDLGPROC,
    .pageTemplate = "QOBJDETAILSDLG",
    .apply = nullptr,
    .answer261 = 1,
    .helpContext = 221,
};

constexpr ObjectClass kQueueServer = {
    .name = twnet::kQueueServerClass,
    .title = Text::QueueServerTitle,
    .tag = "QServerClass",
    .picture = Bitmap::TRNQServerClass,
    .aliasPicture = Bitmap::TRNQServerClassAlias,
    .readOnlyPicture = Bitmap::TRNQServerClassRO,
    .create = CreateQueueServerObject,
    .page = QSERVEROBJECTDETAILSDLGPROC,
    .pageTemplate = "QSERVEROBJDETAILSDLG",
    .apply = ApplyQueueServerDetails,
    .answer261 = 0,
    .helpContext = 157,
};

constexpr std::int32_t kPageCount = 1;

void AddClassData(const ObjectClass& type)
{
    const ui::Resources& pictures = snapres::Resources();
    const std::string title = LoadSnapinText(type.title);
    const nwa::Status status =
        nwa::NWAAddClassData(type.name, {title, pictures.Bitmap(type.picture), pictures.Bitmap(type.aliasPicture),
                                         pictures.Bitmap(type.readOnlyPicture)});
    twnet::TracePrintf("%s :NWAAddClassData  result for register bitmaps & Translated Name err=%d,Class Alias =%s\n",
                       type.tag, status, title);
}

std::int32_t Create(const ObjectClass& type, std::string_view container, char* out)
{
    const Creation creation = type.create(container);
    if (out && creation.result != nwa::kNotCreated)
        base::CopyText({out, nwa::kNameSize}, creation.name);
    return creation.result;
}

void Select(std::string_view name)
{
    SnapinState& state = State();
    state.objectName = name;
    if (const std::size_t dot = name.find('.'); dot != name.npos)
        state.context = name.substr(dot);
    state.page = {};
}

std::int32_t Answer(const ObjectClass& type, const char* name, nwa::ObjectMessage message, char* out,
                    nwa::PageRecord* page)
{
    using Message = nwa::ObjectMessage;
    static const std::string pageTitle = LoadSnapinText(Text::Identification);
    switch (message) {
    case Message::Load: AddClassData(type); break;
    case Message::Unload:
        twnet::TracePrintf("%s :NWARemoveClassData =%d\n", type.tag, nwa::NWARemoveClassData(type.name));
        break;
    case Message::Create: return name ? Create(type, name, out) : nwa::kNotCreated;
    case Message::OpenDetails: Select(name ? name : ""); return kPageCount;
    case Message::DescribePage:
        if (page)
            *page = {type.page, type.pageTemplate, pageTitle.c_str()};
        break;
    case Message::CloseDetails:
        if (type.apply)
            type.apply();
        break;
    case Message::HelpContext: return type.helpContext;
    case Message::Query261: return type.answer261;
    case Message::Query263: return 1;
    case Message::Query264: return -1;
    }
    return 0;
}

} // namespace
} // namespace twsnapin

std::int32_t TWQUEUEOBJECTPROC(const char* name, nwa::ObjectMessage message, char* out, nwa::PageRecord* page)
{
    return twsnapin::Answer(twsnapin::kQueue, name, message, out, page);
}

std::int32_t TWQUEUESERVEROBJECTPROC(const char* name, nwa::ObjectMessage message, char* out, nwa::PageRecord* page)
{
    return twsnapin::Answer(twsnapin::kQueueServer, name, message, out, page);
}
