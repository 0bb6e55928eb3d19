/*
 * Writes a job log in memory, stores its status and index content as local files and reads them
 * back through the library. The same log is the sound sample for most tests, which swap the two
 * files, cut them, change bytes or redirect links, and compare what can still be read with the
 * full list of texts.
 */
#include "standins/twdlgs5/twdlgs5.h"
#include "standins/twdlgs5/writer/job_log.h"
#include "testing/core/site_test.h"

namespace twdlgs5 {
namespace {

using namespace testing;

class StatusFiles : public twtest::SiteTest {
protected:
    StatusFiles()
    {
        // The top level is a message, a session and a message. The second part of the session
        // becomes its continuation.
        log.Add(Plain("start"))
            .Add({{.nodeName = "FS1"}, {Warning(16047, "skipped"), Plain("full")}},
                 SessionLog{{.nodeName = "FS1 again"}, {Error(-5, "lost")}})
            .Add(Plain("end"));
    }

    static FileHandle Open(std::string_view name, std::string_view content)
    {
        const std::string path = "C:\\" + std::string(name);
        site::AddLocalFile(path, content);
        return JSFOPEN(path);
    }

    /// The texts of all that can be read, in the order of the tree.
    static std::vector<std::string> ReadAll(const FileHandle& status, const FileHandle& index)
    {
        std::vector<std::string> texts;
        if (const auto job = JSFREADJOB(status))
            texts.push_back(job->realServer);
        const std::function<void(const StatusIndexNode&)> read = [&](const StatusIndexNode& node) {
            // Each node is tried both as a session and as a message; the type in the record's
            // header lets at most one succeed.
            if (const auto session = JSFREADSESSION(status, node))
                texts.push_back(session->nodeName);
            if (const auto message = JSFREADENTRY(status, node))
                texts.push_back(message->text);
            std::ranges::for_each(node.messages, read);
            if (node.continuation)
                read(*node.continuation);
        };
        if (const auto tree = JSFREADNDXTREE(index))
            std::ranges::for_each(*tree, read);
        return texts;
    }

    JobLog log{{.jobId = 13, .realServer = "FILES", .startTime = "03/14/24 22:00:05", .errors = 40000}};
    const std::vector<std::string> all{"FILES", "start", "FS1", "skipped", "full", "FS1 again", "lost", "end"};
};

TEST_F(StatusFiles, WhatWasWrittenIsRead)
{
    const FileHandle status = Open("13.STS", log.StatusContent());
    const FileHandle index = Open("13.NDX", log.IndexContent());
    EXPECT_EQ(ReadAll(status, index), all);
    EXPECT_EQ(JSFREADJOB(status), log.job);
    // Node 0 is "start", so the session is at 1.
    EXPECT_EQ(JSFREADENTRY(status, JSFREADNDXTREE(index)->at(1).continuation->messages.at(0)), Error(-5, "lost"));

    EXPECT_THAT(ReadAll(index, status), IsEmpty());
    EXPECT_THAT(ReadAll(JSFOPEN("C:\\NONE.STS"), JSFOPEN("C:\\WINDOWS")), IsEmpty());
}

TEST_F(StatusFiles, TheLayoutIsAsDocumented)
{
    const JobLog small = JobLog().Add(Error(7, "No"));
    // The first node is at 0C = 12, and its record at 8E = 142: 8 bytes of signature, 6 of the
    // job's header and 128 of the job.
    EXPECT_EQ(small.IndexContent().substr(8),
              base::AsText(twtest::Hex("0C000000 0200 0000 8E000000 00000000 00000000 00000000")));
    const std::string status = small.StatusContent();
    // Type 3 and length 0B = 11: 8 bytes before the text, two letters and a zero.
    EXPECT_EQ(status.substr(0x8E, 4), base::AsText(twtest::Hex("0300 0B00")));
    EXPECT_EQ(status.substr(0x8E + 6), base::AsText(twtest::Hex("00000000 0300 0700 4E6F00")));
}

TEST_F(StatusFiles, DamageAnywhereLosesRecordsButInventsNone)
{
    const FileHandle status = Open("13.STS", log.StatusContent());
    const FileHandle index = Open("13.NDX", log.IndexContent());
    const auto damaged = [](const std::string& content) {
        std::vector<std::string> copies;
        // Every seventh offset gives two copies, one cut there and one with that byte changed, as
        // XOR with a nonzero value never leaves it the same.
        for (std::size_t at = 0; at < content.size(); at += 7) {
            copies.push_back(content.substr(0, at));
            copies.emplace_back(content)[at] ^= '\xA5';
        }
        return copies;
    };
    for (const std::string& content : damaged(log.StatusContent()))
        EXPECT_THAT(ReadAll(Open("BAD.STS", content), index), AllOf(IsSubsetOf(all), SizeIs(Lt(all.size()))));
    // The number of texts is not limited here, as the index has no checksum: a change at offset 14
    // falls in the subkind of the first node, a message, and loses nothing.
    for (const std::string& content : damaged(log.IndexContent()))
        EXPECT_THAT(ReadAll(status, Open("BAD.NDX", content)), IsSubsetOf(all));
}

TEST_F(StatusFiles, LoopsAndBadLinksRefuseTheIndex)
{
    // The nodes lie at 12 (a message), 32 (the session), 52 and 72 (its messages), 92, 112 and 132.
    const std::pair<std::size_t, std::uint32_t> links[] = {{132 + 8, 12}, {72 + 8, 52}, {32 + 16, 32},  {32 + 12, 53},
                                                           {12 + 8, 4},   {8, 152},     {8, 0xFFFFFFFC}};
    // In turn: three links back to visited nodes, one off the 20-byte grid, one into the header,
    // and two that fit the grid but lead to no node. The seven nodes end at 12 + 7 * 20 = 152.
    for (const auto& [offset, link] : links) {
        const std::string sound = log.IndexContent();
        base::Bytes bytes(sound.begin(), sound.end());
        base::RecordWriter(bytes).U32(offset, link);
        EXPECT_FALSE(JSFREADNDXTREE(Open("BAD.NDX", base::AsText(bytes)))) << offset << " -> " << link;
    }
}

} // namespace
} // namespace twdlgs5
