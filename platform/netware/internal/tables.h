#pragma once

namespace nw::internal {

/// The network's own tables in network.db. Names of servers, volumes, trees and objects are stored in upper case.
inline constexpr const char* kTables = R"(
CREATE TABLE workstation(
    password_rounds INTEGER NOT NULL,
    connection_slots INTEGER NOT NULL DEFAULT 8,
    directory_client INTEGER NOT NULL DEFAULT 1,
    name_context TEXT NOT NULL DEFAULT '[Root]',
    preferred_tree TEXT,
    login_changes INTEGER NOT NULL DEFAULT 0,
    directory_user INTEGER REFERENCES objects ON DELETE SET NULL);

CREATE TABLE servers(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    major INTEGER NOT NULL,
    minor INTEGER NOT NULL,
    sft_level INTEGER NOT NULL DEFAULT 2,
    reachable INTEGER NOT NULL DEFAULT 1,
    clock_offset INTEGER NOT NULL DEFAULT 0,
    entry INTEGER REFERENCES objects ON DELETE SET NULL);

CREATE TABLE volumes(server TEXT NOT NULL, name TEXT NOT NULL, UNIQUE(server, name));

CREATE TABLE connections(
    handle INTEGER PRIMARY KEY,
    server TEXT NOT NULL UNIQUE,
    position INTEGER NOT NULL,
    is_primary INTEGER NOT NULL,
    user INTEGER REFERENCES objects ON DELETE SET NULL,
    authenticated INTEGER NOT NULL DEFAULT 0,
    locked INTEGER NOT NULL DEFAULT 0);

-- An object lies in one server's bindery, is advertised to all of them, or lies in a tree.
CREATE TABLE objects(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    server TEXT,
    advertiser TEXT,
    tree TEXT,
    name TEXT NOT NULL,
    type INTEGER,
    security INTEGER NOT NULL DEFAULT 0x40,
    password TEXT,
    parent INTEGER REFERENCES objects,
    spelling TEXT,
    naming TEXT,
    class TEXT COLLATE NOCASE);
CREATE INDEX objects_by_parent ON objects(parent, name);

CREATE TABLE properties(
    object INTEGER NOT NULL REFERENCES objects ON DELETE CASCADE,
    name TEXT NOT NULL,
    kind INTEGER NOT NULL,
    security INTEGER NOT NULL,
    value BLOB,
    PRIMARY KEY(object, name));

CREATE TABLE members(
    object INTEGER NOT NULL REFERENCES objects ON DELETE CASCADE,
    property TEXT NOT NULL,
    member INTEGER NOT NULL REFERENCES objects ON DELETE CASCADE,
    PRIMARY KEY(object, property, member));

CREATE TABLE classes(tree TEXT, name TEXT COLLATE NOCASE, flags INTEGER NOT NULL, PRIMARY KEY(tree, name));

CREATE TABLE class_items(
    tree TEXT NOT NULL,
    class TEXT NOT NULL COLLATE NOCASE,
    list INTEGER NOT NULL,
    item TEXT NOT NULL COLLATE NOCASE,
    FOREIGN KEY(tree, class) REFERENCES classes ON DELETE CASCADE);

CREATE TABLE entry_values(
    entry INTEGER NOT NULL REFERENCES objects ON DELETE CASCADE,
    attribute TEXT NOT NULL,
    text TEXT NOT NULL COLLATE NOCASE,
    target INTEGER REFERENCES objects ON DELETE CASCADE,
    address BLOB NOT NULL,
    privileges INTEGER NOT NULL);
CREATE INDEX values_by_entry ON entry_values(entry, attribute);

-- Without an object, the assignment is to everyone.
CREATE TABLE trustees(
    server TEXT NOT NULL,
    volume TEXT NOT NULL,
    path TEXT NOT NULL,
    object INTEGER REFERENCES objects ON DELETE CASCADE,
    rights INTEGER NOT NULL);

-- The semaphores that programs on the servers hold from their start, and the values they begin with: those that are
-- open now lie in the live tables below.
CREATE TABLE semaphores(
    id INTEGER PRIMARY KEY,
    server TEXT NOT NULL,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    UNIQUE(server, name));

CREATE TABLE semaphore_holders(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    semaphore INTEGER NOT NULL REFERENCES semaphores,
    connection INTEGER REFERENCES connections ON DELETE CASCADE,
    process INTEGER);

CREATE TRIGGER last_holder_gone AFTER DELETE ON semaphore_holders BEGIN
    DELETE FROM semaphores WHERE id NOT IN (SELECT semaphore FROM semaphore_holders);
END;

CREATE TABLE queue_jobs(
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    queue INTEGER NOT NULL REFERENCES objects ON DELETE CASCADE,
    owner INTEGER NOT NULL,
    entry_time TEXT NOT NULL,
    target_time TEXT NOT NULL,
    description TEXT NOT NULL,
    type INTEGER NOT NULL,
    client_record BLOB NOT NULL,
    content BLOB NOT NULL);
)";

/// What a server keeps only in memory, in the file that network.db attaches as `live`: it lasts while the machine runs,
/// and begins with the semaphores that the servers' programs hold.
inline constexpr const char* kLiveTables = R"(
CREATE TABLE live.semaphores(
    id INTEGER PRIMARY KEY,
    server TEXT NOT NULL,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    UNIQUE(server, name));

-- A holder is a process of the workstation or, without a connection, a program on the server.
CREATE TABLE live.semaphore_holders(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    semaphore INTEGER NOT NULL REFERENCES semaphores,
    connection INTEGER,
    process INTEGER);

CREATE TRIGGER live.last_holder_gone AFTER DELETE ON semaphore_holders BEGIN
    DELETE FROM semaphores WHERE id NOT IN (SELECT semaphore FROM semaphore_holders);
END;

INSERT INTO live.semaphores SELECT * FROM main.semaphores
    WHERE id IN (SELECT semaphore FROM main.semaphore_holders WHERE connection IS NULL);
INSERT INTO live.semaphore_holders(semaphore) SELECT semaphore FROM main.semaphore_holders WHERE connection IS NULL;
)";

} // namespace nw::internal
