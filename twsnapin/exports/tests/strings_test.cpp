/*
 * Runs the exported string functions on small caller-owned buffers and compares the exact bytes
 * they leave behind. The cases go from copies, searches and tokens, through lists of
 * zero-terminated entries closed by one more zero, to helpers for file names and paths. Buffer
 * supplies writable heap memory of a chosen size, so a write past the end shows up, and Packed
 * turns a whole list, inner zeros included, into a string that can be compared.
 */
#include "platform/base/faults.h"
#include "twsnapin/exports/tests/utilities_test.h"

namespace {

using namespace std::literals;
using twtest::Buffer;
using FarStrings = twtest::UtilitiesTest;
using StringLists = twtest::UtilitiesTest;
using StringHelpers = twtest::UtilitiesTest;

// Count 0 asks for the size of the whole list with its closing zero. Building the string from the
// pointer alone would stop after the first entry.
std::string Packed(const char* list)
{
    return {list, GETSIZEOFSTRINGLIST(list, 0)};
}

TEST_F(FarStrings, CopiesAndAppends)
{
    Buffer text("keep", 8);
    EXPECT_STREQ(TWFSTRCPY(text, nullptr), "");
    EXPECT_EQ(text.Text(), "keep");
    // Two characters replace "ke" and no zero is added, so "de" joins the old "ep".
    EXPECT_STREQ(TWFSTRNCPY(text, "deeper", 2), "deep");
    // A source shorter than the count is padded with zeros up to the count: three bytes change and
    // the 'p' stays.
    TWFSTRNCPY(text, "a", 3);
    EXPECT_EQ(text.Bytes(4), "a\0\0p"s);
    EXPECT_STREQ(TWFSTRNCAT(TWFSTRCAT(text, "b\xE4"), "cdef", 2), "ab\xE4"
                                                                  "cd");
    EXPECT_STREQ(TWFSTRUPR(text), "AB\xE4"
                                  "CD");
    EXPECT_STREQ(TWFSTRNSET(TWFSTRREV(text), '*', 3), "***BA");

    char* copy = TWFSTRDUP("copy");
    EXPECT_STREQ(copy, "copy");
    // Null means that the block was freed. The second call gets a pointer that is no longer
    // allocated and hands it back as the sign of failure.
    EXPECT_EQ(FarFree(copy), nullptr);
    EXPECT_EQ(FarFree(copy), copy);
}

TEST_F(FarStrings, ComparesInLanguageOrByteOrder)
{
    // Language order puts a before B, while the counted compare goes by byte, where 'a' (0x61) is
    // above 'B' (0x42).
    EXPECT_LT(TWFSTRCMP("a", "B"), 0);
    EXPECT_GT(TWFSTRNCMP("a", "B", 1), 0);
    EXPECT_NE(TWFSTRCMP("abc", "ABC"), 0);
    EXPECT_EQ(TWFSTRICMP("abc", "ABC"), 0);
    EXPECT_EQ(TWFSTRNICMP("abcx", "ABCy", 3), 0);
    EXPECT_EQ(TWFSTRCMP(nullptr, ""), 0);
}

TEST_F(FarStrings, SearchesBearNull)
{
    const char* text = "a.b.c";
    EXPECT_EQ(TWFSTRCHR(text, '.'), text + 1);
    EXPECT_EQ(TWFSTRRCHR(text, '.'), text + 3);
    EXPECT_EQ(TWFSTRPBRK(text, "cb"), text + 2);
    EXPECT_EQ(TWFSTRSTR(text, ".c"), text + 3);
    EXPECT_EQ(TWFSTRSPN(text, ".a"), 2);
    EXPECT_EQ(TWFSTRCSPN(text, "c"), 4);

    // With no set to stop at, the span is the whole text, five characters.
    EXPECT_EQ(TWFSTRCSPN(text, nullptr), 5);
    EXPECT_EQ(TWFSTRSPN(nullptr, "a"), 0);
    EXPECT_THAT((std::array{TWFSTRCHR(nullptr, 'a'), TWFSTRRCHR(nullptr, 'a'), TWFSTRPBRK(text, nullptr),
                            TWFSTRSTR(nullptr, "a"), TWFSTRLWR(nullptr), TWFSTRREV(nullptr), TWFSTRSET(nullptr, 'a')}),
                testing::Each(nullptr));
}

TEST_F(FarStrings, TokensShareOnePosition)
{
    EXPECT_EQ(TWFSTRTOK(nullptr, ","), nullptr);
    // The tokenizer writes zeros into the text, so a literal would not do, and static storage
    // keeps the text alive while the shared position points into it.
    static char text[] = ",a,,b";
    // Leading separators are skipped and a run of them counts as one, so no empty token appears
    // between "a" and "b".
    EXPECT_STREQ(TWFSTRTOK(text, ","), "a");
    EXPECT_STREQ(TWFSTRTOK(nullptr, ","), "b");
    EXPECT_EQ(TWFSTRTOK(nullptr, ","), nullptr);
}

TEST_F(StringLists, AreReadByEntryNumber)
{
    // The literal's own final zero closes the list: 3 + 2 + 3 + 1 = 9 bytes.
    const char* list = "ab\0c\0de\0";
    Buffer entry;
    // Entries are numbered from 1. Number 0, a number past the end and a null list all give 0 and
    // leave the buffer as it was.
    EXPECT_EQ(GETFROMSTRINGLIST(list, entry, 0), 0);
    EXPECT_EQ(GETFROMSTRINGLIST(list, entry, 4), 0);
    EXPECT_EQ(GETFROMSTRINGLIST(nullptr, entry, 1), 0);
    EXPECT_EQ(entry.Text(), "untouched");
    EXPECT_EQ(GETFROMSTRINGLIST(list, entry, 3), 1);
    EXPECT_EQ(entry.Text(), "de");
    EXPECT_EQ(FINDSTRINGINSTRINGLIST(list, "de"), 3);
    EXPECT_EQ(FINDSTRINGINSTRINGLIST(list, "DE"), 0);
    EXPECT_EQ(GETCOUNTFROMSTRINGLIST(list), 3);
    EXPECT_STREQ(TWANSINEXT(list + 2), "c");

    // Count 0 includes the closing zero (9), a positive count adds up that many entries without it
    // (3 for "ab", 8 for all three), and a count past the end stops at the last entry.
    for (const auto& [count, size] : {std::pair{0, 9}, {1, 3}, {3, 8}, {7, 8}})
        EXPECT_EQ(GETSIZEOFSTRINGLIST(list, count), size) << count;
    EXPECT_EQ(GETSIZEOFSTRINGLIST("\0", 0), 2);
    EXPECT_EQ(GETSIZEOFSTRINGLIST("\0", 1), 1);
}

TEST_F(StringLists, AFixedBufferRefusesWhatDoesNotFit)
{
    Buffer list("", 10);
    // Nine characters, their zero and the closing zero need 11 bytes. On an empty list eight
    // characters fill the 10 exactly and are accepted, as the last line shows.
    EXPECT_EQ(ADDTOSTRINGLIST(list, "123456789", 10), 0);
    EXPECT_EQ(ADDTOSTRINGLIST(list, "abc", 10), 1);
    // After "abc" this entry would bring the list to exactly 10 bytes and is refused, while "def"
    // brings it to 9 and fits. A refusal leaves the list unchanged.
    EXPECT_EQ(ADDTOSTRINGLIST(list, "defg", 10), 0);
    EXPECT_EQ(ADDTOSTRINGLIST(list, "def", 10), 1);
    EXPECT_EQ(Packed(list), "abc\0def\0\0"s);
    EXPECT_EQ(ADDTOSTRINGLIST(Buffer("", 10), "12345678", 10), 1);
}

TEST_F(StringLists, AnAllocatedListGrowsFromEmptyAndSurvivesAFailure)
{
    char* list = MAKESTRINGLISTFROMSTRING(nullptr, Buffer(""), ",");
    EXPECT_EQ(Packed(list), "\0\0"s);
    // Growing may move the block, so the returned pointer has to replace the old one.
    list = EXPANDSTRINGLIST(list, "x");
    Buffer text(",a,;b,");
    list = MAKESTRINGLISTFROMSTRING(list, text, ",;");
    // Splitting works in the caller's text: each separator has become a zero, so the text must be
    // writable.
    EXPECT_EQ(text.Bytes(6), "\0a\0\0b\0"s);

    // A failed growth returns null but keeps the old block, which still belongs to the caller.
    // Assigning the result to list here would lose it.
    base::FailNext("FarRealloc");
    EXPECT_EQ(EXPANDSTRINGLIST(list, "lost"), nullptr);
    EXPECT_EQ(MAKESTRINGLISTFROMSTRING(list, nullptr, ","), nullptr);
    EXPECT_EQ(Packed(list), "x\0a\0b\0\0"s);

    // The text replaces the zero after each entry, the last one too, and the result is a second
    // block that is freed on its own.
    char* joined = EXPANDNULLINSTRINGLIST(list, " and then ");
    EXPECT_STREQ(joined, "x and then a and then b and then ");
    // Only the zeros that end entries change. The closing zero stays and ends the joined string,
    // which is why the way back restores three entries.
    REPLACECHARINSTRINGLIST(list, 0, ';');
    EXPECT_STREQ(list, "x;a;b;");
    REPLACECHARINSTRINGLIST(list, ';', 0);
    EXPECT_EQ(GETCOUNTFROMSTRINGLIST(list), 3);
    EXPECT_EQ(FarFree(joined), nullptr);
    EXPECT_EQ(FarFree(list), nullptr);
}

TEST_F(StringLists, OddInputStaysWithinItsBuffers)
{
    // In double-byte mode 0x95 opens a pair, so the case that ends on it checks that a reader does
    // not step over the zero behind it.
    base::SetDoubleByteSystem(true);
    const std::string longName(5000, 'x');
    const std::pair<std::string, int> cases[] = {
        {"", 0}, {",", 0}, {std::string(5000, ','), 0}, {"\x95", 1}, {longName, 1}, {longName + ",," + longName, 2},
    };
    for (const auto& [text, count] : cases) {
        SCOPED_TRACE(text.substr(0, 12));
        // Size 0 makes the buffer exactly the text plus its zero, leaving no slack to hide an
        // overrun.
        char* list = MAKESTRINGLISTFROMSTRING(nullptr, Buffer(text, 0), ",");
        EXPECT_EQ(GETCOUNTFROMSTRINGLIST(list), count);
        EXPECT_EQ(GETFROMSTRINGLIST(list, Buffer(text, 0), count), count > 0);
        EXPECT_EQ(FINDSTRINGINSTRINGLIST(list, ""), 0);
        // Four bytes hold two characters at most, beside the entry's zero and the closing one.
        EXPECT_EQ(ADDTOSTRINGLIST(Buffer("", 4), text.c_str(), 4), text.size() <= 2);

        char* joined = EXPANDNULLINSTRINGLIST(list, ";");
        REPLACECHARINSTRINGLIST(list, 0, ';');
        EXPECT_STREQ(list, joined);
        FarFree(joined);
        FarFree(list);
    }

    Buffer unterminated("", 4);
    // All four bytes are filled without a zero, so the given size alone can stop the search for
    // the list's end.
    TWFSTRNCPY(unterminated, "full", 4);
    EXPECT_EQ(ADDTOSTRINGLIST(unterminated, "a", 4), 0);
    EXPECT_EQ(GETSIZEOFSTRINGLIST(nullptr, 0), 2);
    EXPECT_EQ(REPLACECHARINSTRINGLIST(nullptr, 0, ';'), 1);
}

TEST_F(StringHelpers, CompareTrimAndReplace)
{
    // What precedes the extension does not count, so "A.B.TXT" matches "B.TXT". A second name
    // without an extension matches "A.TXT", but two names without one give 1.
    EXPECT_EQ(LSTRCMPTOEXT("README", "NOTES"), 1);
    EXPECT_EQ(LSTRCMPTOEXT("A.TXT", "B"), 0);
    EXPECT_EQ(LSTRCMPTOEXT("A.B.TXT", "B.TXT"), 0);
    EXPECT_NE(LSTRCMPTOEXT("A.TXT", "B.DOC"), 0);
    EXPECT_EQ(ILLEGALCHARACTERS("", "*"), 1);
    EXPECT_EQ(ILLEGALCHARACTERS("AB", "*"), 0);

    Buffer text("A*B? C\t  ");
    REMOVERIGHTSPACES(text);
    // Only spaces are cut. The tab ends the trimming and is then the last character, which the
    // next call replaces.
    EXPECT_EQ(text.Text(), "A*B? C\t");
    REPLACELASTCHAR(text, '!');
    EXPECT_EQ(REPLACEILLEGALCHARACTERS(text, "*?_", '_'), 1);
    EXPECT_EQ(text.Text(), "A_B_ C!");
}

TEST_F(StringHelpers, ATrailByteIsNoSeparator)
{
    // The last two bytes are 0x95 and a backslash. Read singly, the path ends in a separator; in
    // double-byte mode they are one character, so the last level begins at offset 3.
    const char* path = "C:\\\x95\\";
    EXPECT_EQ(ISLASTCHAR(path, '\\'), 1);
    base::SetDoubleByteSystem(true);
    EXPECT_EQ(ISLASTCHAR(path, '\\'), 0);
    EXPECT_EQ(NWANSINEXT(path + 3), path + 5);
    Buffer last;
    GETLASTLEVEL(path, last);
    EXPECT_EQ(last.Text(), "\x95\\");
}

} // namespace
