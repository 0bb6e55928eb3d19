/* Servers and directory trees one at a time, and searches of the directory. Tree names are padded with blanks. */
#pragma once

#include "twsnapin/exports/common.h"

/* Each gives 1 with a name in `out`, and 0 when there is none. A null `server` stands for the default connection.
 * A first call restarts its scan, which need not be closed. */

/* `out` has TW_NAME_SIZE bytes. */
TW_EXPORT int16_t NWFINDFIRSTSERVER(const char* server, char* out);
TW_EXPORT int16_t NWFINDNEXTSERVER(const char* server, char* out);
TW_EXPORT int16_t NWFINDFIRSTTWSERVER(const char* server, char* out);
TW_EXPORT int16_t NWFINDNEXTTWSERVER(const char* server, char* out);
/* The servers whose queues are found in the configured trees; the second leaves out those logged in to. */
TW_EXPORT int16_t TWDETECTDSSERVICEINTREE(char* out);
TW_EXPORT int16_t TWGETNEXTTWSERVICEINDSTREE(char* out);

/* `out` has TW_TREE_NAME_SIZE bytes. */
TW_EXPORT int16_t NWFINDFIRSTDSTREE(const char* server, char* out);
TW_EXPORT int16_t NWFINDNEXTDSTREE(const char* server, char* out);
TW_EXPORT int16_t NWGETDSTREENAMEONSERVER(const char* server, char* out);

/* These give an array of `count` names, `entrySize` bytes apart, which the caller frees with FarFree; with no name
 * it is null. The result is 0, 3 for a null argument, 1 when memory runs out, or another code. */

/* The file servers of a tree; 9 on a network without trees or servers. */
TW_EXPORT int16_t TWENUMSERVERSINDSTREE(const char* tree, char** array, uint16_t* entrySize, uint32_t* count);
/* The full names of all server objects of the workstation's tree; 10 without directory services. */
TW_EXPORT int16_t TWENUMSERVERSINCURDSTREE(char** array, uint16_t* entrySize, uint32_t* count);
/* The bare names of the objects of one class. Those found before a failure are given too. */
TW_EXPORT int16_t TWENUMDSOBJINCONTEXT(const char* container, int16_t subtree, const char* className, char** array,
                                       uint16_t* entrySize, uint16_t* count);
