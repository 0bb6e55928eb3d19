#pragma once

// What tests can do to the database library beyond its calls.

#include "standins/twdb/listings.h"

#include <functional>

namespace twdb {

/// One call of `TWDBREADBLOCK`: what it was asked, and how many entries it put in the block.
struct BlockReadCall {
    BlockRead mode{};
    std::size_t blockSize = 0;
    int entries = 0;
    int put = 0;

    bool operator==(const BlockReadCall&) const = default;
};

/// Is told of every call of `TWDBREADBLOCK`. Null ends that.
void ObserveBlockReads(std::function<void(const BlockReadCall&)> observer);

/// One call of `TWDBREADNAMES`: the directory it was given, if any, the block and its slots, and how many it stored.
struct NameReadCall {
    std::optional<std::string> directory;
    std::size_t blockSize = 0;
    int names = 0;
    int width = 0;
    int stored = 0;

    bool operator==(const NameReadCall&) const = default;
};

/// Is told of every call of `TWDBREADNAMES` that reads a batch. Null ends that.
void ObserveNameReads(std::function<void(const NameReadCall&)> observer);

enum class FindStep { First, Next, FirstOnServer, NextOnServer, Close };

/// One call of the group searches: which, the group it was given, the buffer, and whether it found a name.
struct FindCall {
    FindStep step{};
    std::string group;
    std::size_t bufferSize = 0;
    bool found = false;

    bool operator==(const FindCall&) const = default;
};

/// Is told of every call of `TWDBFINDFIRST`, `TWDBFINDNEXT`, their forms for members, and `TWDBFINDCLOSE`. Null ends
/// that.
void ObserveFinds(std::function<void(const FindCall&)> observer);

/// One call of `TWDBENUMOBJECTS`: the query it was given, if any, its work bytes before and after, and the array.
struct ObjectListCall {
    std::optional<ObjectQuery> query;
    std::string server;
    std::array<std::uint8_t, 2> workBefore{};
    std::array<std::uint8_t, 2> workAfter{};
    int count = 0;
    bool array = false;

    bool operator==(const ObjectListCall&) const = default;
};

/// Is told of every call of `TWDBENUMOBJECTS`. Null ends that.
void ObserveObjectLists(std::function<void(const ObjectListCall&)> observer);

} // namespace twdb
