/* libtwdlgs3.so: the dialogs that show or edit one record of the product's database. For callers in C and C++.
 *
 * Each dialog runs modally over `parent`, so the caller needs a QApplication, and reads other records from the
 * database that TWDB has selected. It leaves a changed record in the caller's buffer, and the caller stores it. The
 * layouts are those of common/records. Without a record, no dialog opens and the result is DBM_NOT_SAVED.
 */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
class QWidget;
extern "C" {
#else
typedef struct QWidget QWidget;
#endif

/* Modes. Any other number views. */
enum { DBM_VIEW = 1, DBM_EDIT = 2, DBM_NEW = 3 };

/* Kinds, with the size of their records. Only DBMNODEDLG serves more than one. */
enum {
    DBM_CONFIGURATION = 0,  /* 2046 */
    DBM_JOB = 2,            /* 194 */
    DBM_TAPE = 3,           /* 178 */
    DBM_TAPE_DRIVE = 4,     /* 86 */
    DBM_IPX_NODE = 5,       /* 436 */
    DBM_APPLETALK_NODE = 6, /* 436 */
    DBM_TCPIP_NODE = 7,     /* 436 */
    DBM_TAPE_POOL = 10,     /* 126 */
    DBM_LOCATION = 11,      /* 578 */
    DBM_PASSWORD = 12       /* 62 */
};

/* Results. */
enum {
    DBM_SAVED = 1,
    DBM_NOT_SAVED = 2,
    DBM_TAPES_MOVED = 6,      /* the pool dialog wrote to TWTAPE.DB; the pool may have changed too */
    DBM_ACT_ON_SESSION = 9002 /* act on what `selection` holds, then call again with `reload` 0 */
};

/* With `reload` set, these two take a copy of the record. With 0 they show that copy again, with the edits made so
 * far, on the page that was in front. `selection` has 352 bytes. */
uint16_t DBMJOBDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* job, uint16_t reserved, int reload,
                   void* selection);
uint16_t DBMTAPEDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* tape, uint16_t reserved, int reload,
                    void* selection);

uint16_t DBMTPDRVDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* drive, uint16_t reserved);
uint16_t DBMTPPOOLDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* pool, uint16_t reserved);
uint16_t DBMNODEDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* node, uint16_t reserved);
uint16_t DBMLOCATEDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* location, uint16_t reserved);

/* The operator's rights on `server` decide which settings can be edited. */
uint16_t DBMCONFIGDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* configuration, uint16_t reserved,
                      const char* server);

/* `owner` is the object id of the user to whom a new password belongs; `server` keeps the database. */
uint16_t DBMPASSWDDLG(QWidget* parent, uint16_t mode, uint16_t kind, void* password, uint16_t reserved,
                      uint16_t reserved2, uint32_t owner, const char* server);

/* Categories of DBMTYPEINFO. Any other is the id of the text for code 0. */
enum { DBM_MEDIA_TYPES = 29110, DBM_DENSITIES = 29170, DBM_DRIVE_TYPES = 29750 };

/* The id in TWRES3 of the text that names a code. */
uint16_t DBMTYPEINFO(uint16_t category, uint16_t code);

/* The message and the colour codes of MYDLGPROC. */
enum { DBM_WM_CTLCOLOR = 0x19, DBM_CTLCOLOR_EDIT = 1, DBM_CTLCOLOR_WINDOW = 101 };

/* Has a page of these dialogs colour one of its controls. 0 when the message is left to the page's usual handling. */
int32_t MYDLGPROC(QWidget* page, uint16_t message, QWidget* control, uint16_t colourCode);

#ifdef __cplusplus
}
#endif
