#include "twdlgs3/password/password_page.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/record_sheet.h"

uint16_t DBMPASSWDDLG(QWidget* parent, uint16_t mode, uint16_t, void* password, uint16_t, uint16_t, uint32_t owner,
                      const char* server)
{
    using namespace twdlgs3;
    return RunOnBuffer<records::PasswordRecord>(password, [&](auto& login) {
        CRecordSheet sheet(parent, ModeOf(mode), Kind::Password);
        auto* page = sheet.Add<CPasswordPage>(ModeOf(mode), login, owner, server ? server : "");
        return sheet.Run([page] { return SavedIf(page->SavePassword()); });
    });
}
