/*
 * Looks up the product's directories by server name or connection and copies them out. The home
 * functions use PutIfAny, which leaves `out` alone without a value; the database ones use Put, as
 * they have a text to give in either case.
 */
#include "twsnapin/exports/product_directories.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/network/product/product_directories.h"

using namespace twnet::exports;

int16_t NWGETTWHOMEDIRECTORYBYSERVER(const char* server, char* out)
{
    if (server)
        PutIfAny(out, TW_PATH_SIZE, twnet::NWGETTWHOMEDIRECTORYBYSERVER(server));
    return 1;
}

int16_t NWGETTWHOMEDIRECTORYBYCONNID(uint16_t connection, char* out)
{
    PutIfAny(out, TW_PATH_SIZE, twnet::NWGETTWHOMEDIRECTORYBYCONNID(connection));
    return 1;
}

int16_t NWGETTWDATABASEDIRECTORYBYSERVER(const char* server, char* out)
{
    // A null server is treated as having no home.
    Put(out, TW_PATH_SIZE,
        server ? twnet::NWGETTWDATABASEDIRECTORYBYSERVER(server) : twnet::DatabaseDirectory(std::nullopt));
    return 1;
}

int16_t NWGETTWDATABASEDIRECTORYBYCONNID(uint16_t connection, char* out)
{
    Put(out, TW_PATH_SIZE, twnet::NWGETTWDATABASEDIRECTORYBYCONNID(connection));
    return 1;
}
