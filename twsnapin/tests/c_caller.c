/* A caller in plain C: c_caller LIBRARY NAME...
 * Loads the library, resolves each name, and prints the product's servers, one a line. */

#include "twsnapin/exports/twsnapin.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

static void* library;

static void Fail(const char* reason)
{
    fprintf(stderr, "%s\n", reason);
    exit(EXIT_FAILURE);
}

static void* Resolve(const char* name)
{
    void* address = dlsym(library, name);
    if (!address)
        Fail(dlerror());
    return address;
}

#define EXPORTED(name) ((__typeof__(&name))Resolve(#name))

int main(int argc, char** argv)
{
    if (argc < 2)
        Fail("usage: c_caller LIBRARY NAME...");
    library = dlopen(argv[1], RTLD_NOW);
    if (!library)
        Fail(dlerror());
    for (int i = 2; i < argc; ++i)
        Resolve(argv[i]);

    char* servers = EXPORTED(NWEXPANDTWSERVERLIST)(NULL, NULL);
    char server[TW_NAME_SIZE];
    for (int16_t number = 1; EXPORTED(GETFROMSTRINGLIST)(servers, server, number); ++number)
        puts(server);
    if (EXPORTED(FarFree)(servers))
        Fail("the list was not freed");
    return EXIT_SUCCESS;
}
